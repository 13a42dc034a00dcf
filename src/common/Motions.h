#pragma once

// The endless little motions that many sprites share.

#include "engine/Actions.h"

namespace kiboo {

/// To the first point and on to the second, as a hint hand does.
inline Action bob(Vec2 first, Vec2 second, Seconds each = 0.5) {
    return forever(moveTo(each, first), moveTo(each, second));
}

inline Action sway(Degrees first, Degrees second, Seconds each) {
    return forever(rotateTo(each, first), rotateTo(each, second));
}

inline Action pulse(Scale first, Scale second, Seconds each) {
    return forever(scaleTo(each, first), scaleTo(each, second));
}

/// Eyes that stay open for so many frames of 0.2 s, and shut for one.
inline Action blink(const std::string& open, int openFrames, const std::string& shut) {
    std::vector<std::string> frames(openFrames, open);
    frames.push_back(shut);
    return forever(animate(0.2, frames));
}

}  // namespace kiboo
