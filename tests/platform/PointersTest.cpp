/*
 * Feeds hand-built SDL event sequences through translateInput and checks that each comes out of
 * the queue as a single tap. The builders fill one event each, the table strings them into
 * gestures, and the test plays every gesture into an InputQueue of its own, so no finger left over
 * from one can affect the next.
 */
#include "platform/Pointers.h"
#include "platform/Sdl.h"
#include "support/Play.h"

namespace kiboo {
namespace {

constexpr Size window{1136, 640};
constexpr SDL_TouchID touchScreen = 7;

// The events of one finger or button, and those that SDL makes up from them, in the order that SDL sends them.
SDL_Event finger(Uint32 type, SDL_TouchID device, float x, float y) {
    // SDL_Event is a union whose members all begin with the type, so setting it through tfinger
    // also sets event.type.
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = device;
    // SDL gives finger positions as shares of the window, from the top left: 0.25 of 1136 is 284
    // and 0.25 of 640 is 160, the same point as the mouse events name in pixels.
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event button(Uint32 type, Uint32 mouse, int x, int y) {
    SDL_Event event{};
    event.button.type = type;
    event.button.which = mouse;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event motion(Uint32 mouse, int x, int y) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.which = mouse;
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

struct Gesture {
    const char* name;
    std::vector<SDL_Event> events;
};

// A tap at (284, 480) from the bottom left, by each way in.
const std::array<Gesture, 4> gestures{{
    {"a touch, which SDL also tells as the mouse",
     {finger(SDL_FINGERDOWN, touchScreen, 0.25F, 0.25F), motion(SDL_TOUCH_MOUSEID, 284, 160),
      button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 284, 160), finger(SDL_FINGERUP, touchScreen, 0.25F, 0.25F),
      button(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 284, 160)}},
    {"a click, which SDL also tells as a touch",
     {motion(0, 284, 160), button(SDL_MOUSEBUTTONDOWN, 0, 284, 160),
      finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0.25F, 0.25F), button(SDL_MOUSEBUTTONUP, 0, 284, 160),
      finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0.25F, 0.25F)}},
    {"a touch alone",
     {finger(SDL_FINGERDOWN, touchScreen, 0.25F, 0.25F), finger(SDL_FINGERUP, touchScreen, 0.25F, 0.25F)}},
    {"a click alone", {button(SDL_MOUSEBUTTONDOWN, 0, 284, 160), button(SDL_MOUSEBUTTONUP, 0, 284, 160)}},
}};

void expectOneTap(const std::vector<InputQueue::Event>& events) {
    // Stops here on a wrong count, before the indexing below; it leaves only this function, so the
    // remaining gestures are still tried.
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].kind, InputQueue::Kind::Began);
    EXPECT_EQ(events[1].kind, InputQueue::Kind::Ended);
    for (const auto& event : events) {
        ASSERT_EQ(event.touches.size(), 1U);
        // SDL counts y down from the top and the queue counts it up from the bottom, so 160
        // becomes 640 - 160 = 480.
        EXPECT_THAT(event.touches[0].location, IsNear(Vec2{284, 480}, 0.01));
    }
}

TEST(Pointers, GiveOneFingerForATouchOrAClickHoweverSDLRepeatsIt) {
    const SdlSubsystem video(SDL_INIT_VIDEO, "no video", "dummy");  // which knows the touch devices
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        InputQueue input;
        for (const SDL_Event& event : gesture.events) translateInput(event, window, input);
        expectOneTap(input.take());
    }
}

}  // namespace
}  // namespace kiboo
