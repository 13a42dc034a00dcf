#pragma once

#include <optional>

#include "engine/Input.h"
#include "engine/Node.h"

namespace kiboo {

/// A node that fills the window and listens for touches and keys. Its coordinates are window pixels.
///
/// Every finger's landing is heard. A gesture (a drag, a stroke, a rub) belongs to the finger whose landing the layer
/// answered with `holdGesture`: its moves and its lift are the only ones heard, so that a thumb resting on the screen,
/// or a second finger, neither steers nor ends it.
class Layer : public Node {
public:
    void receive(const InputQueue::Event& event);

protected:
    /// While it is off no touch handler runs, and a landing takes no gesture; keys still arrive.
    void setTouchEnabled(bool enabled) { touchEnabled = enabled; }

    /// The finger being answered now owns the gesture, from another finger too, until it lifts or `endGesture`.
    void holdGesture() { gestureFinger = answering; }
    /// Its later moves and its lift are no longer heard.
    void endGesture() { gestureFinger.reset(); }
    bool holdsGesture() const { return gestureFinger.has_value(); }

    /// A finger lands.
    virtual void onTouchBegan(const Touch& /*touch*/) {}
    /// The finger of the gesture moves, or lifts; the gesture has ended when `onGestureEnded` runs.
    virtual void onGestureMoved(const Touch& /*touch*/) {}
    virtual void onGestureEnded(const Touch& /*touch*/) {}
    virtual void onKeyReleased(int /*keyCode*/) {}

private:
    /// Runs the handler, unless touches are off, with the touch's finger as the one being answered.
    void answer(const Touch& touch, void (Layer::*handler)(const Touch&));

    bool touchEnabled = true;
    std::optional<int64_t> answering;      ///< the finger of the touch whose handler runs
    std::optional<int64_t> gestureFinger;  ///< the finger whose moves and lift are heard
};

/// The root of one screen's nodes.
class Scene : public Node {
public:
    explicit Scene(std::unique_ptr<Layer> layer) : content(addChild(std::move(layer))) {}

    Layer& layer() const { return *content; }
    /// The layer's class.
    std::string name() const;

private:
    Layer* content;
};

}  // namespace kiboo
