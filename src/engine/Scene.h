#pragma once

#include "engine/Input.h"
#include "engine/Node.h"

namespace kiboo {

/// A node that fills the window and listens for touches and keys. Its coordinates are window pixels.
class Layer : public Node {
public:
    void receive(const InputQueue::Event& event);

protected:
    /// While it is off none of the three touch handlers runs; keys still arrive.
    void setTouchEnabled(bool enabled) { touchEnabled = enabled; }

    virtual void onTouchesBegan(Touches /*touches*/) {}
    virtual void onTouchesMoved(Touches /*touches*/) {}
    virtual void onTouchesEnded(Touches /*touches*/) {}
    virtual void onKeyReleased(int /*keyCode*/) {}

private:
    bool touchEnabled = true;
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
