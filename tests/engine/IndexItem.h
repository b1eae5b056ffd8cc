// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The engine tests name a selector's item by its text, as the user sees it.
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "Couleurs.h"

namespace zelmot::test {

// The index of `item` in the list of `s`; a failure, and 0, when it has none.
inline int IndexDe(Selecteur s, std::string_view item) {
    const auto items = ItemsSelecteur(s);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) return static_cast<int>(i);
    ADD_FAILURE() << "no item " << item;
    return 0;
}

}  // namespace zelmot::test
