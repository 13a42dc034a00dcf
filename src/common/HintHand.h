#pragma once

#include "common/SceneTemplate.h"

namespace kiboo {

/// The hand that shows the child where to touch, and moves there without end until the child acts. It names a sprite
/// of the scene, which the scene owns.
class HintHand {
public:
    /// The usual hand: it points down and left.
    static constexpr const char* picture = "Hand.png";
    /// Where the finger of the usual hand is, from the middle of its picture, in its own units.
    static constexpr Vec2 fingertip{-35, -40};
    /// The usual motion, in design units: from the target to 10 left of it and 10 below, and back, 0.5 s each way.
    static constexpr Vec2 usualAway{-10, -10};
    static constexpr Seconds usualEach = 0.5;

    HintHand() = default;
    explicit HintHand(Sprite* sprite) : sprite(sprite) {}

    /// A hidden usual hand at a design point of the scene, moving the usual way from the start: the scene only shows
    /// and hides it.
    static HintHand standing(SceneTemplate& scene, Vec2 point, Scale scale, int z);

    /// Stands at `point` and goes to `away` and back, forever. It is shown or hidden as it was.
    void pointAt(Vec2 point, Vec2 away, Seconds each = usualEach);
    /// The usual motion at a design point of `space`.
    void pointAt(const DesignSpace& space, Vec2 point);
    /// Shows at `point` and goes to `away` and back, forever, showing again on every turn.
    void showAt(Vec2 point, Vec2 away, Seconds each) { showBetween(point, away, point, each); }
    /// Shows at `at`, and then goes to `first` and to `second` in turn, forever, showing again on every turn.
    void showBetween(Vec2 at, Vec2 first, Vec2 second, Seconds each);
    /// It stops and goes.
    void dismiss() { SceneTemplate::dismiss(sprite); }

    Sprite* operator->() const { return sprite; }
    Sprite* get() const { return sprite; }
    bool operator==(const HintHand&) const = default;

private:
    Sprite* sprite = nullptr;
};

}  // namespace kiboo
