#pragma once

// The timed actions. Each starts from the state that its node has when its turn comes.

#include <string>

#include "engine/Action.h"

namespace kiboo {

Action show();
Action hide();
Action removeSelf();

Action moveTo(Seconds duration, Vec2 target);
Action moveBy(Seconds duration, Vec2 distance);
inline Action placeAt(Vec2 target) {
    return moveTo(0, target);
}
/// Along `jumps` arcs of the given height.
Action jumpTo(Seconds duration, Vec2 target, double height, int jumps = 1);

Action scaleTo(Seconds duration, Scale target);
/// The shorter way round.
Action rotateTo(Seconds duration, Degrees target);
Action rotateBy(Seconds duration, Degrees turn);

Action fadeTo(Seconds duration, int opacity);
inline Action fadeIn(Seconds duration) {
    return fadeTo(duration, 255);
}
inline Action fadeOut(Seconds duration) {
    return fadeTo(duration, 0);
}

/// Shows each picture in turn on a sprite, and stays on the last.
Action animate(Seconds perFrame, const std::vector<std::string>& files);

}  // namespace kiboo
