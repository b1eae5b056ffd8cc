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
