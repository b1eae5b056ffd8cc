// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Verifications.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <set>

namespace zelmot::test {

namespace {

locale_t LocaleC() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

// The swatch colours, by band name, as the colour table lists them.
struct Teinte {
    std::string_view nom;
    Couleur couleur;
};
constexpr std::array<Teinte, 12> Teintes{{
    {"noir", {0, 0, 0}},
    {"marron", {128, 0, 0}},
    {"rouge", {255, 0, 0}},
    {"orange", {255, 128, 0}},
    {"jaune", {255, 255, 0}},
    {"vert", {0, 128, 0}},
    {"bleu", {0, 0, 255}},
    {"violet", {255, 0, 255}},
    {"gris", {128, 128, 128}},
    {"blanc", {255, 255, 255}},
    {"or", {207, 209, 137}},
    {"argent", {192, 192, 192}},
}};

std::optional<Couleur> TeinteDe(std::string_view nom) {
    for (const auto& t : Teintes)
        if (t.nom == nom) return t.couleur;
    return std::nullopt;
}

std::string Echappe(std::string_view t) {
    std::string r = "\"";
    for (unsigned char c : t) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            r += static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789abcdef";
            r += "\\x";
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    return r + "\"";
}

Etendu FacteurUnite(int unite) {
    return unite == 1 ? 1000 : unite == 2 ? 1000000 : 1;
}

int NbChiffres(int nb) {
    return nb == 4 ? 2 : 3;
}

// D x 10^(m - 2), rounded once from the exact decimal.
Etendu ValeurExacte(int d, int mult) {
    const int k = mult - 2;
    Etendu dix = 1;
    for (int i = 0; i < (k < 0 ? -k : k); ++i)
        dix *= 10;  // exact up to 10^27
    return k < 0 ? static_cast<Etendu>(d) / dix : static_cast<Etendu>(d) * dix;
}

int NombreCode(const Panneau& p) {
    const int s1 = p.Index(Selecteur::sign), s2 = p.Index(Selecteur::sign2);
    return p.NbBandes() == 4 ? 10 * s1 + s2 : 100 * s1 + 10 * s2 + p.Index(Selecteur::sign3);
}

// The text and unit that colours D x 10^(m - 2) must show, built digit by
// digit from the integers: no floating point on this side.
std::pair<std::string, int> TexteAttendu(int d, int mult) {
    if (d == 0) return {"0", 0};
    std::string s = std::to_string(d);
    int k = mult - 2;
    const int chiffres = static_cast<int>(s.size());
    int unite = 0;
    while (unite < 2 && chiffres + k >= 4) {  // at least 1000 in the current unit
        ++unite;
        k -= 3;
    }
    if (k >= 0) return {s + std::string(k, '0'), unite};
    const auto f = static_cast<std::size_t>(-k);
    if (s.size() <= f) s.insert(0, f - s.size() + 1, '0');
    s.insert(s.size() - f, 1, ',');
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == ',') s.pop_back();
    return {s, unite};
}

// Smallest digit count, largest multiplier: the only colours that the typed
// direction ever gives for a value.
std::pair<int, int> Canonique(int d, int mult, int nb) {
    const int plancher = NbChiffres(nb) == 2 ? 10 : 100;
    while (d != 0 && d < plancher && mult > 0) {
        d *= 10;
        --mult;
    }
    return {d, mult};
}

// Digits of a number's text from the first non-zero one to the last, the
// exponent left out.
int ChiffresSignificatifs(std::string_view t) {
    const auto fin = t.find_first_of("Ee");
    t = t.substr(0, fin);
    const auto premier = t.find_first_of("123456789");
    if (premier == std::string_view::npos) return 0;
    const auto dernier = t.find_last_of("123456789");
    int n = 0;
    for (auto i = premier; i <= dernier; ++i)
        n += EstChiffre(t[i]) ? 1 : 0;
    return n;
}

struct Erreurs {
    std::string texte;
    void operator()(const std::string& quoi) {
        if (!texte.empty()) texte += "; ";
        texte += quoi;
    }
};

// Invariants that hold after every conversion, whichever the direction.
void VerifiePanneau(const Panneau& p, Erreurs& err) {
    if (!p.Pret()) err("Pret left false");
    for (Selecteur s : TousLesSelecteurs) {
        const int i = p.Index(s);
        if (i < 0 || i >= static_cast<int>(ItemsSelecteur(s).size()))
            err(std::string(NomSelecteur(s)) + " at index " + std::to_string(i) + ", outside its list");
    }
    const int nb = p.NbBandes();
    if (p.Index(Selecteur::tole) != p.Index(Selecteur::nbtole)) err("tole and nbtole disagree");
    if (nb == 6 && p.Index(Selecteur::temp) != p.Index(Selecteur::nbtemp)) err("temp and nbtemp disagree");

    struct Paire {
        int pastille;
        Selecteur s;
    };
    std::array<Paire, 6> paires{};
    int n = 0;
    paires[n++] = {1, Selecteur::sign};
    paires[n++] = {2, Selecteur::sign2};
    if (nb == 4) {
        paires[n++] = {3, Selecteur::mult};
    } else {
        paires[n++] = {3, Selecteur::sign3};
        paires[n++] = {4, Selecteur::mult};
    }
    paires[n++] = {5, Selecteur::tole};
    if (nb == 6) paires[n++] = {6, Selecteur::temp};
    for (int i = 0; i < n; ++i) {
        const auto attendue = TeinteDe(p.TexteItem(paires[i].s));
        if (!attendue || !(p.PastilleN(paires[i].pastille).couleur == *attendue))
            err("Couleur" + std::to_string(paires[i].pastille) + " does not show " +
                std::string(NomSelecteur(paires[i].s)));
    }
    if (p.PastilleN(4).visible != (nb >= 5)) err("Couleur4 visibility");
    if (p.PastilleN(6).visible != (nb == 6)) err("Couleur6 visibility");
}

void VerifieMessages(const VueEnregistreuse& vue, const std::optional<Message>& attendu, Erreurs& err) {
    const std::size_t n = attendu ? 1 : 0;
    if (vue.messages.size() != n || (attendu && !(vue.messages[0] == *attendu))) {
        std::string quoi = std::to_string(vue.messages.size()) + " message(s)";
        if (!vue.messages.empty()) quoi += ", first " + Echappe(vue.messages[0].titre);
        quoi += attendu ? ", expected " + Echappe(attendu->titre) : ", expected none";
        err(quoi);
    }
}

// The series of each tolerance item, by index of nbtole.
constexpr std::array<Serie, 8> SerieParTolerance{Serie::E12,  Serie::E24,  Serie::E96,  Serie::E48,
                                                 Serie::E192, Serie::E192, Serie::E192, Serie::E192};

// A number's significant digits, trailing zeros left out: 470 and 47 are both "47".
std::string Significatifs(long long n) {
    std::string t = std::to_string(n);
    while (t.size() > 1 && t.back() == '0')
        t.pop_back();
    return t;
}

bool MembreReference(int nombre, Serie s) {
    static const auto formes = [] {
        std::array<std::set<std::string>, 7> r;
        for (int i = 0; i < 7; ++i)
            for (short v : ValeursSerie(static_cast<Serie>(i)))
                r[static_cast<std::size_t>(i)].insert(Significatifs(v));
        return r;
    }();
    return nombre != 0 && formes[static_cast<std::size_t>(s)].contains(Significatifs(nombre));
}

long long PuissanceEntiere(int e) {
    long long r = 1;
    for (int i = 0; i < e; ++i)
        r *= 10;
    return r;
}

// Every member from 0,1 ohm to the band count's limit that the bands can
// show (a whole number of centiohms with no more significant digits than
// digit bands), in milliohms, all decades in one ascending list.
const std::vector<long long>& MembresEnMilliohms(Serie s, int nb) {
    static const auto listes = [] {
        std::array<std::array<std::vector<long long>, 2>, 7> r;
        for (int i = 0; i < 7; ++i)
            for (int quatre = 0; quatre < 2; ++quatre) {
                const long long max = quatre ? 99'000'000'000LL : 999'000'000'000LL;
                for (int decade = 0; decade < 10; ++decade)
                    for (short v : ValeursSerie(static_cast<Serie>(i))) {
                        const long long m = v < 100 ? v * 10LL : v;
                        const long long mo = m * PuissanceEntiere(decade);
                        const auto chiffres = quatre ? 2u : 3u;
                        if (mo <= max && mo % 10 == 0 && Significatifs(mo / 10).size() <= chiffres)
                            r[static_cast<std::size_t>(i)][static_cast<std::size_t>(quatre)].push_back(mo);
                    }
                auto& l = r[static_cast<std::size_t>(i)][static_cast<std::size_t>(quatre)];
                std::sort(l.begin(), l.end());
            }
        return r;
    }();
    return listes[static_cast<std::size_t>(s)][nb == 4 ? 1 : 0];
}

long long EnMilliohms(ValeurNormalisee v) {
    return v.mantisse * PuissanceEntiere(v.exposant + 3);
}

// The panel's standard-value state after colours were read, against a
// computation of its own from the bands.
void VerifieNormalisation(const Panneau& p, const Bandes& b, int nombre, Erreurs& err) {
    const Normalisation& n = p.NormalisationCourante();
    const Serie serie = SerieParTolerance[static_cast<std::size_t>(b.tole)];
    if (n.serie != serie) return err("series of the tolerance");
    if (!n.luSurLesCouleurs) err("not marked as read from colours");
    if (n.voisinage.membre != MembreReference(nombre, serie))
        err("membership of " + std::string(NomSerie(serie)) + (n.voisinage.membre ? " claimed" : " missed"));
    const long long valeur = nombre * PuissanceEntiere(b.mult + 1);
    const auto& membres = MembresEnMilliohms(serie, b.nb);
    const auto haut = std::upper_bound(membres.begin(), membres.end(), valeur);
    const auto bas = std::lower_bound(membres.begin(), membres.end(), valeur);
    const std::optional<long long> dessous =
        bas != membres.begin() ? std::optional(*(bas - 1)) : std::nullopt;
    const std::optional<long long> dessus = haut != membres.end() ? std::optional(*haut) : std::nullopt;
    const auto mo = [](const std::optional<ValeurNormalisee>& v) {
        return v ? std::optional(EnMilliohms(*v)) : std::nullopt;
    };
    if (mo(n.voisinage.dessous) != dessous) err("nearest standard value below");
    if (mo(n.voisinage.dessus) != dessus) err("nearest standard value above");
}

}  // namespace

