#pragma once

#include <cmath>

#include "support/Play.h"

namespace kiboo {

/// Where a hint hand's finger is, as drawn at `scale` and turned by `turn`: "Hand.png" points down and left,
/// "Hand1.png" up, and the tracing lessons' "TraceHand.png" up and right.
inline Vec2 hintTipOf(const Play& play, const std::string& hand, Degrees turn = 0, double scale = 1) {
    const Vec2 tip = hand == "Hand.png" ? Vec2{-35, -40} : hand == "TraceHand.png" ? Vec2{25, 15} : Vec2{-15, 52};
    const double cosine = std::cos(radians(turn));
    const double sine = std::sin(radians(turn));
    const Vec2 turned{tip.x * cosine + tip.y * sine, -tip.x * sine + tip.y * cosine};
    return play.centreOf(hand) + turned * (scale * play.space().m);
}

}  // namespace kiboo
