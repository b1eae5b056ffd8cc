// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

#include "ChiffresDecimaux.h"
#include "PanneauEssai.h"
#include "SeriesNormalisees.h"
#include "TexteDecimal.h"

using namespace zelmot;
using namespace zelmot::test;

namespace {

struct Saisie {
    int nb;
    const char* texte;
    int unite;
};
constexpr std::array<Saisie, 4> Saisies{{{4, "4700", 0}, {4, "0,47", 0}, {5, "12345", 0}, {6, "2,2", 2}}};

// Value to colours on a value already in the field: the band-count command
// runs it in full each time, with no write.
void BM_ValeurVersCouleurs(benchmark::State& state) {
    const Saisie& s = Saisies[static_cast<std::size_t>(state.range(0))];
    PanneauPret pret(s.nb);
    Panneau& p = pret.panneau;
    Saisit(p, pret.vue, s.texte, s.unite);
    for (auto _ : state) {
        p.ChangeNbCouleurs(s.nb);
        benchmark::DoNotOptimize(p.ValeurOhms());
    }
    state.SetLabel(std::to_string(s.nb) + " bands, \"" + s.texte + "\"");
}
BENCHMARK(BM_ValeurVersCouleurs)->DenseRange(0, Saisies.size() - 1);

// Colours to value: the second digit goes from violet to grey and back,
// one conversion and one new field text per choice.
void BM_CouleursVersValeur(benchmark::State& state) {
    const int nb = static_cast<int>(state.range(0));
    PanneauPret pret(nb);
    Panneau& p = pret.panneau;
    ChoisitCouleurs(p, {.nb = nb, .s1 = 4, .s2 = 7, .mult = 4, .tole = 2, .temp = 1});
    int second = 7;
    for (auto _ : state) {
        second = second == 7 ? 8 : 7;
        p.ChoisitItem(Selecteur::sign2, second);
        benchmark::DoNotOptimize(p.ValeurOhms());
    }
}
BENCHMARK(BM_CouleursVersValeur)->DenseRange(4, 6);

// The standard-value state the window asks for after a change: the value
// of the bands, the tolerance's series, membership and neighbours. Even
// asked after every conversion it must stay under 10 % of one
// (BM_ValeurVersCouleurs, BM_CouleursVersValeur); the conversion itself
// only notes its bands.
void BM_PlaceDansLaSerie(benchmark::State& state) {
    constexpr std::array<int, 4> Nombres{47, 48, 976, 999};
    constexpr std::array<std::string_view, 4> Tolerances{"10 %", "5 %", "1 %", "0,05 %"};
    std::size_t i = 0;
    for (auto _ : state) {
        const ValeurNormalisee v = ValeurDesBandes(Nombres[i], 2);
        const std::optional<Serie> serie = SerieDeTolerance(Tolerances[i]);
        benchmark::DoNotOptimize(VoisinageDans(v, *serie, i < 2 ? 4 : 5));
        i = (i + 1) % Nombres.size();
    }
}
BENCHMARK(BM_PlaceDansLaSerie);

// Every colour combination of 4, 5 and 6 bands (583 200), each chosen as the
// user would, to its value, and the value back to colours.
void BM_BalayageCouleurs(benchmark::State& state) {
    PanneauPret pret;
    Panneau& p = pret.panneau;
    long combinaisons = 0;
    for (auto _ : state) {
        combinaisons = 0;
        for (int nb = 4; nb <= 6; ++nb) {
            p.ChangeNbCouleurs(nb);
            PourToutesLesBandes(nb, [&](const Bandes& b) {
                ChoisitCouleurs(p, b);
                p.ChangeNbCouleurs(nb);
                pret.vue.Efface();
                ++combinaisons;
            });
        }
        benchmark::DoNotOptimize(p.ValeurOhms());
    }
    state.counters["combinaisons"] = static_cast<double>(combinaisons);
}
BENCHMARK(BM_BalayageCouleurs)->Unit(benchmark::kMillisecond)->Iterations(2);

constexpr std::array<Etendu, 8> Valeurs{4700.0L,  4.7L,      0.47L,     1.0L / 3,
                                        1018.98L, 0.009995L, 999.4995L, 4.7L * (1 - 5.0L / 100)};

void BM_FormateNombre(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormateNombre(Valeurs[i]));
        i = (i + 1) % Valeurs.size();
    }
}
BENCHMARK(BM_FormateNombre);

// The two ways to the 18 digits FormateNombre starts from: the exact
// 128-bit integer path and the library's conversion it stands in for.
void BM_Chiffres18Rapides(benchmark::State& state) {
    std::size_t i = 0;
    detail::Chiffres18 c;
    for (auto _ : state) {
        benchmark::DoNotOptimize(detail::Chiffres18Rapides(Valeurs[i], c));
        benchmark::DoNotOptimize(c);
        i = (i + 1) % Valeurs.size();
    }
}
BENCHMARK(BM_Chiffres18Rapides);

void BM_Chiffres18Bibliotheque(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(detail::Chiffres18Bibliotheque(Valeurs[i]));
        i = (i + 1) % Valeurs.size();
    }
}
BENCHMARK(BM_Chiffres18Bibliotheque);

// glibc's own 18-digit conversion, for scale.
void BM_SnprintfReference(benchmark::State& state) {
    std::size_t i = 0;
    char tampon[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(tampon, sizeof tampon, "%.17Le", Valeurs[i]));
        i = (i + 1) % Valeurs.size();
    }
}
BENCHMARK(BM_SnprintfReference);

constexpr std::array<const char*, 8> Textes{"4700",  "4,7",  "0,47",    "12345",
                                            "1,5E3", "0,25", "999,999", " -,5e+2 "};

void BM_LitNombre(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LitNombre(Textes[i]));
        i = (i + 1) % Textes.size();
    }
}
BENCHMARK(BM_LitNombre);

}  // namespace
