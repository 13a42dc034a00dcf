#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "engine/Geometry.h"

namespace kiboo {

/// The key code of the device's back key, and of Escape.
inline constexpr int backKey = 6;

struct Touch {
    int64_t finger = 0;
    Vec2 location;  ///< window pixels
    Vec2 previous;  ///< where the last event of this finger had it
};

/// The touches of one event, never none; the finger that landed first comes first.
using Touches = std::span<const Touch>;

/// Gathers input between frames. A finger's moves come out at most once a frame, and only after more than a pixel of
/// travel, so that a mouse rubs and paints as a finger does.
class InputQueue {
public:
    enum class Kind : uint8_t { Began, Moved, Ended, KeyReleased };
    struct Event {
        Kind kind;
        std::vector<Touch> touches;
        int keyCode = 0;
    };

    void down(int64_t finger, Vec2 location);
    void move(int64_t finger, Vec2 location);
    void up(int64_t finger, Vec2 location);
    /// Ends every touch where it is.
    void cancelTouches();
    void keyReleased(int keyCode);

    /// This frame's events, in order.
    std::vector<Event> take();

private:
    struct Finger {
        int64_t id;
        Vec2 told;    ///< where the game last heard of it
        Vec2 latest;  ///< where it is
        bool movedThisFrame = false;
    };

    void queueMoves();

    std::vector<Finger> fingers;
    std::vector<Event> events;
};

}  // namespace kiboo
