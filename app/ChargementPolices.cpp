// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChargementPolices.h"

#include <fontconfig/fontconfig.h>

namespace zelmot::app {

ChargementPolices::ChargementPolices() : fil_([] { FcInit(); }) {}

ChargementPolices::~ChargementPolices() {
    Attend();
}

void ChargementPolices::Attend() {
    if (fil_.joinable()) fil_.join();
}

}  // namespace zelmot::app
