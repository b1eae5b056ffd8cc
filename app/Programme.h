// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's program, a library the start loads only when it runs the
// window (see main.cpp).
//
// The start carries its own copy of the C++ runtime (linked statically, its
// symbols kept inside it: app/CMakeLists.txt) and the program runs on the
// system's libstdc++: only C types cross from one to the other, and no
// exception comes back.

namespace zelmot::app {

// Runs the program as main() would, `issue` (an Appel) and `detail` being
// the answer to the Activate call the start made before loading it.
using PointEntree = int(int argc, char* argv[], int issue, const char* detail) noexcept;

// From the folder of the executable, built or installed (bin/ and lib/zelmot/).
inline constexpr const char* CheminRelatifProgramme = "../lib/zelmot/libzelmot-programme.so";
inline constexpr const char* NomPointEntree = "ZelmotProgramme";

}  // namespace zelmot::app
