// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a target and a stock: the first line is the target
// as typed, the others the stock file. When both read, the networks of up
// to 3 parts must keep their promises: each line strictly better than the
// one before, its value and error exact, no value used beyond its count.
// A broken promise aborts, which libFuzzer reports with its input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "Combinaisons.h"

using namespace zelmot;
using namespace zelmot::combinaisons;

namespace {

void Echec(const char* promesse) {
    std::fprintf(stderr, "promesse rompue : %s\n", promesse);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(data), taille);
    std::vector<std::string_view> lignes;
    for (std::size_t debut = 0; debut <= texte.size();) {
        const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    const auto cible = marquages::LitValeur(lignes.front());
    const auto pieces = PiecesDeStock(std::span(lignes).subspan(1), {});
    if (!cible || !pieces || cible->ohms.mantisse == 0) return 0;
    const Rationnel t = RationnelDe(cible->ohms);
    const auto solutions = Combine(*pieces, t, 3);
    if (solutions.empty()) Echec("aucune ligne");
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        const Solution& s = solutions[i];
        if (Valeur(s.reseau, *pieces) != s.valeur) Echec("valeur");
        if (s.ecart != (s.valeur - t) / t) Echec("écart");
        if (!Faisable(s.reseau, *pieces)) Echec("stock");
        if (i > 0 && abs(s.ecart) >= abs(solutions[i - 1].ecart)) Echec("pas mieux que moins de pièces");
        if (i > 0 && NombrePieces(s.reseau.forme) <= NombrePieces(solutions[i - 1].reseau.forme))
            Echec("ordre");
    }
    return 0;
}
