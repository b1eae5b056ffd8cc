// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line's networks of parts and dividers (Combinaisons.h):
// --combiner VALEUR, --pont RAPPORT|VE:VS, --regulateur VREF:VS and
// --series VALEUR, with their settings. Its own options, read here, so that
// the rest of the command line is untouched; same conventions: stdout the
// answer alone, remarks and errors on stderr, exit 0, 1 or 2.
//
// One line per result, fields separated by a tab (a script cuts them, a
// terminal aligns them):
//   --combiner   parts  network  value  error  tolerance range
//                2	18 kΩ ‖ 18 kΩ	9 kΩ	0 %	8,1 kΩ à 9,9 kΩ
//   --pont, --regulateur   upper  lower  output  error  tolerance range
//                720 Ω	240 Ω	5 V	0 %	4,58333 V à 5,45455 V
//   --series     series  part  error
// Values that are rounded (six significant digits) start with "≈"; errors
// are signed ("-1,22 %", "+0,833 %"), three significant digits.
#include <optional>
#include <span>
#include <string_view>

#include "LigneDeCommande.h"

namespace zelmot::app {

// The answer when the arguments name one of the commands above; nothing
// otherwise.
std::optional<Reponse> RepondCombinaison(std::span<const char* const> arguments);

// Their lines in --aide.
inline constexpr std::string_view AideCombinaison =
    "  --combiner VALEUR    le meilleur réseau série-parallèle de 1 à 4 pièces : 9k\n"
    "  --pont RAPPORT       le meilleur pont diviseur : 0,25, ou VE:VS (12:3,3)\n"
    "  --regulateur VREF:VS le pont d'un régulateur, VS = VREF (1 + haut/bas) : 1,25:5\n"
    "  --series VALEUR      la valeur la plus proche dans chaque série, E3 à E192\n"
    "    --serie E3..E192   la série des pièces (E24 par défaut)\n"
    "    --plage MIN:MAX    les valeurs prises dans la série (1:10M par défaut)\n"
    "    --stock FICHIER    les pièces d'un fichier, une valeur par ligne (4K7, 103, 68C,\n"
    "                       couleurs), suivie ou non d'un nombre de pièces : 4K7 x3\n"
    "    --stock-liste L    les mêmes séparées par des points-virgules : « 4K7;10k x2 »\n"
    "    --exclure L        valeurs à écarter, séparées par des points-virgules\n"
    "    --tolerance T      tolérance des pièces (par défaut celle de la série, ou du\n"
    "                       marquage, sinon 5 %)\n"
    "    --pieces N         au plus N pièces, de 1 à 4 (4 par défaut)\n"
    "    --total MIN:MAX    bornes de la résistance totale d'un pont : 1k:100k\n"
    "    --courant MIN:MAX  bornes de son courant, avec des tensions : 4mA:6mA\n"
    "    --jambe-double     une jambe du pont peut compter 2 pièces\n"
    "                       Une ligne par résultat, champs séparés par des tabulations.\n"
    "                       Code de retour 1 : aucun pont dans ces bornes.\n";

}  // namespace zelmot::app