std::optional<Etendu> LectureReference(std::string_view t) {
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n && t[i] == ' ')
        ++i;
    std::string forme;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') forme += '-';
        ++i;
    }
    const std::size_t debutEntier = i;
    while (i < n && EstChiffre(t[i]))
        ++i;
    std::string_view entier = t.substr(debutEntier, i - debutEntier);
    bool virgule = false;
    std::string_view fraction;
    if (i < n && t[i] == ',') {
        virgule = true;
        const std::size_t debut = ++i;
        while (i < n && EstChiffre(t[i]))
            ++i;
        fraction = t.substr(debut, i - debut);
    }
    if (entier.empty() && !virgule) return std::nullopt;
    long exposant = 0;
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool negatif = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) negatif = t[i++] == '-';
        while (i < n && EstChiffre(t[i]) && exposant < 500)
            exposant = exposant * 10 + (t[i++] - '0');
        if (negatif) exposant = -exposant;
    }
    while (i < n && t[i] == ' ')
        ++i;
    if (i != n) return std::nullopt;

    forme += entier.empty() ? std::string_view("0") : entier;
    forme += '.';
    forme += fraction.empty() ? std::string_view("0") : fraction;
    forme += 'e';
    forme += std::to_string(exposant);
    char* fin = nullptr;
    const Etendu v = strtold_l(forme.c_str(), &fin, LocaleC());
    if (fin != forme.c_str() + forme.size() || std::isinf(v)) return std::nullopt;
    return v;
}

