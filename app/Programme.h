#pragma once
// The window's program, a library the start loads only when it runs the
// window (see main.cpp).
#include "AppelActivation.h"

namespace zelmot::app {

// Runs the program as main() would, `reponse` being the answer to the
// Activate call the start made before loading it.
using PointEntree = int(int argc, char* argv[], const ReponseAppel& reponse);

// From the folder of the executable, built or installed (bin/ and lib/zelmot/).
inline constexpr const char* CheminRelatifProgramme = "../lib/zelmot/libzelmot-programme.so";
inline constexpr const char* NomPointEntree = "ZelmotProgramme";

}  // namespace zelmot::app
