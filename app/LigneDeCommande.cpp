// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LigneDeCommande.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <variant>
#include <vector>

#include "Combiner.h"
#include "Echappe.h"
#include "Identite.h"
#include "Marquages.h"

namespace zelmot::app {

namespace {

using namespace std::string_view_literals;
namespace m = zelmot::marquages;

struct Options;
Reponse Code(const Options& o);
Reponse Valeur(const Options& o);
Reponse Marquage(const Options& o);
Reponse Aide(const Options& o);
Reponse Version(const Options& o);

// What an option takes after it.
enum class Prend {
    Rien,  // --aide
    Une,   // the next argument, whatever it is, or its own after "="
    Mots,  // every word up to the next option (--valeur)
};

// A setting of --code, as read: the text of its value.
using Reglage = std::optional<std::string_view> Options::*;

// One option of the command line: the parser, the help, the errors and
// the dispatch read its row, and no other place names it.
struct Option {
    std::string_view nom;
    Prend prend = Prend::Une;
    // Its lines in --aide, after "Usage"; empty for a second name.
    std::string_view aide;
    // A command answers; a setting only tunes --code.
    Reponse (*repond)(const Options&) = nullptr;
    Reglage reglage = nullptr;
    // The message when given twice, where it has one of its own.
    std::string_view deuxFois = {};
    // A command whose usage line lists it first (--aide and --help share one).
    bool nommeeDansLesErreurs = true;
};

struct Options {
    const Option* commande = nullptr;
    std::vector<std::string_view> valeurs;  // the command's argument(s)
    std::optional<std::string_view> bandes, tolerance, coef, forme;
};

constexpr std::string_view AideDebut =
    "Usage : zelmot [--code VALEUR [--bandes N] [--tolerance T] [--coef C] [--forme F]]\n"
    "               [--valeur COULEUR...] [--marquage TEXTE] [--aide] [--version]\n"
    "Sans option, ouvre la fenêtre de Zelmot.\n"
    "\n";
constexpr std::string_view AideFin =
    "\n"
    "La réponse s'écrit seule sur la sortie standard ; remarques et erreurs vont sur\n"
    "la sortie d'erreur. Codes de retour : 0 réponse donnée ; 1 valeur valable mais\n"
    "impossible à écrire sous la forme demandée ; 2 entrée illisible ou usage incorrect.\n";

// In the help's order.
const std::array<Option, 10> LesOptions{{
    {.nom = "--code",
     .aide = "  --code VALEUR        écrit une valeur : 4K7, 4K7J, 2,2k, 4,7 kΩ, 470 (ohms), 1L5\n",
     .repond = Code},
    {.nom = "--bandes",
     .aide = "    --bandes 3|4|5|6   nombre de bandes de couleur (4 par défaut)\n",
     .reglage = &Options::bandes},
    {.nom = "--tolerance",
     .aide = "    --tolerance T      5, 0,5 %, 0.1 ou une lettre (J, F...) ; par défaut la lettre\n"
             "                       du code, sinon 20 % à 3 bandes, 5 % à 4, 1 % à 5 ou 6\n",
     .reglage = &Options::tolerance,
     .deuxFois = "tolérance donnée deux fois"},
    {.nom = "--coef",
     .aide = "    --coef C           coefficient de température, avec --bandes 6 : 100, 50 ppm/K...\n"
             "                       (100 ppm/°C par défaut)\n",
     .reglage = &Options::coef},
    {.nom = "--forme",
     .aide = "    --forme F          couleurs (par défaut), rkm (4K7), rkm4 (4K70), cms3 (472),\n"
             "                       cms4 (4701) ou eia96 (68C)\n",
     .reglage = &Options::forme},
    {.nom = "--valeur",
     .prend = Prend::Mots,
     .aide = "  --valeur COULEUR...  lit un code couleur de 1, 3, 4, 5 ou 6 bandes, en mots\n"
             "                       séparés ou en un seul argument : « jaune violet rouge or »,\n"
             "                       « jaune,violet,rouge,or », « jaune-violet-rouge-or »\n",
     .repond = Valeur},
    {.nom = "--marquage",
     .aide = "  --marquage TEXTE     lit un marquage : couleurs, code CMS (103, 4701), code\n"
             "                       EIA-96 (68C), code RKM (4K7), pont de 0 Ω (0, 000)\n",
     .repond = Marquage},
    {.nom = "--aide",
     .prend = Prend::Rien,
     .aide = "  --aide, --help       affiche cette aide\n",
     .repond = Aide},
    {.nom = "--help", .prend = Prend::Rien, .aide = "", .repond = Aide, .nommeeDansLesErreurs = false},
    {.nom = "--version",
     .prend = Prend::Rien,
     .aide = "  --version            affiche la version\n",
     .repond = Version},
}};

const Option* OptionNommee(std::string_view nom) {
    for (const Option& o : LesOptions)
        if (o.nom == nom) return &o;
    return nullptr;
}

// The row of the option that sets `reglage`: messages about a setting's
// value take its name from there.
std::string NomDuReglage(Reglage reglage) {
    return std::string(std::ranges::find(LesOptions, reglage, &Option::reglage)->nom);
}

// "--code, --valeur ou --marquage": the commands, those with a value only
// when `avecValeur`.
std::string ListeCommandes(bool avecValeur) {
    std::vector<std::string_view> noms;
    for (const Option& o : LesOptions)
        if (o.repond && o.nommeeDansLesErreurs && (!avecValeur || o.prend != Prend::Rien))
            noms.push_back(o.nom);
    std::string t;
    for (std::size_t i = 0; i < noms.size(); ++i)
        t += std::string(i == 0 ? "" : i + 1 == noms.size() ? " ou " : ", ") + std::string(noms[i]);
    return t;
}

// "--code=4K7" is "--code" with "4K7".
std::string_view NomOption(std::string_view argument) {
    return argument.substr(0, argument.find('='));
}

// A line of stderr. Messages quote the arguments: the line is escaped, so
// that an argument can neither drive the terminal nor forge a line.
std::string Ligne(std::string_view message) {
    return "zelmot: " + Echappe(message) + "\n";
}

Reponse Erreur(const std::string& message, Statut statut = Statut::Illisible) {
    return Reponse{{}, Ligne(message), statut};
}

// The values of the option at arguments[i], i moved past those it takes:
// "--code=4K7" holds its own; --valeur takes every word up to the next
// option; the others take the next argument whatever it is.
std::vector<std::string_view> PrendValeurs(std::span<const char* const> arguments, std::size_t& i,
                                           const Option& option) {
    const std::string_view argument = arguments[i];
    const std::string_view nom = NomOption(argument);
    std::vector<std::string_view> valeurs;
    if (nom.size() < argument.size()) valeurs.push_back(argument.substr(nom.size() + 1));
    if (option.prend == Prend::Mots)
        while (i + 1 < arguments.size() && !std::string_view(arguments[i + 1]).starts_with("--"))
            valeurs.push_back(arguments[++i]);
    else if (option.prend == Prend::Une && valeurs.empty() && i + 1 < arguments.size())
        valeurs.push_back(arguments[++i]);
    return valeurs;
}

// Reads the options, or says what is wrong with them.
std::variant<Options, Reponse> LitOptions(std::span<const char* const> arguments) {
    Options o;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const std::string_view nom = NomOption(argument);
        const bool colle = nom.size() < argument.size();
        if (!nom.starts_with("--")) return Erreur("argument inattendu : " + m::Cite(argument));
        const Option* option = OptionNommee(nom);
        if (!option) return Erreur("option inconnue : " + m::Cite(nom));
        if (option->repond && o.commande)
            return Erreur("une seule commande à la fois : " + ListeCommandes(false));
        std::vector<std::string_view> valeurs = PrendValeurs(arguments, i, *option);
        const bool sansValeur = option->prend == Prend::Rien;
        if (sansValeur && colle) return Erreur("« " + std::string(nom) + " » ne prend pas de valeur");
        if (!sansValeur && valeurs.empty()) return Erreur("« " + std::string(nom) + " » attend une valeur");
        if (option->repond) {
            o.commande = option;
            o.valeurs = std::move(valeurs);
            continue;
        }
        std::optional<std::string_view>& reglage = o.*(option->reglage);
        if (reglage)
            return Erreur(!option->deuxFois.empty() ? std::string(option->deuxFois)
                                                    : "« " + std::string(nom) + " » donné deux fois");
        reglage = valeurs.front();
    }
    if (!o.commande) return Erreur("il manque la commande : " + ListeCommandes(true));
    if (o.commande->repond != Code)
        for (const Option& r : LesOptions)
            if (r.reglage && o.*(r.reglage)) return Erreur(std::string(r.nom) + " ne sert qu'avec --code");
    return o;
}

Reponse Aide(const Options&) {
    std::string t(AideDebut);
    for (const Option& o : LesOptions) {
        // The networks' commands and settings, read by Combiner.h, before the help's own lines.
        if (o.repond == Aide && o.nommeeDansLesErreurs) t += AideCombinaison;
        t += o.aide;
    }
    return Reponse{t + std::string(AideFin), {}, Statut::Repondu};
}

// The version, then the licence in one line, as GNU programs say it.
Reponse Version(const Options&) {
    return Reponse{
        "zelmot " ZELMOT_VERSION
        "\nLicence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n",
        {},
        Statut::Repondu};
}

void AjouteRemarques(Reponse& r, const std::vector<std::string>& remarques) {
    for (const std::string& l : remarques)
        r.erreurs += Ligne("remarque : " + l);
}

std::optional<m::Forme> FormeNommee(std::string_view nom) {
    constexpr std::array<std::pair<std::string_view, m::Forme>, 6> Formes{{{"couleurs", m::Forme::Couleurs},
                                                                           {"rkm", m::Forme::Rkm},
                                                                           {"rkm4", m::Forme::Rkm4},
                                                                           {"cms3", m::Forme::Cms3},
                                                                           {"cms4", m::Forme::Cms4},
                                                                           {"eia96", m::Forme::Eia96}}};
    for (const auto& [n, f] : Formes)
        if (n == nom) return f;
    return std::nullopt;
}

// The request of --code, or what is wrong with its options.
std::variant<m::Demande, Reponse> Demande(const Options& o, const m::Lecture& valeur,
                                          std::vector<std::string>& remarques) {
    const std::string forme = NomDuReglage(&Options::forme), bandes = NomDuReglage(&Options::bandes),
                      coef = NomDuReglage(&Options::coef);
    m::Demande d;
    d.ohms = valeur.ohms;
    if (o.forme) {
        const auto f = FormeNommee(*o.forme);
        if (!f) return Erreur(m::Cite(forme) + " attend couleurs, rkm, rkm4, cms3, cms4 ou eia96");
        d.forme = *f;
    }
    if (o.bandes) {
        if (d.forme != m::Forme::Couleurs) return Erreur(bandes + " ne sert qu'avec " + forme + " couleurs");
        if (o.bandes->size() != 1 || (*o.bandes)[0] < '3' || (*o.bandes)[0] > '6')
            return Erreur(m::Cite(bandes) + " attend 3, 4, 5 ou 6");
        d.nbBandes = (*o.bandes)[0] - '0';
    }
    if (o.coef && d.nbBandes != 6) return Erreur(coef + " ne sert qu'avec " + bandes + " 6");
    if (o.tolerance && valeur.tolerance) return Erreur("tolérance donnée deux fois");
    d.tolerance = valeur.tolerance;
    if (o.tolerance) {
        const auto t = m::LitTolerance(*o.tolerance, remarques);
        if (!t) return Erreur(t.erreur());
        d.tolerance = *t;
    }
    if (o.coef) {
        const auto c = m::LitCoefficient(*o.coef);
        if (!c) return Erreur(c.erreur());
        d.coefficient = *c;
    }
    return d;
}

// The engine says why a form cannot carry the value; here, which option
// would.
std::string AvecConseil(const m::Refus& refus, const m::Demande& d) {
    const std::string bandes = NomDuReglage(&Options::bandes);
    switch (refus.autresBandes) {
        case m::AutresBandes::Aucune:
            break;
        case m::AutresBandes::Quatre:
            return refus.fait + " : pour " + m::TexteTolerance(*d.tolerance) + ", utilisez " + bandes + " 4";
        case m::AutresBandes::Trois:
            return refus.fait + " : utilisez " + bandes + " 3";
        case m::AutresBandes::Cinq:
            return refus.fait + " (essayez " + bandes + " 5)";
    }
    return refus.fait;
}

Reponse Code(const Options& o) {
    const auto valeur = m::LitValeur(o.valeurs.front());
    if (!valeur) return Erreur(valeur.erreur());
    std::vector<std::string> remarques = valeur->remarques;
    const auto demande = Demande(o, *valeur, remarques);
    if (const auto* erreur = std::get_if<Reponse>(&demande)) return *erreur;
    const auto* d = std::get_if<m::Demande>(&demande);
    const auto ecriture = m::Ecrit(*d);
    if (!ecriture) return Erreur(AvecConseil(ecriture.erreur(), *d), Statut::ImpossibleIci);
    Reponse r{ecriture->texte + "\n", {}, Statut::Repondu};
    AjouteRemarques(r, remarques);
    AjouteRemarques(r, ecriture->remarques);
    return r;
}

Reponse Valeur(const Options& o) {
    std::vector<std::string> mots;
    for (std::string_view v : o.valeurs)
        for (std::string& mot : m::MotsCouleurs(v))
            mots.push_back(std::move(mot));
    const auto l = m::LitCouleurs(mots);
    if (!l) return Erreur(l.erreur());
    Reponse r{m::TexteLecture(*l) + "\n", {}, Statut::Repondu};
    AjouteRemarques(r, l->remarques);
    return r;
}

Reponse Marquage(const Options& o) {
    const auto lectures = m::LitMarquage(o.valeurs.front());
    if (!lectures) return Erreur(lectures.erreur());
    Reponse r;
    for (const m::Lecture& l : *lectures) {
        r.sortie += m::LigneLecture(l) + "\n";
        AjouteRemarques(r, l.remarques);
    }
    return r;
}

}  // namespace

std::optional<Reponse> RepondLigneDeCommande(std::span<const char* const> arguments) {
    if (arguments.empty()) return std::nullopt;
    if (auto combinaison = RepondCombinaison(arguments)) return combinaison;
    if (!OptionNommee(NomOption(arguments.front()))) return std::nullopt;
    const auto lues = LitOptions(arguments);
    if (const auto* erreur = std::get_if<Reponse>(&lues)) return *erreur;
    const Options& o = std::get<Options>(lues);
    return o.commande->repond(o);
}

int Affiche(const Reponse& r) {
    std::fwrite(r.sortie.data(), 1, r.sortie.size(), stdout);
    std::fwrite(r.erreurs.data(), 1, r.erreurs.size(), stderr);
    // A full disk or a closed pipe must not pass for an answer.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("zelmot: la réponse n'a pas pu être écrite sur la sortie standard\n", stderr);
        return static_cast<int>(Statut::Illisible);
    }
    return static_cast<int>(r.statut);
}

}  // namespace zelmot::app
