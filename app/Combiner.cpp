// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Combiner.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Combinaisons.h"

namespace zelmot::app {

namespace {

using namespace std::string_view_literals;
namespace m = zelmot::marquages;
namespace c = zelmot::combinaisons;

constexpr std::array Commandes{"--combiner"sv, "--pont"sv, "--regulateur"sv, "--series"sv};
constexpr std::array Reglages{"--serie"sv,   "--stock"sv,     "--stock-liste"sv, "--pieces"sv, "--plage"sv,
                              "--exclure"sv, "--tolerance"sv, "--total"sv,       "--courant"sv};
constexpr std::string_view JambeDouble = "--jambe-double";

Reponse Erreur(std::string message, Statut statut = Statut::Illisible) {
    return Reponse{{}, "zelmot: " + message + "\n", statut};
}

struct Options {
    std::string_view commande, cible;
    std::map<std::string_view, std::string_view> reglages;
    bool jambeDouble = false;
};

bool EstUneDe(std::string_view nom, std::span<const std::string_view> noms) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

std::variant<Options, Reponse> LitOptions(std::span<const char* const> arguments) {
    Options o;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const std::string_view nom = argument.substr(0, argument.find('='));
        if (nom == JambeDouble) {
            o.jambeDouble = true;
            continue;
        }
        if (!EstUneDe(nom, Commandes) && !EstUneDe(nom, Reglages))
            return Erreur(nom.starts_with("--") ? "option inconnue : « " + std::string(nom) + " »"
                                                : "argument inattendu : « " + std::string(argument) + " »");
        std::string_view valeur;
        if (nom.size() < argument.size())
            valeur = argument.substr(nom.size() + 1);
        else if (i + 1 < arguments.size())
            valeur = arguments[++i];
        else
            return Erreur("« " + std::string(nom) + " » attend une valeur");
        if (EstUneDe(nom, Commandes)) {
            if (!o.commande.empty())
                return Erreur("une seule commande à la fois : --combiner, --pont, --regulateur ou --series");
            o.commande = nom;
            o.cible = valeur;
        } else if (!o.reglages.emplace(nom, valeur).second) {
            return Erreur("« " + std::string(nom) + " » donné deux fois");
        }
    }
    const bool pont = o.commande == "--pont" || o.commande == "--regulateur";
    for (std::string_view r : {"--total"sv, "--courant"sv})
        if (o.reglages.contains(r) && !pont)
            return Erreur(std::string(r) + " ne sert qu'avec --pont ou --regulateur");
    if (o.jambeDouble && !pont) return Erreur("--jambe-double ne sert qu'avec --pont ou --regulateur");
    if (o.reglages.contains("--pieces") && o.commande != "--combiner")
        return Erreur("--pieces ne sert qu'avec --combiner");
    if (o.reglages.contains("--stock") && o.reglages.contains("--stock-liste"))
        return Erreur("--stock et --stock-liste : un seul stock à la fois");
    if (o.commande == "--series" && (o.reglages.contains("--stock") || o.reglages.contains("--stock-liste") ||
                                     o.reglages.contains("--serie")))
        return Erreur("--series compare toutes les séries : ni --serie ni stock");
    return o;
}

// A positive value: "9k", "4K7", "0,25", "12" (a number is read as ohms).
std::variant<m::Exact, Reponse> Positif(std::string_view texte, std::string_view quoi) {
    const auto l = m::LitValeur(texte);
    if (!l) return Erreur(std::string(quoi) + " illisible : " + l.erreur());
    if (l->ohms.mantisse <= 0) return Erreur(std::string(quoi) + " : il faut plus que 0");
    return l->ohms;
}

// "a;b;c" split at semicolons (commas are decimal commas).
std::vector<std::string_view> Liste(std::string_view texte) {
    std::vector<std::string_view> elements;
    for (std::size_t debut = 0; debut <= texte.size();) {
        const std::size_t fin = std::min(texte.find(';', debut), texte.size());
        elements.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return elements;
}

// A "min:max" pair of values.
std::variant<std::pair<m::Exact, m::Exact>, Reponse> Paire(std::string_view texte, std::string_view quoi,
                                                           std::string_view unite = {}) {
    const std::size_t deux = texte.find(':');
    if (deux == std::string_view::npos) return Erreur("« " + std::string(quoi) + " » s'écrit MIN:MAX");
    std::array<m::Exact, 2> v;
    for (std::size_t k = 0; k < 2; ++k) {
        std::string_view t = k == 0 ? texte.substr(0, deux) : texte.substr(deux + 1);
        if (!unite.empty() && t.ends_with(unite)) t.remove_suffix(unite.size());
        while (t.ends_with(' '))
            t.remove_suffix(1);
        auto lu = Positif(t, quoi);
        if (auto* e = std::get_if<Reponse>(&lu)) return *e;
        v[k] = std::get<m::Exact>(lu);
    }
    return std::pair{v[0], v[1]};
}

std::optional<Serie> SerieNommee(std::string_view nom) {
    for (Serie s : {Serie::E3, Serie::E6, Serie::E12, Serie::E24, Serie::E48, Serie::E96, Serie::E192})
        if (NomSerie(s) == nom) return s;
    return std::nullopt;
}

std::variant<std::vector<c::Piece>, Reponse> Pieces(const Options& o) {
    const auto reglage = [&](std::string_view nom) -> std::optional<std::string_view> {
        const auto it = o.reglages.find(nom);
        if (it == o.reglages.end()) return std::nullopt;
        return it->second;
    };
    std::vector<m::Exact> exclues;
    if (const auto e = reglage("--exclure"))
        for (std::string_view t : Liste(*e)) {
            auto v = Positif(t, "--exclure");
            if (auto* r = std::get_if<Reponse>(&v)) return *r;
            exclues.push_back(std::get<m::Exact>(v));
        }
    std::optional<m::Exact> tolerance;
    if (const auto t = reglage("--tolerance")) {
        std::vector<std::string> remarques;
        const auto lu = m::LitTolerance(*t, remarques);
        if (!lu) return Erreur(lu.erreur());
        tolerance = *lu;
    }
    std::string contenu;
    std::vector<std::string_view> lignes;
    if (const auto fichier = reglage("--stock")) {
        std::ifstream f{std::string(*fichier), std::ios::binary};
        if (f) contenu.assign(std::istreambuf_iterator<char>(f), {});
        if (!f || f.bad()) return Erreur("stock illisible : « " + std::string(*fichier) + " »");
        for (std::size_t debut = 0; debut < contenu.size();) {
            const std::size_t fin = std::min(contenu.find('\n', debut), contenu.size());
            lignes.push_back(std::string_view(contenu).substr(debut, fin - debut));
            debut = fin + 1;
        }
    } else if (const auto liste = reglage("--stock-liste")) {
        lignes = Liste(*liste);
    }
    if (reglage("--stock") || reglage("--stock-liste")) {
        if (reglage("--serie") || reglage("--plage")) return Erreur("un stock n'a ni --serie ni --plage");
        auto p = c::PiecesDeStock(lignes, exclues, tolerance);
        if (!p)
            return Erreur((reglage("--stock") ? "stock « " + std::string(*reglage("--stock")) + " », " : "") +
                          p.erreur());
        return *p;
    }
    Serie serie = Serie::E24;
    if (const auto s = reglage("--serie")) {
        const auto lue = SerieNommee(*s);
        if (!lue) return Erreur("« --serie » attend E3, E6, E12, E24, E48, E96 ou E192");
        serie = *lue;
    }
    std::pair<m::Exact, m::Exact> plage{zelmot::Normalise(1, 0), zelmot::Normalise(1, 7)};
    if (const auto p = reglage("--plage")) {
        auto lue = Paire(*p, "--plage");
        if (auto* r = std::get_if<Reponse>(&lue)) return *r;
        plage = std::get<std::pair<m::Exact, m::Exact>>(lue);
    }
    auto p = c::PiecesDeSerie(serie, plage.first, plage.second, exclues, tolerance);
    if (!p) return Erreur(p.erreur());
    return *p;
}

Reponse Combiner(const Options& o, const std::vector<c::Piece>& pieces) {
    auto lue = Positif(o.cible, "la valeur cherchée");
    if (auto* r = std::get_if<Reponse>(&lue)) return *r;
    int n = 4;
    if (const auto it = o.reglages.find("--pieces"); it != o.reglages.end()) {
        if (it->second.size() != 1 || it->second[0] < '1' || it->second[0] > '4')
            return Erreur("« --pieces » attend 1, 2, 3 ou 4");
        n = it->second[0] - '0';
    }
    Reponse r;
    for (const c::Solution& s : c::Combine(pieces, RationnelDe(std::get<m::Exact>(lue)), n))
        r.sortie += std::to_string(c::NombrePieces(s.reseau.forme)) + "\t" +
                    c::TexteReseau(s.reseau, pieces) + "\t" + TexteOhmsApproche(s.valeur) + "\t" +
                    c::TexteEcart(s.ecart) + "\t" + TexteOhmsApproche(s.min) + " à " +
                    TexteOhmsApproche(s.max) + "\n";
    return r;
}

Reponse Series(const Options& o) {
    auto lue = Positif(o.cible, "la valeur cherchée");
    if (auto* r = std::get_if<Reponse>(&lue)) return *r;
    std::pair<m::Exact, m::Exact> plage{zelmot::Normalise(1, 0), zelmot::Normalise(1, 7)};
    if (const auto it = o.reglages.find("--plage"); it != o.reglages.end()) {
        auto p = Paire(it->second, "--plage");
        if (auto* e = std::get_if<Reponse>(&p)) return *e;
        plage = std::get<std::pair<m::Exact, m::Exact>>(p);
    }
    Reponse r;
    for (const c::ProcheDeSerie& p :
         c::PlusProcheParSerie(RationnelDe(std::get<m::Exact>(lue)), plage.first, plage.second))
        r.sortie += std::string(NomSerie(p.serie)) + "\t" + m::TexteOhms(p.piece.valeur) + "\t" +
                    c::TexteEcart(p.ecart) + "\n";
    if (r.sortie.empty()) return Erreur("aucune série n'a de valeur dans la plage");
    return r;
}

Reponse Pont(const Options& o, const std::vector<c::Piece>& pieces) {
    c::DemandePont d;
    d.mode = o.commande == "--pont" ? c::ModePont::Rapport : c::ModePont::Regulateur;
    d.jambeDouble = o.jambeDouble;
    // The output the ratio is of, in volts: Vout with voltages, else none.
    std::optional<Rationnel> sortie;
    if (o.cible.find(':') != std::string_view::npos) {
        auto p = Paire(o.cible, o.commande, "V");
        if (auto* e = std::get_if<Reponse>(&p)) return *e;
        const auto [a, b] = std::get<std::pair<m::Exact, m::Exact>>(p);
        const c::CibleEnTensions t = c::CibleDeTensions(d.mode, RationnelDe(a), RationnelDe(b));
        sortie = t.sortie;
        d.rapport = t.rapport;
    } else if (d.mode == c::ModePont::Rapport) {
        auto k = Positif(o.cible, "le rapport");
        if (auto* e = std::get_if<Reponse>(&k)) return *e;
        d.rapport = RationnelDe(std::get<m::Exact>(k));
    } else {
        return Erreur("« --regulateur » s'écrit VREF:VSORTIE, par exemple 1,25:5");
    }
    if (d.rapport >= 1)
        return Erreur(d.mode == c::ModePont::Rapport ? "le rapport d'un pont est plus petit que 1"
                                                     : "la sortie d'un régulateur dépasse sa référence");
    if (const auto it = o.reglages.find("--total"); it != o.reglages.end()) {
        auto p = Paire(it->second, "--total");
        if (auto* e = std::get_if<Reponse>(&p)) return *e;
        d.totalMin = RationnelDe(std::get<std::pair<m::Exact, m::Exact>>(p).first);
        d.totalMax = RationnelDe(std::get<std::pair<m::Exact, m::Exact>>(p).second);
    }
    if (const auto it = o.reglages.find("--courant"); it != o.reglages.end()) {
        if (!sortie || d.totalMin)
            return Erreur("--courant demande des tensions (VE:VS ou VREF:VS) et pas --total");
        // The divider's current at the input (a divider) or at the output
        // (a regulator): I = V / total.
        const Rationnel v = d.mode == c::ModePont::Rapport ? Rationnel(*sortie / d.rapport) : *sortie;
        std::string_view t = it->second;
        const bool milli = t.find("mA") != std::string_view::npos;
        std::string sansUnite;
        for (std::string_view morceau : {t.substr(0, t.find(':')), t.substr(t.find(':') + 1)}) {
            while (morceau.ends_with('A') || morceau.ends_with('m') || morceau.ends_with(' '))
                morceau.remove_suffix(1);
            sansUnite += std::string(morceau) + ":";
        }
        sansUnite.pop_back();
        auto p = Paire(sansUnite, "--courant");
        if (auto* e = std::get_if<Reponse>(&p)) return *e;
        const auto [imin, imax] = std::get<std::pair<m::Exact, m::Exact>>(p);
        const Rationnel echelle = milli ? Rationnel(1, 1000) : Rationnel(1);
        d.totalMin = Rationnel(v / (RationnelDe(imax) * echelle));
        d.totalMax = Rationnel(v / (RationnelDe(imin) * echelle));
    }
    const auto p = c::MeilleurPont(pieces, d);
    if (!p) return Erreur("aucun pont de ces pièces dans les bornes données", Statut::ImpossibleIci);
    // The output and its range: volts with voltages, the ratio without.
    const c::SortiePont v = c::SortieDe(*p, d, sortie ? *sortie : d.rapport);
    const std::string_view unite = sortie ? " V" : "";
    Reponse r;
    r.sortie = c::TexteReseau(p->haut, pieces) + "\t" + c::TexteReseau(p->bas, pieces) + "\t" +
               c::TexteApproche(v.obtenue, unite) + "\t" + c::TexteEcart(p->ecart) + "\t" +
               c::TexteApproche(v.min, unite) + " à " + c::TexteApproche(v.max, unite) + "\n";
    return r;
}

}  // namespace

std::optional<Reponse> RepondCombinaison(std::span<const char* const> arguments) {
    const bool nous = std::any_of(arguments.begin(), arguments.end(), [](const char* a) {
        const std::string_view s(a);
        return EstUneDe(s.substr(0, s.find('=')), Commandes);
    });
    if (!nous) return std::nullopt;
    const auto lues = LitOptions(arguments);
    if (const auto* erreur = std::get_if<Reponse>(&lues)) return *erreur;
    const Options& o = std::get<Options>(lues);
    if (o.commande == "--series") {
        if (o.reglages.contains("--exclure") || o.reglages.contains("--tolerance"))
            return Erreur("--series ne prend que --plage");
        return Series(o);
    }
    auto pieces = Pieces(o);
    if (const auto* erreur = std::get_if<Reponse>(&pieces)) return *erreur;
    if (o.commande == "--combiner") return Combiner(o, std::get<std::vector<c::Piece>>(pieces));
    return Pont(o, std::get<std::vector<c::Piece>>(pieces));
}

}  // namespace zelmot::app
