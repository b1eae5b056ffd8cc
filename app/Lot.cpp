// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Echappe.h"
#include "LigneDeCommande.h"

namespace zelmot::app {

namespace {

using namespace std::string_view_literals;

// Where "-" stands for the value: the index of its argument, and what comes
// before the value there ("--code=" in "--code=-", nothing in "--code -").
struct Tiret {
    std::size_t indice;
    std::string prefixe;
    std::string_view commande;
};

std::optional<Tiret> TrouveTiret(std::span<const char* const> arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        for (const std::string_view commande : {"--code"sv, "--valeur"sv, "--marquage"sv}) {
            if (argument.starts_with(commande) && argument.substr(commande.size()) == "=-")
                return Tiret{i, std::string(commande) + "=", commande};
            const bool seul =
                i + 2 == arguments.size() || std::string_view(arguments[i + 2]).starts_with("--");
            if (argument == commande && i + 1 < arguments.size() && arguments[i + 1] == "-"sv && seul)
                return Tiret{i + 1, {}, commande};
        }
    }
    return std::nullopt;
}

// The arguments with the line in place of "-".
class Commande {
public:
    Commande(std::span<const char* const> arguments, Tiret tiret)
        : arguments_(arguments.begin(), arguments.end()), tiret_(std::move(tiret)) {}

    Reponse Repond(std::string_view valeur) {
        texte_.assign(tiret_.prefixe).append(valeur);
        arguments_[tiret_.indice] = texte_.c_str();
        return *RepondLigneDeCommande(arguments_);
    }

    // The options' own error, found on a value every command reads.
    std::optional<Reponse> ErreurDOptions() {
        const std::string_view valeur = tiret_.commande == "--code"     ? "1k"
                                        : tiret_.commande == "--valeur" ? "noir"
                                                                        : "0";
        Reponse r = Repond(valeur);
        if (r.statut != Statut::Illisible) return std::nullopt;
        return r;
    }

private:
    std::vector<const char*> arguments_;
    Tiret tiret_;
    std::string texte_;
};

Reponse Refus(std::string raison) {
    return Reponse{{}, "zelmot: " + std::move(raison) + "\n", Statut::Illisible};
}

// The next line of `f` without its end, at most LongueurMaxLigne + 1 bytes
// of it kept; `longueur` counts them all. False at the end of the input.
bool LitLigne(std::FILE* f, std::string& ligne, std::size_t& longueur) {
    ligne.clear();
    longueur = 0;
    int c;
    while ((c = getc_unlocked(f)) != EOF && c != '\n') {
        if (ligne.size() <= LongueurMaxLigne) ligne.push_back(static_cast<char>(c));
        ++longueur;
    }
    return c != EOF || longueur > 0;
}

Reponse RepondLigne(Commande& commande, std::string_view ligne, std::size_t longueur) {
    if (longueur > LongueurMaxLigne)
        return Refus("ligne de " + std::to_string(longueur) + " octets, plus que les " +
                     std::to_string(LongueurMaxLigne) + " lus au plus");
    if (ligne.find('\0') != std::string_view::npos)
        return Refus("caractère nul dans la ligne : « " + Echappe(ligne) + " »");
    if (!EstUtf8(ligne)) return Refus("ligne qui n'est pas en UTF-8 : « " + Echappe(ligne) + " »");
    if (ligne.empty()) return {};
    return commande.Repond(ligne);
}

// The answer on one line, flushed when `auFur` before its remarks and
// errors go out, each after the line's number: a terminal shows them in
// order. False when stdout could not be written.
bool Ecrit(const Reponse& r, std::size_t numero, bool auFur) {
    std::string sortie = r.sortie;
    while (!sortie.empty() && sortie.back() == '\n')
        sortie.pop_back();
    std::replace(sortie.begin(), sortie.end(), '\n', '\t');
    sortie += '\n';
    std::fwrite(sortie.data(), 1, sortie.size(), stdout);
    if ((auFur && std::fflush(stdout) != 0) || std::ferror(stdout)) return false;
    const std::string ici = "zelmot: ligne " + std::to_string(numero) + " : ";
    std::string_view erreurs = r.erreurs;
    while (!erreurs.empty()) {
        const std::size_t fin = erreurs.find('\n');
        std::string_view l = erreurs.substr(0, fin);
        if (l.starts_with("zelmot: ")) l.remove_prefix("zelmot: "sv.size());
        std::fputs((ici + std::string(l) + "\n").c_str(), stderr);
        erreurs.remove_prefix(fin == std::string_view::npos ? erreurs.size() : fin + 1);
    }
    return true;
}

// A terminal or a pipe: someone may be waiting on each answer.
bool LuAuFur() {
    struct stat st {};
    return ::isatty(STDOUT_FILENO) || (::fstat(STDOUT_FILENO, &st) == 0 && S_ISFIFO(st.st_mode));
}

}  // namespace

std::optional<int> RepondLot(std::span<const char* const> arguments) {
    auto tiret = TrouveTiret(arguments);
    if (!tiret) return std::nullopt;
    Commande commande(arguments, std::move(*tiret));
    if (const auto erreur = commande.ErreurDOptions()) return Affiche(*erreur);

    const bool auFur = LuAuFur();
    Statut pire = Statut::Repondu;
    std::string ligne;
    std::size_t longueur = 0;
    for (std::size_t numero = 1; LitLigne(stdin, ligne, longueur); ++numero) {
        if (ligne.size() == longueur && ligne.ends_with('\r')) {
            ligne.pop_back();
            --longueur;
        }
        const Reponse r = RepondLigne(commande, ligne, longueur);
        pire = std::max(pire, r.statut);
        if (!Ecrit(r, numero, auFur)) break;
    }
    if (std::ferror(stdin)) {
        std::fputs("zelmot: l'entrée standard n'a pas pu être lue jusqu'au bout\n", stderr);
        pire = Statut::Illisible;
    }
    // Nothing more to say: Affiche checks that everything written went out.
    return Affiche(Reponse{{}, {}, pire});
}

}  // namespace zelmot::app
