// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The fuzzer's seeds, replayed in every build: the long texts among them
// (more than 15 digits, just below a power of ten) lie beyond the typed sweep.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Verifications.h"

namespace {

TEST(SemencesFuzz, EverySeedKeepsTheInvariants) {
    const std::filesystem::path dossier = ZELMOT_SEMENCES_FUZZ;
    int lues = 0;
    for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
        std::ifstream f(entree.path(), std::ios::binary);
        const std::vector<unsigned char> octets((std::istreambuf_iterator<char>(f)),
                                                std::istreambuf_iterator<char>());
        ++lues;
        EXPECT_EQ(zelmot::test::EssaieOctets(octets.data(), octets.size()), "") << entree.path().filename();
    }
    EXPECT_GT(lues, 0) << "no seed in " << dossier;
}

}  // namespace
