#pragma once
// The units a value is shown in (ohm, kilo-ohm, mega-ohm) and the choice of
// one for a value. Below everything that names a value: the panel, its
// conversions and summary line, and the standard-value series.
#include "Etendu.h"

namespace zelmot {

// In the order of the unit selector's items.
inline constexpr const char* NomsUnites[] = {"Ohm", "KiloOhm", "MegaOhm"};

// The display unit chosen for a value (0 ohm, 1 kilo-ohm, 2 mega-ohm).
struct UniteAffichage {
    Etendu valeur = 0;
    int index = 0;
    const char* nom = NomsUnites[0];
};
UniteAffichage ChoisitUnite(Etendu v);

}  // namespace zelmot
