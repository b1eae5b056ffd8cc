// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Combinaisons.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <future>
#include <limits>
#include <memory>
#include <tuple>

namespace zelmot::combinaisons {

namespace {

// The window's margin: the header says why 10^-13 is enough.
constexpr double Eta = 1e-13;
constexpr double Infini = std::numeric_limits<double>::infinity();

template <class T>
T Par(const T& x, const T& y) {
    return T(x * y / (x + y));
}

struct Motif {
    int nb;
    std::string_view texte;
};
// In the order of Forme.
constexpr std::array<Motif, 17> Motifs{{
    {1, "a"},
    {2, "a + b"},
    {2, "a ‖ b"},
    {3, "a + b + c"},
    {3, "a ‖ b ‖ c"},
    {3, "a + (b ‖ c)"},
    {3, "a ‖ (b + c)"},
    {4, "a + b + c + d"},
    {4, "a ‖ b ‖ c ‖ d"},
    {4, "a + b + (c ‖ d)"},
    {4, "a ‖ b ‖ (c + d)"},
    {4, "(a ‖ b) + (c ‖ d)"},
    {4, "(a + b) ‖ (c + d)"},
    {4, "a + (b ‖ c ‖ d)"},
    {4, "a ‖ (b + c + d)"},
    {4, "a + (b ‖ (c + d))"},
    {4, "a ‖ (b + (c ‖ d))"},
}};

const Motif& MotifDe(Forme f) {
    return Motifs[static_cast<std::size_t>(f)];
}

template <class T>
T Evalue(Forme f, const T& a, const T& b, const T& c, const T& d) {
    switch (f) {
        case Forme::Seule:
            return a;
        case Forme::Serie2:
            return T(a + b);
        case Forme::Parallele2:
            return Par(a, b);
        case Forme::Serie3:
            return T(a + b + c);
        case Forme::Parallele3:
            return Par(a, Par(b, c));
        case Forme::PlusParallele2:
            return T(a + Par(b, c));
        case Forme::ParSerie2:
            return Par(a, T(b + c));
        case Forme::Serie4:
            return T(a + b + c + d);
        case Forme::Parallele4:
            return Par(Par(a, b), Par(c, d));
        case Forme::DeuxPlusParallele:
            return T(a + b + Par(c, d));
        case Forme::DeuxParSerie:
            return Par(Par(a, b), T(c + d));
        case Forme::ParallelesEnSerie:
            return T(Par(a, b) + Par(c, d));
        case Forme::SeriesEnParallele:
            return Par(T(a + b), T(c + d));
        case Forme::PlusParallele3:
            return T(a + Par(b, Par(c, d)));
        case Forme::ParSerie3:
            return Par(a, T(b + c + d));
        case Forme::PlusParSerie:
            return T(a + Par(b, T(c + d)));
        case Forme::ParPlusParallele:
            return Par(a, T(b + Par(c, d)));
    }
    return a;
}

// The network with every part at (1 + signe x its tolerance).
Rationnel ValeurExtreme(const Reseau& r, std::span<const Piece> pieces, int signe) {
    std::array<Rationnel, 4> v;
    for (int k = 0; k < NombrePieces(r.forme); ++k) {
        const Piece& p = pieces[r.pieces[static_cast<std::size_t>(k)]];
        v[static_cast<std::size_t>(k)] = p.ohms * (1 + signe * p.tolerance);
    }
    return Evalue<Rationnel>(r.forme, v[0], v[1], v[2], v[3]);
}

// --- Sorted lists of values ----------------------------------------------

// A double's leading bits: increasing with every positive double, 2^15 keys
// an octave.
std::uint64_t Cle(double x) {
    return std::bit_cast<std::uint64_t>(x) >> 37;
}

// An array left uninitialised: the lists fill every element, and zeroing
// their 22 MB first took a quarter of a 4-part search.
template <class T>
struct Tableau {
    std::unique_ptr<T[]> donnees;
    std::size_t taille = 0;
    void Alloue(std::size_t n) {
        donnees.reset(new T[n]);
        taille = n;
    }
    std::size_t size() const { return taille; }
    bool empty() const { return taille == 0; }
    T& operator[](std::size_t i) { return donnees[i]; }
    const T& operator[](std::size_t i) const { return donnees[i]; }
    const T& front() const { return donnees[0]; }
    const T& back() const { return donnees[taille - 1]; }
};

// A value and what makes it: a part's index, or i << 16 | j for a pair.
// Side by side, the counting sort's scattered writes miss the cache once,
// not twice.
struct Entree {
    double v;
    std::uint32_t id;
};

// Values sorted by their doubles, and the first position of each key.
struct Liste {
    Tableau<Entree> e;
    std::vector<std::uint32_t> index;
    std::uint64_t cleMin = 0;

