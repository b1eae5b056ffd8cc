// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line: writes a value as a marking (--code), reads colours
// (--valeur) or any marking (--marquage), and --aide, --help, --version.
// It answers before the single-instance call and before Qt is loaded, so it
// needs no display and no session bus and never touches a running window;
// the start runs it first and links nothing more for it than the engine
// (plain C++). Any other command line runs the window as before.
//
// stdout carries exactly the answer, one line (two for a marking with two
// readings), UTF-8 with the decimal comma; remarks and errors go to stderr
// as "zelmot: remarque : ..." and "zelmot: ...".
#include <optional>
#include <span>
#include <string>

namespace zelmot::app {

// The exit status of a command.
enum class Statut : int {
    Repondu = 0,        // the answer is on stdout
    ImpossibleIci = 1,  // the input is valid but the asked form cannot carry it
    Illisible = 2,      // the input cannot be read, or the options are wrong
};

struct Reponse {
    std::string sortie;   // for stdout
    std::string erreurs;  // for stderr
    Statut statut = Statut::Repondu;
};

// The answer to `arguments` (the command line without the program name)
// when the first one is an option of the command line; nothing otherwise.
std::optional<Reponse> RepondLigneDeCommande(std::span<const char* const> arguments);

// Writes a response to stdout and stderr; gives the exit status, 2 when
// stdout could not be written.
int Affiche(const Reponse& r);

}  // namespace zelmot::app
