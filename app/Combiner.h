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

#include "LigneDeCommande.h"

namespace zelmot::app {

// The answer when the arguments name one of the commands above; nothing
// otherwise.
std::optional<Reponse> RepondCombinaison(std::span<const char* const> arguments);

}  // namespace zelmot::app
