/*
 * Keeps a tree of nodes in drawing order and drives it frame by frame. advance() first steps the
 * runs of the whole tree in the order they were started, then updateTree() drops stopped runs and
 * removed children and calls update() from the top down. Removing and stopping only set flags, so
 * a callback never destroys a node or run that is still in use. Drawing composes transforms on the
 * way down.
 */
#include "engine/Node.h"

#include <utility>

namespace kiboo {

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement) {
    child->place = placement;
    child->parent = this;
    insertByZ(std::move(child));
}

void Node::insertByZ(std::unique_ptr<Node> child) {
    // Lands after equals: among z 0, 2, 2, 5 a new 2 goes in before the 5. This relies on
    // `children` being sorted already.
    const auto slot = std::ranges::upper_bound(children, child->place.z, {}, [](auto& node) { return node->place.z; });
    children.insert(slot, std::move(child));
}

void Node::setZ(int z) {
    if (std::exchange(place.z, z) == z || !parent) return;
    const auto slot = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    // Taken out of its slot before the erase, which would otherwise destroy this very node.
    std::unique_ptr<Node> self = std::move(*slot);
    parent->children.erase(slot);
    parent->insertByZ(std::move(self));
}

void Node::removeFromParent() {
    removed = true;
    stopTree();
}

void Node::stopTree() {
    for (const auto& run : runs) run->stopped = true;
    for (const auto& child : children) child->stopTree();
}

Transform Node::toParent() const {
    const Vec2 pivot{place.anchor.x * contentSize.width, place.anchor.y * contentSize.height};
    return Transform::placing(pivot, place.at, place.scale, place.rotation);
}

Transform Node::toWindow() const {
    return parent ? parent->toWindow() * toParent() : toParent();
}

RunHandle Node::start(const Action& action, bool isTimer) {
    // One counter for all nodes, so that advance() can sort runs from different nodes by age.
    static uint64_t started = 0;
    const auto run = std::make_shared<Run>(Run{this, {}, started++, isTimer});
    run->step = action.start(*run);
    runs.push_back(run);
    return RunHandle(run);
}

void Node::stopAllActions() {
    for (const auto& run : runs) run->stopped = run->stopped || !run->isTimer;
}

// A callback may start, stop, add and remove anything, so the turns are listed first and the tree is tidied after.
void Node::advance(Seconds time) {
    std::vector<std::shared_ptr<Run>> turns;
    collectRuns(turns);
    std::ranges::sort(turns, {}, &Run::order);
    for (const auto& run : turns) {
        // The flag is read just before the step, as an earlier turn may have stopped this run. A
        // step returns true when it is done.
        if (!run->stopped && run->step(time)) run->stopped = true;
    }
    updateTree(time);
}

void Node::collectRuns(std::vector<std::shared_ptr<Run>>& all) const {
    all.insert(all.end(), runs.begin(), runs.end());
    for (const auto& child : children) child->collectRuns(all);
}

void Node::updateTree(Seconds time) {
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
    std::erase_if(children, [](const auto& child) { return child->removed; });
    update(time);
    for (const auto& child : children) child->updateTree(time);
}

void Node::inDrawingOrder(const auto& self, const auto& child) const {
    // Children under z 0, then the node itself, then the rest; the sorted list lets one iterator
    // serve both loops.
    auto next = children.begin();
    for (; next != children.end() && (*next)->place.z < 0; ++next) child(**next);
    self();
    for (; next != children.end(); ++next) child(**next);
}

void Node::render(DrawList& list, const Transform& parentToView) const {
    if (isVisible() && !removed) drawWithChildren(list, parentToView * toParent());
}

void Node::drawWithChildren(DrawList& list, const Transform& toView) const {
    inDrawingOrder([&] { draw(list, toView); }, [&](const Node& child) { child.render(list, toView); });
}

void Node::visitVisible(const std::function<void(const Node&)>& visitor) const {
    if (!isVisible() || removed) return;
    inDrawingOrder([&] { visitor(*this); }, [&](const Node& child) { child.visitVisible(visitor); });
}

void Node::drawPicture(DrawList& list, Picture& picture, const Transform& toView) const {
    // Maps x to width - x, so in a box 100 wide, 30 lands on 70 and the picture stays within its
    // box.
    const Transform mirror{{-1, 0}, {0, 1}, {contentSize.width, 0}};
    list.add(picture, place.flipped ? toView * mirror : toView, paint());
}

}  // namespace kiboo