    // A position near the first value at or above t.
    std::size_t Debut(double t) const {
        if (e.empty() || !(t > e.front().v)) return 0;
        if (!(t <= e.back().v)) return e.size();
        return index[std::min<std::size_t>(Cle(t) - cleMin, index.size() - 1)];
    }
};

// A counting sort on the keys, then insertion in each key's few values:
// genere(emet) calls emet(value, id) for every value, the same each time.
template <class Genere>
Liste Trie(Genere genere, double min, double max) {
    Liste l;
    l.cleMin = Cle(min);
    const std::uint64_t nbCles = Cle(max) - l.cleMin + 1;
    const auto cle = [&](double x) {
        return static_cast<std::size_t>(std::clamp(Cle(x), l.cleMin, l.cleMin + nbCles - 1) - l.cleMin);
    };
    l.index.assign(nbCles + 1, 0);
    genere([&](double x, std::uint32_t) { ++l.index[cle(x) + 1]; });
    for (std::size_t k = 1; k < l.index.size(); ++k)
        l.index[k] += l.index[k - 1];
    l.e.Alloue(l.index.back());
    std::vector<std::uint32_t> place(l.index.begin(), l.index.end() - 1);
    genere([&](double x, std::uint32_t id) {
        const std::uint32_t p = place[cle(x)]++;
        l.e[p] = {x, id};
    });
    for (std::size_t k = 0; k + 1 < l.index.size(); ++k)
        for (std::uint32_t i = l.index[k] + 1; i < l.index[k + 1]; ++i)
            for (std::uint32_t j = i; j > l.index[k] && l.e[j - 1].v > l.e[j].v; --j)
                std::swap(l.e[j - 1], l.e[j]);
    return l;
}

Liste ListeUns(std::span<const double> d) {
    return Trie(
        [&](auto emet) {
            for (std::size_t i = 0; i < d.size(); ++i)
                emet(d[i], static_cast<std::uint32_t>(i));
        },
        d.front(), d.back());
}

// Every x ∘ y for i ≤ j.
template <class F>
Liste ListePaires(std::span<const double> d, F f) {
    return Trie(
        [&](auto emet) {
            for (std::size_t i = 0; i < d.size(); ++i)
                for (std::size_t j = i; j < d.size(); ++j)
                    emet(f(d[i], d[j]), static_cast<std::uint32_t>(i << 16 | j));
        },
        f(d.front(), d.front()), f(d.back(), d.back()));
}

std::uint16_t Premier(std::uint32_t id) {
    return static_cast<std::uint16_t>(id >> 16);
}
std::uint16_t Second(std::uint32_t id) {
    return static_cast<std::uint16_t>(id & 0xffff);
}

// From position p (a guess), the first position whose g reaches lo, then
// every value up to the first g beyond hi: emet(id, g). lo and hi may
// narrow while it runs. Returns the first position, the next guess.
template <class G, class E>
std::size_t Parcourt(const Liste& l, std::size_t p, const double& lo, const double& hi, G g, E emet) {
    const std::size_t n = l.e.size();
    while (p > 0 && g(l.e[p - 1].v) >= lo)
        --p;
    while (p < n && g(l.e[p].v) < lo)
        ++p;
    for (std::size_t k = p; k < n; ++k) {
        const double x = g(l.e[k].v);
        if (x > hi) break;
        emet(l.e[k].id, x);
    }
    return p;
}

// y with x ‖ y = r, or the end of the list beyond.
double InverseParallele(double x, double r) {
    if (r <= 0) return 0;
    const double g = 1 / r - 1 / x;
    return g > 0 ? 1 / g : Infini;
}

std::vector<double> Doubles(std::span<const Piece> pieces) {
    std::vector<double> d;
    d.reserve(pieces.size());
    for (const Piece& p : pieces)
        d.push_back(VersDouble(p.ohms));
    return d;
}

}  // namespace

// The lists of pairs, built when a search first needs them.
struct Listes {
    std::vector<double> d;
    Liste uns;
    std::optional<Liste> sommes, paralleles;

    explicit Listes(std::span<const Piece> pieces) : d(Doubles(pieces)), uns(ListeUns(d)) {}
    // The two lists on both cores: half the build's time, the same memory
    // (both are kept anyway).
    void Paires() {
        if (sommes) return;
        auto enParallele = std::async(std::launch::async, [this] {
            return ListePaires(d, [](double x, double y) { return Par(x, y); });
        });
        sommes = ListePaires(d, [](double x, double y) { return x + y; });
        paralleles = enParallele.get();
    }
};

namespace {

// --- The search for a value ----------------------------------------------

struct Candidat {
    Reseau reseau;
    double valeur;
};

class Recherche {
public:
    Recherche(std::span<const Piece> pieces, Listes& listes, const Rationnel& cible)
        : pieces_(pieces), listes_(listes), cible_(cible), t_(VersDouble(cible)) {}

    // The best network of n parts strictly better than borne.
    std::optional<Solution> Meilleur(int n, const std::optional<Rationnel>& borne) {
        borne_ = borne;
        candidats_.clear();
        meilleurFlottant_ = Infini;
        Fenetre();
        switch (n) {
            case 1:
                Un();
                break;
            case 2:
                Deux();
                break;
            case 3:
                Trois();
                break;
            default:
                Quatre();
                break;
        }
        std::optional<Solution> meilleure;
        for (const Candidat& c : candidats_) {
            if (c.valeur < lo_ || c.valeur > hi_) continue;
            Solution s = Resout(c.reseau);
            if (borne && abs(s.ecart) >= *borne) continue;
            if (!meilleure || Precede(s, *meilleure)) meilleure = std::move(s);
        }
        if (meilleure) {
            meilleure->min = ValeurExtreme(meilleure->reseau, pieces_, -1);
            meilleure->max = ValeurExtreme(meilleure->reseau, pieces_, 1);
        }
        return meilleure;
    }

private:
    Solution Resout(const Reseau& r) const {
        Solution s;
        s.reseau = Canonique(r);
        s.valeur = Valeur(s.reseau, pieces_);
        s.ecart = (s.valeur - cible_) / cible_;
        return s;
    }

