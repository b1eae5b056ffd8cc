// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VerrouUtilisateur.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmot::app {

namespace {

bool FermeAuxAutres(const struct stat& st) {
    return (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool RuntimePrive(const char* chemin, uid_t moi) {
    struct stat st {};
    return chemin && chemin[0] == '/' && ::stat(chemin, &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == moi && FermeAuxAutres(st);
}

// Somebody else able to write in it could remove or replace our folder: only
// the sticky bit stops that in a shared temporary folder.
bool TemporaireSur(const std::string& chemin, uid_t moi) {
    struct stat st {};
    return ::stat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_uid == moi || st.st_uid == 0) &&
           ((st.st_mode & S_ISVTX) != 0 || FermeAuxAutres(st));
}

std::string Temporaire() {
    const char* t = std::getenv("TMPDIR");
    return t && t[0] == '/' ? t : "/tmp";
}

}  // namespace

std::string DossierPrive() {
    const uid_t moi = ::geteuid();
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); RuntimePrive(xdg, moi)) return xdg;

    const std::string tmp = Temporaire();
    if (!TemporaireSur(tmp, moi)) return {};
    const std::string repli = tmp + "/zelmot-" + std::to_string(moi);
    if (::mkdir(repli.c_str(), 0700) != 0 && errno != EEXIST) return {};
    // Made by somebody else first, or not a folder: never used.
    struct stat st {};
    if (::lstat(repli.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != moi) return {};
    if ((st.st_mode & 077) != 0 && ::chmod(repli.c_str(), 0700) != 0) return {};
    return repli;
}

VerrouUtilisateur::Prise VerrouUtilisateur::Prend(const std::string& dossier, const std::string& nom) {
    Lache();
    const std::string chemin = dossier + '/' + nom;
    fd_ = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // flock needs no write access: a lock file left read-only, or one in a
    // folder mounted read-only, still serves.
    if (fd_ < 0 && (errno == EACCES || errno == EROFS))
        fd_ = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0) {
        const int e = errno;
        return Echec("open " + chemin, e);
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return Echec(chemin + " is not a file of ours", 0);
    int r;
    while ((r = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (r == 0) return Prise::Prise;
    const int e = errno;
    if (e == EWOULDBLOCK) {
        Lache();
        return Prise::Tenue;
    }
    return Echec("flock " + chemin, e);
}

void VerrouUtilisateur::Lache() {
    if (fd_ >= 0) ::close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

VerrouUtilisateur::Prise VerrouUtilisateur::Echec(const std::string& etape, int e) {
    erreur_ = e ? etape + ": " + std::strerror(e) : etape;
    Lache();
    return Prise::Impossible;
}

}  // namespace zelmot::app
