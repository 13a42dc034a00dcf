#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "common/HintHand.h"
#include "support/Play.h"

namespace kiboo {

/// Each hint hand's fingertip, from the middle of its picture, in its own units: "Hand.png" points down and left,
/// "Hand1.png" up, "TraceHand.png" up and right, "Indication_Hand.png" up and left.
inline constexpr std::array<std::pair<std::string_view, Vec2>, 4> hintTips{{{HintHand::picture, HintHand::fingertip},
                                                                            {"Hand1.png", {-15, 52}},
                                                                            {"TraceHand.png", {25, 15}},
                                                                            {"Indication_Hand.png", {-47.5, 35}}}};

/// Where a hint hand's finger is, as drawn at `scale` and turned by `turn`.
inline Vec2 hintTipOf(const Play& play, const std::string& hand, Degrees turn = 0, double scale = 1) {
    const auto* const named =
        std::ranges::find(hintTips, std::string_view(hand), &decltype(hintTips)::value_type::first);
    if (named == hintTips.end()) throw std::invalid_argument(hand + " is no hint hand");
    const Vec2 tip = named->second;
    const double cosine = std::cos(radians(turn));
    const double sine = std::sin(radians(turn));
    const Vec2 turned{tip.x * cosine + tip.y * sine, -tip.x * sine + tip.y * cosine};
    return play.centreOf(hand) + turned * (scale * play.space().m);
}

/// A hint hand in sight, and the window point that its finger touches, however it is scaled and turned.
struct ShownHand {
    std::string picture;
    Vec2 tip;
};

/// The hint hands that show in the window, in drawing order.
inline std::vector<ShownHand> shownHands(const Play& play) {
    std::vector<ShownHand> hands;
    for (const Play::Seen& seen : play.dump()) {
        const auto* kind = std::ranges::find(hintTips, seen.what, [](const auto& hand) { return hand.first; });
        if (kind == hintTips.end() || seen.opacity == 0 || !seen.box.intersects(Rect::of(play.window))) continue;
        // The node's own units have their origin at its bottom left; the picture's middle is at the box's.
        const Vec2 middle = seen.toWindow.unmap(seen.box.centre());
        hands.push_back({seen.what, seen.toWindow(middle + kind->second)});
    }
    return hands;
}

}  // namespace kiboo