    void Fenetre() {
        if (!borne_) {
            lo_ = 0;
            hi_ = Infini;
            return;
        }
        const double u = VersDouble(*borne_) * (1 + 1e-15);
        lo_ = u >= 1 ? 0 : t_ * (1 - u) * (1 - Eta);
        hi_ = t_ * (1 + u) * (1 + Eta);
    }

    void Propose(Forme f, std::array<std::uint16_t, 4> p, double valeur) {
        if (valeur < lo_ || valeur > hi_) return;
        const Reseau r{f, p};
        if (!Faisable(r, pieces_)) return;
        candidats_.push_back({r, valeur});
        const double ecart = std::abs(valeur - t_) / t_;
        if (ecart < meilleurFlottant_) {
            meilleurFlottant_ = ecart;
            Rationnel exact = abs(Resout(r).ecart);
            if (!borne_ || exact < *borne_) {
                borne_ = std::move(exact);
                Fenetre();
            }
        }
        if (candidats_.size() >= limite_) Compacte();
    }

    void Compacte() {
        std::erase_if(candidats_, [&](const Candidat& c) { return c.valeur < lo_ || c.valeur > hi_; });
        limite_ = std::max(limite_, 2 * candidats_.size());
    }

    void Un() {
        const Liste& l = listes_.uns;
        Parcourt(
            l, l.Debut(lo_), lo_, hi_, [](double y) { return y; },
            [&](std::uint32_t id, double v) { Propose(Forme::Seule, {Id(id)}, v); });
    }

    static std::uint16_t Id(std::uint32_t id) { return static_cast<std::uint16_t>(id); }

    // a ∘ y for every part a and every y of the list: f the shape,
    // serie whether ∘ is +, liste the other parts (of one or two).
    void UnEt(const Liste& l, Forme f, bool serie) {
        const bool paire = NombrePieces(f) == 3;
        for (std::size_t i = 0; i < listes_.d.size(); ++i) {
            const double a = listes_.d[i];
            const auto a16 = static_cast<std::uint16_t>(i);
            const auto emet = [&](std::uint32_t id, double v) {
                if (paire)
                    Propose(f, {a16, Premier(id), Second(id)}, v);
                else
                    Propose(f, {a16, Id(id)}, v);
            };
            if (serie) {
                if (a > hi_ * (1 + Eta)) break;
                Parcourt(
                    l, l.Debut(t_ - a), lo_, hi_, [a](double y) { return a + y; }, emet);
            } else {
                if (a < lo_ * (1 - Eta)) continue;
                Parcourt(
                    l, l.Debut(InverseParallele(a, t_)), lo_, hi_, [a](double y) { return Par(a, y); }, emet);
            }
        }
    }

    void Deux() {
        UnEt(listes_.uns, Forme::Serie2, true);
        UnEt(listes_.uns, Forme::Parallele2, false);
    }

    void Trois() {
        listes_.Paires();
        UnEt(*listes_.sommes, Forme::Serie3, true);
        UnEt(*listes_.paralleles, Forme::PlusParallele2, true);
        UnEt(*listes_.paralleles, Forme::Parallele3, false);
        UnEt(*listes_.sommes, Forme::ParSerie2, false);
    }

    // x ∘ y for every pair x of lx in [xMin, xMax] (read as the window
    // narrows) and every pair y of ly: one pointer walks ly down as x
    // grows, from where estime(x) puts the target.
    template <class G, class XMin, class XMax, class Estime>
    void Balaie(const Liste& lx, const Liste& ly, Forme f, G g, XMin xMin, XMax xMax, Estime estime) {
        std::size_t p = ly.e.size();
        bool premier = true;
        for (std::size_t k = lx.Debut(xMin()); k < lx.e.size(); ++k) {
            const double x = lx.e[k].v;
            if (x > xMax()) break;
            if (x < xMin()) continue;
            if (premier) p = ly.Debut(estime(x));
            premier = false;
            const std::uint32_t idx = lx.e[k].id;
            p = Parcourt(
                ly, p, lo_, hi_, [&](double y) { return g(x, y); },
                [&](std::uint32_t idy, double v) {
                    Propose(f, {Premier(idx), Second(idx), Premier(idy), Second(idy)}, v);
                });
        }
    }

    // a ∘ (b ∘ y) for the parts a, b that can reach the window.
    // dansFenetre(a, b): -1 while b is too small, 1 once too large (b
    // ascending), 0 to search. estime(a, b): y that would hit the target.
    template <class G, class Dans, class Estime>
    void Triple(const Liste& l, Forme f, bool aSerie, G g, Dans dansFenetre, Estime estime) {
        const auto& d = listes_.d;
        for (std::size_t i = 0; i < d.size(); ++i) {
            const double a = d[i];
            if (aSerie && a > hi_ * (1 + Eta)) break;
            if (!aSerie && a < lo_ * (1 - Eta)) continue;
            for (std::size_t j = 0; j < d.size(); ++j) {
                const double b = d[j];
                const int place = dansFenetre(a, b);
                if (place > 0) break;
                if (place < 0) continue;
                const auto a16 = static_cast<std::uint16_t>(i), b16 = static_cast<std::uint16_t>(j);
                Parcourt(
                    l, l.Debut(estime(a, b)), lo_, hi_, [&](double y) { return g(a, b, y); },
                    [&](std::uint32_t id, double v) {
                        Propose(f, {a16, b16, Premier(id), Second(id)}, v);
                    });
            }
        }
    }

