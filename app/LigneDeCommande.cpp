#include "LigneDeCommande.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <variant>
#include <vector>

#include "Identite.h"
#include "Marquages.h"

namespace zelmot::app {

namespace {

using namespace std::string_view_literals;
namespace m = zelmot::marquages;

constexpr std::string_view Aide =
    "Usage : zelmot [--code VALEUR [--bandes N] [--tolerance T] [--coef C] [--forme F]]\n"
    "               [--valeur COULEUR...] [--marquage TEXTE] [--aide] [--version]\n"
    "Sans option, ouvre la fenêtre de Zelmot.\n"
    "\n"
    "  --code VALEUR        écrit une valeur : 4K7, 4K7J, 2,2k, 4,7 kΩ, 470 (ohms), 1L5\n"
    "    --bandes 3|4|5|6   nombre de bandes de couleur (4 par défaut)\n"
    "    --tolerance T      5, 0,5 %, 0.1 ou une lettre (J, F...) ; par défaut la lettre\n"
    "                       du code, sinon 20 % à 3 bandes, 5 % à 4, 1 % à 5 ou 6\n"
    "    --coef C           coefficient de température, avec --bandes 6 : 100, 50 ppm/K...\n"
    "                       (100 ppm/°C par défaut)\n"
    "    --forme F          couleurs (par défaut), rkm (4K7), rkm4 (4K70), cms3 (472),\n"
    "                       cms4 (4701) ou eia96 (68C)\n"
    "  --valeur COULEUR...  lit un code couleur de 1, 3, 4, 5 ou 6 bandes, en mots\n"
    "                       séparés ou en un seul argument : « jaune violet rouge or »,\n"
    "                       « jaune,violet,rouge,or », « jaune-violet-rouge-or »\n"
    "  --marquage TEXTE     lit un marquage : couleurs, code CMS (103, 4701), code\n"
    "                       EIA-96 (68C), code RKM (4K7), pont de 0 Ω (0, 000)\n"
    "  --aide, --help       affiche cette aide\n"
    "  --version            affiche la version\n"
    "\n"
    "La réponse s'écrit seule sur la sortie standard ; remarques et erreurs vont sur\n"
    "la sortie d'erreur. Codes de retour : 0 réponse donnée ; 1 valeur valable mais\n"
    "impossible à écrire sous la forme demandée ; 2 entrée illisible ou usage incorrect.\n";

constexpr std::array Commandes{"--code"sv, "--valeur"sv, "--marquage"sv,
                               "--aide"sv, "--help"sv,   "--version"sv};
constexpr std::array Reglages{"--bandes"sv, "--tolerance"sv, "--coef"sv, "--forme"sv};

bool EstUneDe(std::string_view nom, std::span<const std::string_view> noms) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

// "--code=4K7" is "--code" with "4K7".
std::string_view NomOption(std::string_view argument) {
    return argument.substr(0, argument.find('='));
}

struct Options {
    std::string_view commande;
    std::vector<std::string_view> valeurs;  // the command's argument(s)
    std::optional<std::string_view> bandes, tolerance, coef, forme;
};

Reponse Erreur(std::string message, Statut statut = Statut::Illisible) {
    return Reponse{{}, "zelmot: " + message + "\n", statut};
}

// The values of the option at arguments[i], i moved past those it takes:
// "--code=4K7" holds its own; --valeur takes every word up to the next
// option; the others take the next argument whatever it is.
std::vector<std::string_view> PrendValeurs(std::span<const char* const> arguments, std::size_t& i,
                                           bool sansValeur) {
    const std::string_view argument = arguments[i];
    const std::string_view nom = NomOption(argument);
    std::vector<std::string_view> valeurs;
    if (nom.size() < argument.size()) valeurs.push_back(argument.substr(nom.size() + 1));
    if (nom == "--valeur")
        while (i + 1 < arguments.size() && !std::string_view(arguments[i + 1]).starts_with("--"))
            valeurs.push_back(arguments[++i]);
    else if (!sansValeur && valeurs.empty() && i + 1 < arguments.size())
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
        if (!nom.starts_with("--")) return Erreur("argument inattendu : « " + std::string(argument) + " »");
        if (!EstUneDe(nom, Commandes) && !EstUneDe(nom, Reglages))
            return Erreur("option inconnue : « " + std::string(nom) + " »");
        if (EstUneDe(nom, Commandes) && !o.commande.empty())
            return Erreur("une seule commande à la fois : --code, --valeur, --marquage, --aide ou --version");
        const bool sansValeur = nom == "--aide" || nom == "--help" || nom == "--version";
        std::vector<std::string_view> valeurs = PrendValeurs(arguments, i, sansValeur);
        if (sansValeur && colle) return Erreur("« " + std::string(nom) + " » ne prend pas de valeur");
        if (!sansValeur && valeurs.empty()) return Erreur("« " + std::string(nom) + " » attend une valeur");
        if (EstUneDe(nom, Commandes)) {
            o.commande = nom;
            o.valeurs = std::move(valeurs);
            continue;
        }
        std::optional<std::string_view>& reglage = nom == "--bandes"      ? o.bandes
                                                   : nom == "--tolerance" ? o.tolerance
                                                   : nom == "--coef"      ? o.coef
                                                                          : o.forme;
        if (reglage)
            return Erreur(nom == "--tolerance" ? std::string("tolérance donnée deux fois")
                                               : "« " + std::string(nom) + " » donné deux fois");
        reglage = valeurs.front();
    }
    if (o.commande.empty()) return Erreur("il manque la commande : --code, --valeur ou --marquage");
    if (o.commande != "--code")
        for (const auto& [nom, reglage] :
             {std::pair{"--bandes", o.bandes}, std::pair{"--tolerance", o.tolerance},
              std::pair{"--coef", o.coef}, std::pair{"--forme", o.forme}})
            if (reglage) return Erreur(std::string(nom) + " ne sert qu'avec --code");
    return o;
}

void AjouteRemarques(Reponse& r, const std::vector<std::string>& remarques) {
    for (const std::string& l : remarques)
        r.erreurs += "zelmot: remarque : " + l + "\n";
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
    m::Demande d;
    d.ohms = valeur.ohms;
    if (o.forme) {
        const auto f = FormeNommee(*o.forme);
        if (!f) return Erreur("« --forme » attend couleurs, rkm, rkm4, cms3, cms4 ou eia96");
        d.forme = *f;
    }
    if (o.bandes) {
        if (d.forme != m::Forme::Couleurs) return Erreur("--bandes ne sert qu'avec --forme couleurs");
        if (o.bandes->size() != 1 || (*o.bandes)[0] < '3' || (*o.bandes)[0] > '6')
            return Erreur("« --bandes » attend 3, 4, 5 ou 6");
        d.nbBandes = (*o.bandes)[0] - '0';
    }
    if (o.coef && d.nbBandes != 6) return Erreur("--coef ne sert qu'avec --bandes 6");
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
    switch (refus.autresBandes) {
        case m::AutresBandes::Aucune:
            break;
        case m::AutresBandes::Quatre:
            return refus.fait + " : pour " + m::TexteTolerance(*d.tolerance) + ", utilisez --bandes 4";
        case m::AutresBandes::Trois:
            return refus.fait + " : utilisez --bandes 3";
        case m::AutresBandes::Cinq:
            return refus.fait + " (essayez --bandes 5)";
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
    const std::string_view premier = NomOption(arguments.front());
    if (!EstUneDe(premier, Commandes) && !EstUneDe(premier, Reglages)) return std::nullopt;

    const auto lues = LitOptions(arguments);
    if (const auto* erreur = std::get_if<Reponse>(&lues)) return *erreur;
    const Options& o = std::get<Options>(lues);
    if (o.commande == "--aide" || o.commande == "--help")
        return Reponse{std::string(Aide), {}, Statut::Repondu};
    if (o.commande == "--version") return Reponse{"zelmot " ZELMOT_VERSION "\n", {}, Statut::Repondu};
    if (o.commande == "--code") return Code(o);
    if (o.commande == "--valeur") return Valeur(o);
    return Marquage(o);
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