Attente AttenteDe(std::string_view texte, int unite, int nb) {
    if (texte.empty()) return {false, std::nullopt, "1", 0};
    std::string copie(texte);
    for (char& c : copie)
        if (c == '.') c = ',';
    const auto lu = LectureReference(copie);
    if (!lu) return {false, MessageNumerique, "1", 0};
    Etendu q = *lu;
    if (unite == 1) q *= 1000;
    if (unite == 2) q *= 1000000;
    if (nb == 4 && q > 99000000) return {false, Message99, "99", 2};
    if (nb >= 5 && q > 999000000) return {false, Message999(nb), "999", 2};
    if (q < 0.1L) return {false, MessageMinimum, "0,1", 0};
    return {true, std::nullopt, std::string(texte), unite};
}

std::string VerifieSaisie(const Panneau& p, const VueEnregistreuse& vue, std::string_view texte, int unite) {
    Erreurs err;
    const int nb = p.NbBandes();
    VerifiePanneau(p, err);
    const Attente issue = AttenteDe(texte, unite, nb);
    VerifieMessages(vue, issue.message, err);
    if (p.Valeur() != issue.texteFinal)
        err("field holds " + Echappe(p.Valeur()) + ", expected " + Echappe(issue.texteFinal));
    if (p.Index(Selecteur::unite) != issue.uniteFinale)
        err("unit " + std::to_string(p.Index(Selecteur::unite)) + ", expected " +
            std::to_string(issue.uniteFinale));

    // The bands must code the value cut to its band digits.
    std::string copie = issue.texteFinal;
    for (char& c : copie)
        if (c == '.') c = ',';
    const auto lu = LectureReference(copie);
    if (!lu) return err.texte + (err.texte.empty() ? "" : "; ") + "final text unreadable";
    const Etendu q = *lu * FacteurUnite(issue.uniteFinale);
    const int d = NombreCode(p);
    const int m = p.Index(Selecteur::mult);
    const Etendu code = ValeurExacte(d, m);
    const Etendu suivant = ValeurExacte(d + 1, m);
    constexpr Etendu marge = 1e-14L;  // the digits are cut from a 15-digit text
    if (!(code <= q * (1 + marge) && q < suivant * (1 + marge)))
        err("bands code " + std::to_string(d) + " x 10^" + std::to_string(m - 2) +
            ", not the cut of the value");
    // Past 15 significant digits, just below a power of ten, the 15-digit
    // text of the value reads one decade up: which decade the digits come
    // from is then the engine's choice, as long as they code the cut.
    const bool canonique = p.Index(Selecteur::sign) != 0 || (nb >= 5 && m == 0);
    if (!canonique && ChiffresSignificatifs(copie) <= 15) err("bands not in their shortest form");
    if (std::fabs(p.ValeurOhms() - code) > code * 1e-17L) err("ValeurOhms differs from the bands");
    const char* nom = code < 1000 ? "Ohm" : code < 1000000 ? "KiloOhm" : "MegaOhm";
    if (p.NomUnite() != nom) err("NomUnite " + p.NomUnite() + ", expected " + nom);
    return err.texte;
}