    void Quatre() {
        listes_.Paires();
        const Liste& s = *listes_.sommes;
        const Liste& p = *listes_.paralleles;
        const auto plus = [](double x, double y) { return x + y; };
        const auto par = [](double x, double y) { return Par(x, y); };
        const auto zero = [] { return 0.0; };
        const auto infini = [] { return Infini; };
        const auto moitie = [&] { return hi_ / 2 * (1 + Eta); };   // x ≤ y, x + y ≤ hi
        const auto bas = [&] { return lo_ * (1 - Eta); };          // x ‖ y < x
        const auto double_ = [&] { return 2 * hi_ * (1 + Eta); };  // x ≤ y, x ‖ y ≥ x/2
        const auto haut = [&] { return hi_ * (1 + Eta); };
        const auto reste = [&](double x) { return t_ - x; };
        const auto inverse = [&](double x) { return InverseParallele(x, t_); };
        Balaie(s, s, Forme::Serie4, plus, zero, moitie, reste);
        Balaie(p, p, Forme::Parallele4, par, bas, double_, inverse);
        Balaie(s, p, Forme::DeuxPlusParallele, plus, zero, haut, reste);
        Balaie(p, s, Forme::DeuxParSerie, par, bas, infini, inverse);
        Balaie(p, p, Forme::ParallelesEnSerie, plus, zero, moitie, reste);
        Balaie(s, s, Forme::SeriesEnParallele, par, bas, double_, inverse);

        const double h = 1 + Eta, b = 1 - Eta;
        const auto estimeSerie = [&](double a, double x) { return InverseParallele(x, t_ - a); };
        const auto estimePar = [&](double a, double x) { return InverseParallele(a, t_) - x; };
        // a + (b ‖ c ‖ d), b the smallest: from a + b/3 to a + b.
        Triple(
            p, Forme::PlusParallele3, true, [](double a, double x, double y) { return a + Par(x, y); },
            [&](double a, double x) { return a + x / 3 > hi_ * h ? 1
                                             : a + x < lo_ * b   ? -1
                                                                 : 0; },
            estimeSerie);
        // a ‖ (b + c + d), b the largest: from a ‖ b to a ‖ 3b.
        Triple(
            s, Forme::ParSerie3, false, [](double a, double x, double y) { return Par(a, x + y); },
            [&](double a, double x) { return Par(a, x) > hi_ * h       ? 1
                                             : Par(a, 3 * x) < lo_ * b ? -1
                                                                       : 0; },
            estimePar);
        // a + (b ‖ (c + d)): from a to a + b.
        Triple(
            s, Forme::PlusParSerie, true, [](double a, double x, double y) { return a + Par(x, y); },
            [&](double a, double x) { return a + x < lo_ * b ? -1 : 0; }, estimeSerie);
        // a ‖ (b + (c ‖ d)): from a ‖ b to a.
        Triple(
            p, Forme::ParPlusParallele, false, [](double a, double x, double y) { return Par(a, x + y); },
            [&](double a, double x) { return Par(a, x) > hi_ * h ? 1 : 0; }, estimePar);
    }

