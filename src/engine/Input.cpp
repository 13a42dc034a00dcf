/*
 * Turns finger and key reports into an ordered list of events for the frame to take. move() just
 * notes the latest place; queueMoves() turns the travel into a single Moved event for the fingers
 * concerned, and runs before a Began, Ended or KeyReleased is queued, so that earlier travel comes
 * out ahead of it. take() hands the list over and leaves it empty.
 */
#include "engine/Input.h"

#include <utility>

namespace kiboo {

void InputQueue::down(int64_t finger, Vec2 location) {
    // Landing twice means that its lift was lost.
    if (const auto held = std::ranges::find(fingers, finger, &Finger::id); held != fingers.end()) {
        up(finger, held->latest);
    }
    queueMoves();
    fingers.push_back({finger, location, location});
    events.push_back({Kind::Began, {{finger, location, location}}});
}

void InputQueue::move(int64_t finger, Vec2 location) {
    if (const auto held = std::ranges::find(fingers, finger, &Finger::id); held != fingers.end()) {
        held->latest = location;
    }
}

void InputQueue::up(int64_t finger, Vec2 location) {
    const auto held = std::ranges::find(fingers, finger, &Finger::id);
    if (held == fingers.end()) return;
    queueMoves();
    events.push_back({Kind::Ended, {{finger, location, held->told}}});
    fingers.erase(held);
}

void InputQueue::cancelTouches() {
    while (!fingers.empty()) up(fingers.front().id, fingers.front().latest);
}

void InputQueue::keyReleased(int keyCode) {
    queueMoves();
    events.push_back({Kind::KeyReleased, {}, keyCode});
}

void InputQueue::queueMoves() {
    std::vector<Touch> moved;
    for (Finger& finger : fingers) {
        // Travel counts from `told`, so slow moves add up: from x 10, a finger at 10.8 waits, and
        // at 11.5 goes out with 10 as its previous place.
        if (finger.movedThisFrame || (finger.latest - finger.told).length() <= 1) continue;
        moved.push_back({finger.id, finger.latest, std::exchange(finger.told, finger.latest)});
        finger.movedThisFrame = true;
    }
    if (!moved.empty()) events.push_back({Kind::Moved, std::move(moved)});
}

std::vector<InputQueue::Event> InputQueue::take() {
    queueMoves();
    // Cleared after the last moves are queued; any earlier, and a finger could move twice in one
    // frame.
    for (Finger& finger : fingers) finger.movedThisFrame = false;
    return std::exchange(events, {});
}

}  // namespace kiboo
