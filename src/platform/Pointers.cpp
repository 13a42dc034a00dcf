/*
 * Turns SDL's finger, mouse and key events into calls on an `InputQueue`. Positions are measured
 * from the window's bottom left, so SDL's downward y is flipped on the way, for fingers and mouse
 * alike.
 */
#include "platform/Pointers.h"

namespace kiboo {
namespace {

// The mouse goes down, moves and goes up under this one id, so the queue can follow it like a
// finger.
constexpr int64_t mouseFinger = -1;

void translateFinger(const SDL_TouchFingerEvent& finger, Size window, InputQueue& input) {
    // A laptop's touch pad has fingers too, but they move the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    const bool isPad = device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    if (isPad || finger.touchId == SDL_MOUSE_TOUCHID) return;

    // SDL gives fingers as shares of the window: in one of 800 by 600, (0.25, 0.25) becomes (200,
    // 450).
    const Vec2 point{finger.x * window.width, (1 - finger.y) * window.height};
    if (finger.type == SDL_FINGERDOWN) input.down(finger.fingerId, point);
    if (finger.type == SDL_FINGERMOTION) input.move(finger.fingerId, point);
    if (finger.type == SDL_FINGERUP) input.up(finger.fingerId, point);
}

}  // namespace

void translateInput(const SDL_Event& event, Size window, InputQueue& input) {
    const auto pointOf = [&](const auto& mouse) { return Vec2{mouse.x, window.height - static_cast<float>(mouse.y)}; };
    const auto isRealClick = [&] {
        return event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT;
    };
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: translateFinger(event.tfinger, window, input); break;
        case SDL_MOUSEBUTTONDOWN:
            if (isRealClick()) input.down(mouseFinger, pointOf(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (isRealClick()) input.up(mouseFinger, pointOf(event.button));
            break;
        case SDL_MOUSEMOTION:
            // Motion passes on whether or not a button is held.
            if (event.motion.which != SDL_TOUCH_MOUSEID) input.move(mouseFinger, pointOf(event.motion));
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.keyReleased(backKey);
            break;
        case SDL_WINDOWEVENT:
            // The release of a finger or button may never arrive once the focus is gone.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.cancelTouches();
            break;
        default: break;
    }
}

}  // namespace kiboo
