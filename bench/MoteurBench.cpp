#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

#include "Panneau.h"
#include "TexteDecimal.h"

using namespace zelmot;

namespace {

class VueMuette : public VuePanneau {
public:
    void AfficheErreur(const std::string&, const std::string&) override {}
};

struct Saisie {
    int nb;
    const char* texte;
    int unite;
};
constexpr std::array<Saisie, 4> Saisies{{{4, "4700", 0}, {4, "0,47", 0}, {5, "12345", 0}, {6, "2,2", 2}}};

// Value to colours on a value already in the field: no write, a full run
// each time.
void BM_ValeurVersCouleurs(benchmark::State& state) {
    const Saisie& s = Saisies[static_cast<std::size_t>(state.range(0))];
    VueMuette vue;
    Panneau p(&vue);
    p.FormCreate();
    p.ChangeNbCouleurs(s.nb);
    p.PlaceIndex(Selecteur::unite, s.unite);
    p.EditeValeur(s.texte);
    for (auto _ : state) {
        p.ActualiseAvecValeurs();
        benchmark::DoNotOptimize(p.ValeurOhms());
    }
    state.SetLabel(std::to_string(s.nb) + " bands, \"" + s.texte + "\"");
}
BENCHMARK(BM_ValeurVersCouleurs)->DenseRange(0, Saisies.size() - 1);

// Colours to value; the field receives the text it already holds.
void BM_CouleursVersValeur(benchmark::State& state) {
    const int nb = static_cast<int>(state.range(0));
    VueMuette vue;
    Panneau p(&vue);
    p.FormCreate();
    p.ChangeNbCouleurs(nb);
    p.PlaceIndex(Selecteur::sign, 4);
    p.PlaceIndex(Selecteur::sign2, 7);
    p.PlaceIndex(Selecteur::mult, 4);
    p.PlaceIndex(Selecteur::tole, 2);
    p.PlaceIndex(Selecteur::temp, 1);
    for (auto _ : state) {
        p.ActualiseAvecCouleurs();
        benchmark::DoNotOptimize(p.ValeurOhms());
    }
}
BENCHMARK(BM_CouleursVersValeur)->DenseRange(4, 6);

// Every colour combination of 4, 5 and 6 bands (583 200), each to its value
// and the value back to colours.
void BM_BalayageCouleurs(benchmark::State& state) {
    VueMuette vue;
    Panneau p(&vue);
    p.FormCreate();
    long combinaisons = 0;
    for (auto _ : state) {
        combinaisons = 0;
        for (int nb = 4; nb <= 6; ++nb) {
            p.ChangeNbCouleurs(nb);
            const int n3 = nb >= 5 ? 10 : 1;
            const int nTemp = nb == 6 ? 7 : 1;
            for (int s1 = 0; s1 < 10; ++s1)
                for (int s2 = 0; s2 < 10; ++s2)
                    for (int s3 = 0; s3 < n3; ++s3)
                        for (int m = 0; m < 9; ++m)
                            for (int t = 0; t < 8; ++t)
                                for (int c = 0; c < nTemp; ++c) {
                                    p.PlaceIndex(Selecteur::sign, s1);
                                    p.PlaceIndex(Selecteur::sign2, s2);
                                    p.PlaceIndex(Selecteur::sign3, s3);
                                    p.PlaceIndex(Selecteur::mult, m);
                                    p.PlaceIndex(Selecteur::tole, t);
                                    p.PlaceIndex(Selecteur::temp, c);
                                    p.ActualiseAvecCouleurs();
                                    p.ActualiseAvecValeurs();
                                    ++combinaisons;
                                }
        }
        benchmark::DoNotOptimize(p.ValeurOhms());
    }
    state.counters["combinaisons"] = static_cast<double>(combinaisons);
}
BENCHMARK(BM_BalayageCouleurs)->Unit(benchmark::kMillisecond)->Iterations(2);

constexpr std::array<Etendu, 8> Valeurs{4700.0L, 4.7L, 0.47L, 1.0L / 3, 1018.98L, 0.009995L, 999.4995L, 4.7L * (1 - 5.0L / 100)};

void BM_FormateNombre(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormateNombre(Valeurs[i]));
        i = (i + 1) % Valeurs.size();
    }
}
BENCHMARK(BM_FormateNombre);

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

constexpr std::array<const char*, 8> Textes{"4700", "4,7", "0,47", "12345", "1,5E3", "0,25", "999,999", " -,5e+2 "};

void BM_LitNombre(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LitNombre(Textes[i]));
        i = (i + 1) % Textes.size();
    }
}
BENCHMARK(BM_LitNombre);

}  // namespace
