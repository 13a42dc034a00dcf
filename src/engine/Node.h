#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Action.h"
#include "engine/DrawList.h"

namespace kiboo {

class Sprite;

/// How a node stands when it is added: `add("Pillow.png", {.at = P(611, 485), .scale = m, .z = 4})`.
struct Placement {
    Vec2 at{};  ///< of the anchor, from the parent's bottom-left corner, in the parent's unscaled units
    Scale scale{};
    int z = 0;              ///< under 0 is behind the parent; equal z draws in the order added
    Vec2 anchor{0.5, 0.5};  ///< as a share of the size
    Degrees rotation = 0;
    int opacity = 255;     ///< does not pass to children
    Color color{};         ///< a tint; does not pass to children
    bool flipped = false;  ///< mirrors the picture within its box, and leaves children alone
    bool hidden = false;   ///< passes to children
};

/// Names one run of an action or timer, to stop it alone. It may outlive the run.
class RunHandle {
public:
    RunHandle() = default;
    explicit RunHandle(std::weak_ptr<Run> run) : run(std::move(run)) {}

    void stop() const {
        if (const auto living = run.lock()) living->stopped = true;
    }

private:
    std::weak_ptr<Run> run;
};

/// A member of the scene graph. It owns its children, so a scene keeps plain pointers to its sprites.
class Node {
public:
    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Makes a child: a sprite of a picture file, or another kind of node from its `Source`.
    template <class T = Sprite>
    T* add(const typename T::Source& source, const Placement& placement = {}) {
        return addChild(std::make_unique<T>(source), placement);
    }
    template <class T>
    T* addChild(std::unique_ptr<T> child, const Placement& placement = {}) {
        T* added = child.get();
        adopt(std::move(child), placement);
        return added;
    }
    /// It stops and vanishes at once, and is destroyed when the frame ends.
    void removeFromParent();

    Vec2 position() const { return place.at; }
    Scale scale() const { return place.scale; }
    Degrees rotation() const { return place.rotation; }
    int opacity() const { return place.opacity; }
    Color color() const { return place.color; }
    bool isVisible() const { return !place.hidden; }
    Size size() const { return contentSize; }

    void setPosition(Vec2 position) { place.at = position; }
    void setScale(Scale scale) { place.scale = scale; }
    void setAnchor(Vec2 anchor) { place.anchor = anchor; }
    void setRotation(Degrees rotation) { place.rotation = rotation; }
    void setOpacity(int opacity) { place.opacity = std::clamp(opacity, 0, 255); }
    void setColor(Color color) { place.color = color; }
    void setFlipped(bool flipped) { place.flipped = flipped; }
    void setVisible(bool visible) { place.hidden = !visible; }
    /// A new z puts it over the siblings that already have that z.
    void setZ(int z);

    Transform toParent() const;
    Transform toWindow() const;
    /// The upright box round the scaled, turned picture, in the parent's space, whether it shows or not.
    Rect boundingBox() const { return toParent()(Rect::of(contentSize)); }
    /// Whether the bounding box holds a point of the parent's space.
    bool contains(Vec2 point) const { return boundingBox().contains(point); }
    bool meets(const Node& sibling) const { return boundingBox().intersects(sibling.boundingBox()); }
    Vec2 fromWindow(Vec2 point) const { return toWindow().unmap(point); }

    /// Runs the steps in sequence, beside whatever else the node is running, from the next update on.
    template <class... Steps>
    RunHandle run(Steps... steps) {
        return start(sequence(std::move(steps)...), false);
    }
    /// Leaves scheduled callbacks, and the children's actions, alone.
    void stopAllActions();
    RunHandle schedule(Seconds interval, Action callback) {
        return start(forever(wait(interval), std::move(callback)), true);
    }
    RunHandle scheduleOnce(Seconds delay, Action callback) {
        return start(sequence(wait(delay), std::move(callback)), true);
    }

    /// Gives one frame's time to this node and all below it.
    void advance(Seconds time);
    /// Draws it with its children.
    void render(DrawList& list, const Transform& parentToView = {}) const;
    /// Calls `visitor` for each node that is not hidden, in drawing order.
    void visitVisible(const std::function<void(const Node&)>& visitor) const;

protected:
    void setSize(Size size) { contentSize = size; }
    Paint paint() const { return {place.color, static_cast<uint8_t>(place.opacity)}; }
    /// Draws a picture that fills the node's box, with its tint, opacity and flip.
    void drawPicture(DrawList& list, Picture& picture, const Transform& toView) const;

    virtual void update(Seconds /*time*/) {}
    virtual void draw(DrawList& /*list*/, const Transform& /*toView*/) const {}
    virtual void drawWithChildren(DrawList& list, const Transform& toView) const;

private:
    void adopt(std::unique_ptr<Node> child, const Placement& placement);
    void insertByZ(std::unique_ptr<Node> child);
    RunHandle start(const Action& action, bool isTimer);
    void stopTree();
    void collectRuns(std::vector<std::shared_ptr<Run>>& all) const;
    void updateTree(Seconds time);
    void inDrawingOrder(const auto& self, const auto& child) const;

    Placement place;
    Size contentSize;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;  ///< in drawing order
    std::vector<std::shared_ptr<Run>> runs;
    bool removed = false;
};

inline void showAll(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) node->setVisible(true);
}

inline void hideAll(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) node->setVisible(false);
}

}  // namespace kiboo
