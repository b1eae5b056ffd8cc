// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole typed-text sweep: every text of 1 to 5 characters over the
// typing alphabet, for one band count and unit per run, each checked as the
// proof tests check them (ctest -L long runs the same sweep as a test). A
// broken invariant marks the run as an error.
#include <benchmark/benchmark.h>

#include <string>

#include "Verifications.h"

using namespace zelmot;
using namespace zelmot::test;

namespace {

void BM_BalayageSaisie(benchmark::State& state) {
    const int nb = static_cast<int>(state.range(0));
    const int unite = static_cast<int>(state.range(1));
    long textes = 0;
    long echecs = 0;
    std::string premier;
    for (auto _ : state) {
        PanneauPret pret(nb);
        Panneau& p = pret.panneau;
        VueEnregistreuse& vue = pret.vue;
        textes = 0;
        PourTousLesTextes(5, [&](const std::string& texte) {
            ++textes;
            Saisit(p, vue, texte, unite);
            const std::string erreur = VerifieSaisie(p, vue, texte, unite);
            if (!erreur.empty() && echecs++ == 0) premier = '"' + texte + "\": " + erreur;
        });
    }
    state.counters["textes"] = static_cast<double>(textes);
    state.counters["par_texte"] =
        benchmark::Counter(static_cast<double>(textes),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (echecs > 0)
        state.SkipWithError((std::to_string(echecs) + " texts break an invariant, first " + premier).c_str());
}
BENCHMARK(BM_BalayageSaisie)
    ->ArgsProduct({{4, 5, 6}, {0, 1, 2}})
    ->ArgNames({"bandes", "unite"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