std::string EssaieOctets(const unsigned char* octets, std::size_t taille) {
    if (taille < 2) return {};
    const int nb = 4 + octets[0] % 3;
    const int unite = octets[0] / 3 % 3;
    const int tolerance = octets[1] % 8;
    const int coefficient = octets[1] / 8 % 7;
    const std::string texte(reinterpret_cast<const char*>(octets) + 2, taille - 2);

    PanneauPret pret(nb);
    Panneau& p = pret.panneau;
    p.ChoisitItem(Selecteur::nbtole, tolerance);
    p.ChoisitItem(Selecteur::nbtemp, coefficient);
    Saisit(p, pret.vue, texte, unite);

    Erreurs err;
    err.texte = VerifieSaisie(p, pret.vue, texte, unite);
    if (p.Index(Selecteur::nbtole) != tolerance || p.Index(Selecteur::nbtemp) != coefficient)
        err("the typed direction moved nbtole or nbtemp");
    if (err.texte.empty()) return {};
    return std::to_string(nb) + " bands, unit " + std::to_string(unite) + ", text " + Echappe(texte) + ": " +
           err.texte;
}

std::string VerifieAllerRetour(Panneau& p, VueEnregistreuse& vue, const Bandes& b) {
    Erreurs err;
    if (p.NbBandes() != b.nb) return "panel has " + std::to_string(p.NbBandes()) + " bands";
    // Colours to value.
    vue.Efface();
    ChoisitCouleurs(p, b);
    const int d = b.nb == 4 ? 10 * b.s1 + b.s2 : 100 * b.s1 + 10 * b.s2 + b.s3;
    VerifiePanneau(p, err);
    VerifieMessages(vue, std::nullopt, err);
    const auto bandesInchangees = [&](const char* quand) {
        if (p.Index(Selecteur::tole) != b.tole || (b.nb == 6 && p.Index(Selecteur::temp) != b.temp))
            err(std::string("tolerance or coefficient band moved ") + quand);
    };
    if (NombreCode(p) != d || p.Index(Selecteur::mult) != b.mult)
        err("colours moved by their own conversion");
    bandesInchangees("by colours to value");
    VerifieNormalisation(p, b, d, err);
    const auto [texte, unite] = TexteAttendu(d, b.mult);
    if (p.Valeur() != texte) err("value text " + Echappe(p.Valeur()) + ", expected " + Echappe(texte));
    if (p.Index(Selecteur::unite) != unite) err("unit " + std::to_string(p.Index(Selecteur::unite)));
    const std::string encadrement = p.Encadrement();
    if (!err.texte.empty()) return err.texte;

    // The same text and unit back to colours.
    vue.Efface();
    p.ChangeNbCouleurs(b.nb);
    VerifiePanneau(p, err);
    bandesInchangees("by value to colours");
    const bool sousMinimum = d == 0 || (b.mult == 0 && d < 10);  // below 0,1 ohm
    if (sousMinimum) {
        VerifieMessages(vue, MessageMinimum, err);
        if (p.Valeur() != "0,1" || p.Index(Selecteur::unite) != 0)
            err("repaired to " + Echappe(p.Valeur()) + " unit " + std::to_string(p.Index(Selecteur::unite)));
        // 1, 0 x 0,01 with 4 bands; 0, 1, 0 x 0,01 with 5 or 6.
        if (NombreCode(p) != 10 || p.Index(Selecteur::mult) != 0) err("bands of 0,1 ohm expected");
        return err.texte;
    }
    VerifieMessages(vue, std::nullopt, err);
    if (p.Valeur() != texte) err("value text came back as " + Echappe(p.Valeur()));
    if (p.Index(Selecteur::unite) != unite)
        err("unit came back as " + std::to_string(p.Index(Selecteur::unite)));
    if (p.Encadrement() != encadrement) err("range text came back as " + Echappe(p.Encadrement()));
    const auto [dc, mc] = Canonique(d, b.mult, b.nb);
    if (NombreCode(p) != dc || p.Index(Selecteur::mult) != mc)
        err("colours came back as " + std::to_string(NombreCode(p)) + " x mult " +
            std::to_string(p.Index(Selecteur::mult)) + ", expected " + std::to_string(dc) + " x mult " +
            std::to_string(mc));
    if (dc != d) {
        // Other colours for the same resistor: they must read as the same value.
        vue.Efface();
        ChoisitCouleurs(p, BandesAffichees(p));
        VerifieMessages(vue, std::nullopt, err);
        if (p.Valeur() != texte || p.Index(Selecteur::unite) != unite)
            err("its shortest colours read " + Echappe(p.Valeur()));
    }
    return err.texte;
}

}  // namespace zelmot::test
