// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as a marking, a typed value and colour words. Whatever
// reads must write back: a value read in a form is written in that form
// (and in RKM) and read again to the same value. A broken invariant aborts,
// which libFuzzer reports as a crash with its input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "Marquages.h"

namespace {

using namespace zelmot::marquages;

[[noreturn]] void Echec(std::string_view texte, const std::string& quoi) {
    std::fprintf(stderr, "« %.*s »: %s\n", static_cast<int>(texte.size()), texte.data(), quoi.c_str());
    std::abort();
}

// Writes l's value in the form f and reads the result again.
void Revient(std::string_view texte, const Lecture& l, Forme f) {
    Demande d;
    d.ohms = l.ohms;
    d.forme = f;
    d.nbBandes = l.nbBandes == 0 || l.nbBandes == 1 ? 4 : l.nbBandes;
    if (f == Forme::Couleurs) {
        d.tolerance = l.tolerance;
        d.coefficient = l.coefficient;
    }
    const auto e = Ecrit(d);
    if (!e) {
        if (f == Forme::Rkm) Echec(texte, "RKM refused " + TexteOhms(l.ohms) + ": " + e.erreur().fait);
        return;  // the form may not carry it; that it says why is enough
    }
    // Colours read as words, SMD and EIA-96 codes as markings, RKM as text.
    std::optional<Exact> relu;
    if (f == Forme::Couleurs) {
        if (const auto c = LitCouleurs(e->couleurs)) relu = c->ohms;
    } else if (f == Forme::Rkm || f == Forme::Rkm4) {
        if (const auto v = LitValeur(e->texte)) relu = v->ohms;
    } else if (const auto m = LitMarquage(e->texte)) {
        relu = m->front().ohms;
    }
    if (relu != l.ohms) Echec(texte, "written as " + e->texte + ", read back otherwise");
}

void Verifie(std::string_view texte, const Lecture& l) {
    if (TexteLecture(l).empty()) Echec(texte, "empty text");
    Revient(texte, l, Forme::Rkm);
    switch (l.forme) {
        case Forme::Couleurs:
        case Forme::Cms3:
        case Forme::Cms4:
        case Forme::Eia96:
            Revient(texte, l, l.forme);
            break;
        case Forme::Rkm:
        case Forme::Rkm4:
        case Forme::Pont:
        case Forme::Decimale:
            Revient(texte, l, Forme::Rkm4);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(data), taille);
    if (const auto r = LitMarquage(texte)) {
        if (r->empty() || r->size() > 2) Echec(texte, "not one or two readings");
        for (const Lecture& l : *r)
            Verifie(texte, l);
    } else if (r.erreur().empty()) {
        Echec(texte, "an error without a message");
    }
    if (const auto v = LitValeur(texte)) Verifie(texte, *v);
    if (const auto c = LitCouleurs(MotsCouleurs(texte))) Verifie(texte, *c);
    return 0;
}
