#pragma once

// How the tests print and compare the engine's points, sizes and colours.

#include <gmock/gmock.h>

#include <ostream>

#include "engine/Geometry.h"

namespace kiboo {

std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Color color);

/// Whether each of the colour's channels is within `slack` of the expected one's.
bool isNear(Color seen, Color expected, int slack);

MATCHER_P2(IsNear, point, distance, "") {
    return (arg - point).length() <= distance;
}

}  // namespace kiboo
