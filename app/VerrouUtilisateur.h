// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One running instance per user when there is no session bus: an exclusive
// flock on a file of a folder only this user can write. The kernel drops
// the lock the moment its holder dies, however it dies, so no crash, reused
// PID or PID namespace can leave it stale. The file itself stays: removing
// it would let two processes lock two different files of the same name.
#include <string>

namespace zelmot::app {

// $XDG_RUNTIME_DIR when it is an absolute folder of this user that nobody
// else can write; otherwise zelmot-<uid> (mode 0700) in the temporary folder
// ($TMPDIR, else /tmp), which must belong to this user or to root and be
// sticky or closed to others. Empty when neither is safe.
std::string DossierPrive();

class VerrouUtilisateur {
public:
    enum class Prise {
        Prise,       // this process holds it until it ends
        Tenue,       // another live process holds it
        Impossible,  // no lock could be set up (see Erreur)
    };

    VerrouUtilisateur() = default;
    VerrouUtilisateur(const VerrouUtilisateur&) = delete;
    VerrouUtilisateur& operator=(const VerrouUtilisateur&) = delete;
    ~VerrouUtilisateur() { Lache(); }

    // Takes the lock file `nom` in `dossier` without waiting.
    Prise Prend(const std::string& dossier, const std::string& nom);
    void Lache();
    const std::string& Erreur() const { return erreur_; }

private:
    Prise Echec(const std::string& etape, int e);

    int fd_ = -1;
    std::string erreur_;
};

}  // namespace zelmot::app