    std::span<const Piece> pieces_;
    Listes& listes_;
    Rationnel cible_;
    double t_;
    std::optional<Rationnel> borne_;
    double lo_ = 0, hi_ = Infini;
    double meilleurFlottant_ = Infini;
    std::vector<Candidat> candidats_;
    std::size_t limite_ = 1 << 15;
};

}  // namespace

// --- Parts ----------------------------------------------------------------

Exact ToleranceDeSerie(Serie s) {
    switch (s) {
        case Serie::E3:
        case Serie::E6:
            return {2, 1};
        case Serie::E12:
            return {1, 1};
        case Serie::E24:
            return {5, 0};
        case Serie::E48:
            return {2, 0};
        case Serie::E96:
            return {1, 0};
        case Serie::E192:
            return {5, -1};
    }
    return {5, 0};
}

namespace {

Rationnel Fraction(Exact pourCent) {
    return Rationnel(RationnelDe(pourCent) / 100);
}

bool Exclue(Exact v, std::span<const Exact> exclues) {
    return std::any_of(exclues.begin(), exclues.end(), [v](Exact e) { return zelmot::Compare(e, v) == 0; });
}

Resultat<std::vector<Piece>> Limite(std::vector<Piece> pieces) {
    if (pieces.size() > MaxPieces)
        return Resultat<std::vector<Piece>>::Erreur("trop de valeurs (" + std::to_string(pieces.size()) +
                                                    ") : au plus " + std::to_string(MaxPieces));
    return pieces;
}

}  // namespace

Resultat<std::vector<Piece>> PiecesDeSerie(Serie s, Exact min, Exact max, std::span<const Exact> exclues,
                                           std::optional<Exact> tolerance) {
    using R = Resultat<std::vector<Piece>>;
    if (min.mantisse <= 0) return R::Erreur("la plage doit commencer au-dessus de 0 Ω");
    if (zelmot::Compare(min, max) > 0)
        return R::Erreur("plage vide : " + marquages::TexteOhms(min) + " dépasse " +
                         marquages::TexteOhms(max));
    const Rationnel tol = Fraction(tolerance.value_or(ToleranceDeSerie(s)));
    std::vector<Piece> pieces;
    const auto valeurs = ValeursSerie(s);
    const int chiffres = valeurs.front() < 100 ? 2 : 3;
    for (int ordre = Ordre(min) - 1; ordre <= Ordre(max); ++ordre) {
        for (short m : valeurs) {
            const Exact v = zelmot::Normalise(m, ordre - chiffres + 1);
            if (zelmot::Compare(v, min) < 0 || zelmot::Compare(v, max) > 0 || Exclue(v, exclues)) continue;
            if (pieces.size() > MaxPieces) return Limite(std::move(pieces));
            pieces.push_back({v, RationnelDe(v), 0, tol});
        }
    }
    if (pieces.empty())
        return R::Erreur("aucune valeur de la série " + std::string(NomSerie(s)) + " de " +
                         marquages::TexteOhms(min) + " à " + marquages::TexteOhms(max));
    return Limite(std::move(pieces));
}

namespace {

std::string_view Rogne(std::string_view t) {
    const auto debut = t.find_first_not_of(" \t\r");
    if (debut == std::string_view::npos) return {};
    const auto fin = t.find_last_not_of(" \t\r");
    return t.substr(debut, fin - debut + 1);
}

// "4K7 x3" -> "4K7" and 3; "4K7" -> "4K7" and 0.
struct LigneStock {
    std::string_view valeur;
    int nombre = 0;
    bool nombreIllisible = false;
};
LigneStock DecoupeLigne(std::string_view ligne) {
    const auto espace = ligne.find_last_of(" \t");
    if (espace == std::string_view::npos) return {ligne};
    std::string_view dernier = ligne.substr(espace + 1);
    if (dernier.starts_with("x") || dernier.starts_with("X"))
        dernier.remove_prefix(1);
    else if (dernier.starts_with("×"))
        dernier.remove_prefix(std::string_view("×").size());
    else
        return {ligne};
    if (dernier.empty() || dernier.size() > 6 ||
        !std::all_of(dernier.begin(), dernier.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {ligne, 0, true};
    const int n = std::stoi(std::string(dernier));
    return {Rogne(ligne.substr(0, espace)), n, n == 0};
}

}  // namespace

Resultat<std::vector<Piece>> PiecesDeStock(std::span<const std::string_view> lignes,
                                           std::span<const Exact> exclues, std::optional<Exact> tolerance) {
    using R = Resultat<std::vector<Piece>>;
    if (lignes.size() > MaxLignesStock)
        return R::Erreur("stock trop long : " + std::to_string(lignes.size()) + " lignes, au plus " +
                         std::to_string(MaxLignesStock));
    std::vector<Piece> lues;
    for (std::size_t n = 0; n < lignes.size(); ++n) {
        const std::string_view ligne = Rogne(lignes[n]);
        if (ligne.empty() || ligne.starts_with('#')) continue;
        const std::string ici = "ligne " + std::to_string(n + 1) + " : ";
        const LigneStock l = DecoupeLigne(ligne);
        if (l.nombreIllisible)
            return R::Erreur(ici + "le nombre de pièces s'écrit x1 à x999999 après la valeur");
        const auto lectures = marquages::LitMarquage(l.valeur);
        if (!lectures) return R::Erreur(ici + lectures.erreur());
        const marquages::Lecture& lu = lectures->front();
        if (lu.ohms.mantisse == 0) return R::Erreur(ici + "0 Ω n'entre dans aucun réseau");
        if (Exclue(lu.ohms, exclues)) continue;
        const Exact tol = lu.tolerance.value_or(tolerance.value_or(Exact{5, 0}));
        lues.push_back({lu.ohms, RationnelDe(lu.ohms), l.nombre, Fraction(tol)});
    }
    if (lues.empty()) return R::Erreur("stock vide : aucune valeur à combiner");
    std::stable_sort(lues.begin(), lues.end(),
                     [](const Piece& a, const Piece& b) { return a.ohms < b.ohms; });
    std::vector<Piece> pieces;
    for (Piece& p : lues) {
        if (!pieces.empty() && pieces.back().ohms == p.ohms) {
            Piece& deja = pieces.back();
            deja.stock = deja.stock == 0 || p.stock == 0 ? 0 : deja.stock + p.stock;
            deja.tolerance = std::max(deja.tolerance, p.tolerance);
            continue;
        }
        pieces.push_back(std::move(p));
    }
    return Limite(std::move(pieces));
}

// --- Networks ---------------------------------------------------------------

int NombrePieces(Forme f) {
    return MotifDe(f).nb;
}

namespace {

// Insertion into place of p[de..a): std::sort on a part of a 4-array makes
// GCC 12 see a bound it cannot prove.
void TriePlage(std::array<std::uint16_t, 4>& p, std::size_t de, std::size_t a) {
    for (std::size_t i = de + 1; i < a && i < 4; ++i)
        for (std::size_t j = i; j > de && p[j - 1] > p[j]; --j)
            std::swap(p[j - 1], p[j]);
}

}  // namespace

Reseau Canonique(Reseau r) {
    auto& p = r.pieces;
    const auto trie = [&](std::size_t de, std::size_t a) { TriePlage(p, de, a); };
    switch (r.forme) {
        case Forme::Seule:
            break;
        case Forme::Serie2:
        case Forme::Parallele2:
            trie(0, 2);
            break;
        case Forme::Serie3:
        case Forme::Parallele3:
            trie(0, 3);
            break;
        case Forme::PlusParallele2:
        case Forme::ParSerie2:
            trie(1, 3);
            break;
        case Forme::Serie4:
        case Forme::Parallele4:
            trie(0, 4);
            break;
        case Forme::DeuxPlusParallele:
        case Forme::DeuxParSerie:
            trie(0, 2);
            trie(2, 4);
            break;
        case Forme::ParallelesEnSerie:
        case Forme::SeriesEnParallele:
            trie(0, 2);
            trie(2, 4);
            if (std::pair(p[2], p[3]) < std::pair(p[0], p[1])) {
                std::swap(p[0], p[2]);
                std::swap(p[1], p[3]);
            }
            break;
        case Forme::PlusParallele3:
        case Forme::ParSerie3:
            trie(1, 4);
            break;
        case Forme::PlusParSerie:
        case Forme::ParPlusParallele:
            trie(2, 4);
            break;
    }
    for (int k = NombrePieces(r.forme); k < 4; ++k)
        p[static_cast<std::size_t>(k)] = 0;
    return r;
}

Rationnel Valeur(const Reseau& r, std::span<const Piece> pieces) {
    return ValeurExtreme(r, pieces, 0);
}

std::string TexteReseau(const Reseau& r, std::span<const Piece> pieces) {
    std::string t;
    for (char c : MotifDe(r.forme).texte) {
        if (c >= 'a' && c <= 'd')
            t += marquages::TexteOhms(pieces[r.pieces[static_cast<std::size_t>(c - 'a')]].valeur);
        else
            t += c;
    }
    return t;
}

bool Faisable(const Reseau& r, std::span<const Piece> pieces) {
    const int nb = NombrePieces(r.forme);
    for (int k = 0; k < nb; ++k) {
        const std::uint16_t i = r.pieces[static_cast<std::size_t>(k)];
        const int stock = pieces[i].stock;
        if (stock > 0 && std::count(r.pieces.begin(), r.pieces.begin() + nb, i) > stock) return false;
    }
    return true;
}

int ValeursDistinctes(const Reseau& r) {
    const int nb = NombrePieces(r.forme);
    std::array<std::uint16_t, 4> p = r.pieces;
    TriePlage(p, 0, static_cast<std::size_t>(nb));
    int distinctes = nb > 0;
    for (int k = 1; k < nb; ++k)
        distinctes += p[static_cast<std::size_t>(k)] != p[static_cast<std::size_t>(k - 1)];
    return distinctes;
}

bool Precede(const Solution& a, const Solution& b) {
    if (const int c = cmp(abs(a.ecart), abs(b.ecart)); c != 0) return c < 0;
    if (NombrePieces(a.reseau.forme) != NombrePieces(b.reseau.forme))
        return NombrePieces(a.reseau.forme) < NombrePieces(b.reseau.forme);
    if (ValeursDistinctes(a.reseau) != ValeursDistinctes(b.reseau))
        return ValeursDistinctes(a.reseau) < ValeursDistinctes(b.reseau);
    if (const int c = cmp(a.valeur, b.valeur); c != 0) return c < 0;
    return std::pair(a.reseau.forme, a.reseau.pieces) < std::pair(b.reseau.forme, b.reseau.pieces);
}

Combineur::Combineur(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {
    if (!pieces_.empty()) listes_ = std::make_unique<Listes>(pieces_);
}
Combineur::~Combineur() = default;

std::vector<Solution> Combine(std::span<const Piece> pieces, const Rationnel& cible, int maxPieces) {
    return Combineur({pieces.begin(), pieces.end()}).Combine(cible, maxPieces);
}

std::vector<Solution> Combineur::Combine(const Rationnel& cible, int maxPieces) {
    std::vector<Solution> solutions;
    if (pieces_.empty() || sgn(cible) <= 0) return solutions;
    Recherche recherche(pieces_, *listes_, cible);
    std::optional<Rationnel> borne;
    for (int n = 1; n <= std::min(maxPieces, 4); ++n) {
        std::optional<Solution> s = recherche.Meilleur(n, borne);
        if (!s) continue;
        borne = abs(s->ecart);
        solutions.push_back(std::move(*s));
        if (sgn(*borne) == 0) break;  // nothing is strictly better than exact
    }
    return solutions;
}

std::vector<ProcheDeSerie> PlusProcheParSerie(const Rationnel& cible, Exact min, Exact max) {
    std::vector<ProcheDeSerie> proches;
    for (Serie s : {Serie::E3, Serie::E6, Serie::E12, Serie::E24, Serie::E48, Serie::E96, Serie::E192}) {
        const auto pieces = PiecesDeSerie(s, min, max, {});
        if (!pieces) continue;
        // The first part at or above the target, and the one before it.
        const auto dessus = std::lower_bound(pieces->begin(), pieces->end(), cible,
                                             [](const Piece& p, const Rationnel& c) { return p.ohms < c; });
        const Piece* meilleure = nullptr;
        Rationnel meilleurEcart;
        for (auto it = dessus == pieces->begin() ? dessus : dessus - 1; it != pieces->end() && it <= dessus;
             ++it) {
            Rationnel ecart = abs(it->ohms - cible);
            if (!meilleure || ecart < meilleurEcart) {  // the lower one first: it wins a tie
                meilleure = &*it;
                meilleurEcart = std::move(ecart);
            }
        }
        proches.push_back({s, *meilleure, Rationnel((meilleure->ohms - cible) / cible)});
    }
    return proches;
}

// --- Dividers ---------------------------------------------------------------

namespace {

struct Jambes {
    Reseau haut, bas;
};

// The same search as Recherche, on q = upper / lower: the error is
// monotone in q on each side of the target Q, and q has a relative
// sensitivity of 1 to either leg.
class RecherchePont {
public:
    RecherchePont(std::span<const Piece> pieces, Listes& listes, const DemandePont& d)
        : pieces_(pieces), listes_(listes), d_(d), cible_(1 / d.rapport - 1), q_(VersDouble(cible_)) {}

    std::optional<Pont> Cherche() {
        Fenetre();
        const Liste& uns = listes_.uns;
        // The upper leg one part, the lower one or two; then the reverse.
        Jambe(uns, Forme::Seule, true);
        if (d_.jambeDouble) {
            listes_.Paires();
            Jambe(*listes_.sommes, Forme::Serie2, true);
            Jambe(*listes_.paralleles, Forme::Parallele2, true);
            Jambe(*listes_.sommes, Forme::Serie2, false);
            Jambe(*listes_.paralleles, Forme::Parallele2, false);
        }
        std::optional<Pont> meilleur;
        for (const auto& [jambes, q] : candidats_) {
            if (q < qlo_ || q > qhi_) continue;
            std::optional<Pont> p = Resout(jambes);
            if (p && (!meilleur || Precede(*p, *meilleur))) meilleur = std::move(p);
        }
        if (meilleur) Extremes(*meilleur);
        return meilleur;
    }

private:
    // For each part x: the other leg from the list l, as lower leg (basDeListe)
    // or upper.
    void Jambe(const Liste& l, Forme f, bool basDeListe) {
        for (std::size_t i = 0; i < listes_.d.size(); ++i) {
            const double x = listes_.d[i];
            const auto x16 = static_cast<std::uint16_t>(i);
            const auto emet = [&](std::uint32_t id, double) {
                const Reseau y = f == Forme::Seule ? Reseau{f, {static_cast<std::uint16_t>(id)}}
                                                   : Reseau{f, {Premier(id), Second(id)}};
                const Reseau seule{Forme::Seule, {x16}};
                Propose(basDeListe ? Jambes{seule, y} : Jambes{y, seule});
            };
            if (basDeListe)  // y / x = 1 / q
                Parcourt(
                    l, l.Debut(x / q_), inverseLo_, inverseHi_, [x](double y) { return y / x; }, emet);
            else  // y / x = q
                Parcourt(
                    l, l.Debut(x * q_), qlo_, qhi_, [x](double y) { return y / x; }, emet);
        }
    }

    void Fenetre() {
        if (!borne_) {
            qlo_ = 0;
            qhi_ = Infini;
        } else {
            const double u = VersDouble(*borne_) * (1 + 1e-15);
            const double marge = 4 * Eta * (1 + q_ + u);
            if (d_.mode == ModePont::Rapport) {
                qlo_ = ((q_ - u) / (1 + u) - marge) * (1 - Eta);
                qhi_ = u >= 1 ? Infini : ((q_ + u) / (1 - u) + marge) * (1 + Eta);
            } else {
                qlo_ = (q_ - u * (1 + q_) - marge) * (1 - Eta);
                qhi_ = (q_ + u * (1 + q_) + marge) * (1 + Eta);
            }
            qlo_ = std::max(qlo_, 0.0);
        }
        inverseLo_ = 1 / qhi_;
        inverseHi_ = qlo_ > 0 ? 1 / qlo_ : Infini;
    }

    // A leg of one or two parts, in doubles.
    double ValeurDouble(const Reseau& r) const {
        double v = 0;
        for (int k = 0; k < NombrePieces(r.forme); ++k)
            v += listes_.d[r.pieces[static_cast<std::size_t>(k)]];
        return r.forme == Forme::Parallele2 ? Par(listes_.d[r.pieces[0]], listes_.d[r.pieces[1]]) : v;
    }

    void Propose(const Jambes& j) {
        const double haut = ValeurDouble(j.haut), bas = ValeurDouble(j.bas), q = haut / bas;
        if (q < qlo_ || q > qhi_) return;
        if (d_.totalMin && haut + bas < VersDouble(*d_.totalMin) * (1 - Eta)) return;
        if (d_.totalMax && haut + bas > VersDouble(*d_.totalMax) * (1 + Eta)) return;
        std::array<std::uint16_t, 4> toutes{};
        const int nh = NombrePieces(j.haut.forme), nb = NombrePieces(j.bas.forme);
        std::copy_n(j.haut.pieces.begin(), nh, toutes.begin());
        std::copy_n(j.bas.pieces.begin(), nb, toutes.begin() + nh);
        if (!Faisable({nh + nb == 2 ? Forme::Serie2 : Forme::Serie3, toutes}, pieces_)) return;
        candidats_.push_back({j, q});
        const double ecart = std::abs(q - q_);
        if (ecart < meilleurFlottant_) {
            meilleurFlottant_ = ecart;
            if (const std::optional<Pont> p = Resout(j); p && (!borne_ || abs(p->ecart) < *borne_)) {
                borne_ = abs(p->ecart);
                Fenetre();
            }
        }
    }

    // The divider, or nothing when it leaves the bounds.
    std::optional<Pont> Resout(const Jambes& j) const {
        Pont p{Canonique(j.haut), Canonique(j.bas), {}, {}, {}, {}};
        const Rationnel haut = Valeur(p.haut, pieces_), bas = Valeur(p.bas, pieces_);
        if ((d_.totalMin && haut + bas < *d_.totalMin) || (d_.totalMax && haut + bas > *d_.totalMax))
            return std::nullopt;
        const Rationnel q = haut / bas;
        p.rapport = 1 / (1 + q);
        p.ecart = d_.mode == ModePont::Rapport ? Rationnel((cible_ - q) / (1 + q))
                                               : Rationnel((q - cible_) / (1 + cible_));
        return p;
    }

    void Extremes(Pont& p) const {
        const Rationnel hautMin = ValeurExtreme(p.haut, pieces_, -1),
                        hautMax = ValeurExtreme(p.haut, pieces_, 1);
        const Rationnel basMin = ValeurExtreme(p.bas, pieces_, -1), basMax = ValeurExtreme(p.bas, pieces_, 1);
        const Rationnel kMin = basMin / (basMin + hautMax), kMax = basMax / (basMax + hautMin);
        if (d_.mode == ModePont::Rapport) {
            p.sortieMin = kMin / d_.rapport;
            p.sortieMax = kMax / d_.rapport;
        } else {
            p.sortieMin = d_.rapport / kMax;
            p.sortieMax = d_.rapport / kMin;
        }
    }

    bool Precede(const Pont& a, const Pont& b) const {
        if (const int c = cmp(abs(a.ecart), abs(b.ecart)); c != 0) return c < 0;
        const auto nb = [](const Pont& p) { return NombrePieces(p.haut.forme) + NombrePieces(p.bas.forme); };
        if (nb(a) != nb(b)) return nb(a) < nb(b);
        const auto distinctes = [](const Pont& p) {
            std::vector<std::uint16_t> v(p.haut.pieces.begin(),
                                         p.haut.pieces.begin() + NombrePieces(p.haut.forme));
            v.insert(v.end(), p.bas.pieces.begin(), p.bas.pieces.begin() + NombrePieces(p.bas.forme));
            std::sort(v.begin(), v.end());
            return std::unique(v.begin(), v.end()) - v.begin();
        };
        if (distinctes(a) != distinctes(b)) return distinctes(a) < distinctes(b);
        const Rationnel ta = Valeur(a.haut, pieces_) + Valeur(a.bas, pieces_);
        const Rationnel tb = Valeur(b.haut, pieces_) + Valeur(b.bas, pieces_);
        if (const int c = cmp(ta, tb); c != 0) return c < 0;
        return std::tuple(a.haut.forme, a.haut.pieces, a.bas.forme, a.bas.pieces) <
               std::tuple(b.haut.forme, b.haut.pieces, b.bas.forme, b.bas.pieces);
    }

    std::span<const Piece> pieces_;
    Listes& listes_;
    const DemandePont& d_;
    Rationnel cible_;  // Q = 1/k - 1, the target upper / lower
    double q_;
    std::optional<Rationnel> borne_;
    double qlo_ = 0, qhi_ = Infini, inverseLo_ = 0, inverseHi_ = Infini;
    double meilleurFlottant_ = Infini;
    std::vector<std::pair<Jambes, double>> candidats_;
};

}  // namespace

std::optional<Pont> MeilleurPont(std::span<const Piece> pieces, const DemandePont& d) {
    return Combineur({pieces.begin(), pieces.end()}).MeilleurPont(d);
}

std::optional<Pont> Combineur::MeilleurPont(const DemandePont& d) {
    if (pieces_.empty() || sgn(d.rapport) <= 0 || d.rapport >= 1) return std::nullopt;
    return RecherchePont(pieces_, *listes_, d).Cherche();
}

// --- Texts of a result ---------------------------------------------------

std::string TexteEcart(const Rationnel& ecart) {
    if (sgn(ecart) == 0) return "0 %";
    const Arrondi a = ArrondiDecimal(abs(ecart) * 100, 3);
    return (sgn(ecart) < 0 ? "-" : "+") + zelmot::TexteNombre(a.valeur) + " %";
}

std::string TexteApproche(const Rationnel& v, std::string_view unite) {
    const Arrondi a = ArrondiDecimal(v, 6);
    return (a.exact ? "" : "≈") + zelmot::TexteNombre(a.valeur) + std::string(unite);
}

marquages::Lecture LectureDe(const Piece& p) {
    marquages::Lecture l;
    l.ohms = p.valeur;
    // A tolerance was read as a short decimal of per cent: 15 digits keep it whole.
    if (sgn(p.tolerance) > 0) l.tolerance = ArrondiDecimal(p.tolerance * 100, 15).valeur;
    return l;
}

CibleEnTensions CibleDeTensions(ModePont mode, const Rationnel& a, const Rationnel& sortie) {
    return {mode == ModePont::Rapport ? Rationnel(sortie / a) : Rationnel(a / sortie), sortie};
}

SortiePont SortieDe(const Pont& p, const DemandePont& d, const Rationnel& cibleSortie) {
    const Rationnel obtenue = d.mode == ModePont::Rapport ? Rationnel(cibleSortie * p.rapport / d.rapport)
                                                          : Rationnel(cibleSortie * d.rapport / p.rapport);
    return {obtenue, Rationnel(cibleSortie * p.sortieMin), Rationnel(cibleSortie * p.sortieMax)};
}

}  // namespace zelmot::combinaisons
