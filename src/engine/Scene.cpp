/*
 * Passes queued events to a layer's handlers, and names a scene after the class of its content.
 * Every landing goes to onTouchBegan, but moves and lifts count only for the finger in
 * `gestureFinger`. answer() is the one gate for touches being switched off.
 */
#include "engine/Scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace kiboo {

void Layer::receive(const InputQueue::Event& event) {
    using enum InputQueue::Kind;
    if (event.kind == KeyReleased) {
        onKeyReleased(event.keyCode);
        return;
    }
    if (event.kind == Began) {
        for (const Touch& touch : event.touches) answer(touch, &Layer::onTouchBegan);
        return;
    }
    if (!gestureFinger) return;
    const auto gesture = std::ranges::find(event.touches, *gestureFinger, &Touch::finger);
    if (gesture == event.touches.end()) return;
    // The gesture ends with its finger's lift even while touches are off, so that it never outlives the finger.
    if (event.kind == Ended) gestureFinger.reset();
    answer(*gesture, event.kind == Moved ? &Layer::onGestureMoved : &Layer::onGestureEnded);
}

void Layer::answer(const Touch& touch, void (Layer::*handler)(const Touch&)) {
    if (!touchEnabled) return;
    // Set only while the handler runs.
    answering = touch.finger;
    (this->*handler)(touch);
    answering.reset();
}

std::string Scene::name() const {
    const std::unique_ptr<char, decltype(&std::free)> qualified(
        abi::__cxa_demangle(typeid(*content).name(), nullptr, nullptr, nullptr), std::free);
    // "kiboo::MainMenu" gives "MainMenu". Without a colon, rfind's npos plus 1 wraps to 0 and the
    // whole name stays.
    const std::string_view name = qualified.get();
    return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace kiboo
