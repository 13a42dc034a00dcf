#pragma once

// What the tests of every story scene share: the step it awaits, its back button, and the child's moves through it.

#include <functional>

#include "engine/Director.h"
#include "story/StoryScene.h"
#include "support/Play.h"

namespace kiboo {

/// The story scene on screen.
inline StoryScene& running() {
    return dynamic_cast<StoryScene&>(director().runningScene()->layer());
}

/// Waits until the story scene on screen, with no change of scene under way, awaits the step.
inline void awaitStep(Play& play, int step, Seconds limit = 12) {
    play.waitUntil([&] { return !director().isChangingScene() && running().step == step; },
                   "step " + std::to_string(step), limit);
}

/// The back button, the same on every window.
inline Vec2 backOf(const Play& play) {
    return play.space().raw(45, 595);
}

/// One thing the child does, once the scene awaits it.
using Move = std::function<void(Play&)>;
using Moves = std::vector<Move>;

inline void playAll(Play& play, const Moves& moves) {
    for (const Move& move : moves) move(play);
}

/// Plays the first moves of a scene, up to the one that a test tries.
inline void reach(Play& play, const Moves& moves, size_t done) {
    for (size_t move = 0; move < done; ++move) moves.at(move)(play);
}

}  // namespace kiboo
