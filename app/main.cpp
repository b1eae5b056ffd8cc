// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Zelmot: reads and writes the colour code of through-hole resistors.
//
// A command line (LigneDeCommande.h) is answered before anything else.
// A start first asks the session bus whether an instance runs. When one
// takes the request, the start ends there, before Qt is loaded: loading Qt
// and its libraries alone takes 12 ms, the whole start that hands over
// took 17.8 ms with Qt linked in. Otherwise it loads the window's program
// (Programme.h) and runs it with the answer it got.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <span>
#include <string>

#include "AppelActivation.h"
#include "Echappe.h"
#include "LigneDeCommande.h"
#include "Lot.h"
#include "Programme.h"

namespace {

// A launcher may start the program with stdin, stdout or stderr closed. The
// next file opened would take that number: the X connection became fd 2,
// a warning of Qt's went into the X stream and the start hung with no
// window. /dev/null takes any of them that is closed, before anything opens.
void OuvreFluxFermes() {
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) < 0) ::open("/dev/null", O_RDWR);  // the lowest free number: fd
}

// By the executable's own path, symbolic links resolved; not by a run path,
// which the sanitizers' dlopen would look up as their own.
std::string CheminProgramme() {
    char chemin[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin);
    if (n <= 0 || static_cast<std::size_t>(n) == sizeof chemin) return {};
    const std::string executable(chemin, static_cast<std::size_t>(n));
    return executable.substr(0, executable.rfind('/') + 1) + zelmot::app::CheminRelatifProgramme;
}

}  // namespace

int main(int argc, char* argv[]) {
    OuvreFluxFermes();
    using namespace zelmot::app;
    // The command line answers first: no bus, no display, no window.
    const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0), argc > 1 ? argc - 1 : 0);
    if (const auto statut = RepondLot(arguments)) return *statut;
    if (const auto commande = RepondLigneDeCommande(arguments)) return Affiche(*commande);

    const ReponseAppel reponse = AppelleActivate(DonneesDeLEnvironnement(), DelaiAppel);
    if (reponse.issue == Appel::Faite) return 0;

    const std::string chemin = CheminProgramme();
    void* programme = chemin.empty() ? nullptr : dlopen(chemin.c_str(), RTLD_LAZY | RTLD_LOCAL);
    auto* entree = programme ? reinterpret_cast<PointEntree*>(dlsym(programme, NomPointEntree)) : nullptr;
    if (!entree) {
        const char* raison = chemin.empty() ? "the executable's path is unknown" : dlerror();
        std::fprintf(stderr, "zelmot: cannot load the program: %s\n", Echappe(raison).c_str());
        return 1;
    }
    return entree(argc, argv, static_cast<int>(reponse.issue), reponse.detail.c_str());
}
