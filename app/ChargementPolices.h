// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Loads the font configuration on another core while the program starts.
//
// At the window's first font, fontconfig reads its configuration (some
// sixty XML files on Debian) and its caches: 27.7 M of the 92.6 M
// instructions to the first frame, in line with everything else. Its
// loading is safe from any thread and done once per process, so begun as
// soon as the program knows it will open a window, it runs while Qt
// connects to the display, and Qt finds it done.
#include <thread>

namespace zelmot::app {

class ChargementPolices {
public:
    ChargementPolices();
    ~ChargementPolices();  // waits for the loading
    ChargementPolices(const ChargementPolices&) = delete;
    ChargementPolices& operator=(const ChargementPolices&) = delete;

    // Before the first font: Qt would otherwise load a second configuration
    // beside the one still loading.
    void Attend();

private:
    std::thread fil_;
};

}  // namespace zelmot::app
