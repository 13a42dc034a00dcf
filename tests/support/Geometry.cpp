/*
 * Prints sizes, points and colours in short readable forms, and compares colours channel by
 * channel.
 */
#include "support/Geometry.h"

#include <cstdlib>

namespace kiboo {

std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.width << 'x' << size.height;
}

std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, Color color) {
    // The unary plus makes each channel an int, as a byte-sized one would print as a character.
    return out << "rgb(" << +color.red << ", " << +color.green << ", " << +color.blue << ')';
}

bool isNear(Color seen, Color expected, int slack) {
    return std::abs(seen.red - expected.red) <= slack && std::abs(seen.green - expected.green) <= slack &&
           std::abs(seen.blue - expected.blue) <= slack;
}

}  // namespace kiboo
