// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Networks of parts, exhaustive and exact: 4 parts from E192 over
// 1 Ω..10 MΩ (1 345 values), 3 parts from E24, a divider pair from E96 over
// 1 kΩ..1 MΩ. Each call builds its sorted lists: nothing is kept between
// calls, as on a new target typed in.
#include <benchmark/benchmark.h>

#include <array>

#include "Combinaisons.h"

using namespace zelmot;
using namespace zelmot::combinaisons;

namespace {

// Targets no member of E192 is: the search goes to 4 parts.
constexpr std::array<const char*, 4> Cibles{"12345", "3,14159", "271828", "77,7777"};

Rationnel Cible(const char* texte) {
    return RationnelDe(marquages::LitValeur(texte)->ohms);
}

void BM_QuatrePiecesE192(benchmark::State& state) {
    const auto pieces = *PiecesDeSerie(Serie::E192, Normalise(1, 0), Normalise(1, 7), {});
    const Rationnel cible = Cible(Cibles[static_cast<std::size_t>(state.range(0))]);
    for (auto _ : state)
        benchmark::DoNotOptimize(Combine(pieces, cible, 4));
    state.SetLabel(Cibles[static_cast<std::size_t>(state.range(0))]);
}
BENCHMARK(BM_QuatrePiecesE192)->DenseRange(0, Cibles.size() - 1)->Unit(benchmark::kMillisecond);

// A new target on the same parts, as a key typed in a window: the lists
// are kept.
void BM_QuatrePiecesE192NouvelleCible(benchmark::State& state) {
    Combineur combineur(*PiecesDeSerie(Serie::E192, Normalise(1, 0), Normalise(1, 7), {}));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(combineur.Combine(Cible(Cibles[i]), 4));
        i = (i + 1) % Cibles.size();
    }
}
BENCHMARK(BM_QuatrePiecesE192NouvelleCible)->Unit(benchmark::kMillisecond);

void BM_TroisPiecesE24(benchmark::State& state) {
    const auto pieces = *PiecesDeSerie(Serie::E24, Normalise(1, 0), Normalise(1, 7), {});
    const Rationnel cible = Cible(Cibles[static_cast<std::size_t>(state.range(0))]);
    for (auto _ : state)
        benchmark::DoNotOptimize(Combine(pieces, cible, 3));
}
BENCHMARK(BM_TroisPiecesE24)->DenseRange(0, Cibles.size() - 1)->Unit(benchmark::kMillisecond);

void BM_PontE96(benchmark::State& state) {
    const auto pieces = *PiecesDeSerie(Serie::E96, Normalise(1, 3), Normalise(1, 6), {});
    const DemandePont d{.mode = ModePont::Regulateur, .rapport = Rationnel(8, 33)};  // 0,8 V to 3,3 V
    for (auto _ : state)
        benchmark::DoNotOptimize(MeilleurPont(pieces, d));
}
BENCHMARK(BM_PontE96)->Unit(benchmark::kMillisecond);

}  // namespace
