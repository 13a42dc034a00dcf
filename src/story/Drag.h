#pragma once

#include "story/StoryScene.h"

namespace kiboo {

/// A thing that the child carries onto the baby: where it rests, how it is lifted and where it goes. Points are design
/// points, scales are times m.
struct DragItem {
    int code;         ///< `dragItem` while it is carried
    int awaitedStep;  ///< the pick answers in this step alone
    Vec2 home;
    int homeZ;
    double homeScale;
    int liftZ;
    double liftScale;  ///< 0 keeps the scale
    Vec2 dropPoint;    ///< where the pick puts the drop zone
    Vec2 hintPoint;    ///< where the hint hand bobs for it
};

/// Carries one item at a time from a pick onto an invisible drop zone, by the scene's `carry`. The scene picks in its
/// `touchOnTask`, follows in `dragMoved` and puts back in `dragEnded`; what a drop changes on the baby is the scene's.
class Drag {
public:
    /// `hintHand` bobs at the next item to carry; `targetHand` points at the drop target while one is carried.
    Drag(StoryScene& scene, Sprite* dropZone, Sprite* hintHand, Sprite* targetHand);

    /// The invisible zone that items are dropped on, scaled across and up: "Dummy_1_1.png", z 200, opacity 0.
    static Sprite* addDropZone(StoryScene& scene, Scale scale);

    /// Whether a touch at the scene's `touchPoint` on `pickArea` picks `item` now.
    bool answers(const Sprite* pickArea, const DragItem& item) const;
    /// Its sounds; the drop zone moves to the drop point, the hint goes, the target hand shows and the item is lifted.
    void pick(Sprite* item, const DragItem& values);
    /// Puts the item under the finger. Returns whether it meets the drop zone; then the target hand goes.
    bool follow(Vec2 point);
    /// The item is dropped: it hides where it is, and the reward comes at the design point, then `next`.
    void drop(Vec2 rewardPoint, Action next);
    /// It was let go elsewhere: home at once, and the hint bobs at it again.
    void putBack();
    /// Out of every finger's reach, on every window.
    void parkZone() const { dropZone->setPosition(scene.P(DesignSpace::offScreen)); }
    /// Bobs the hint hand at a design point, shown.
    void hintAt(Vec2 point);

    Sprite* const dropZone;
    HintHand hintHand;
    HintHand targetHand;

private:
    StoryScene& scene;
    const DragItem* values = nullptr;
};

}  // namespace kiboo
