/*
 * Takes one item from its pick to either a drop or a return home. A pick keeps the item's values
 * and arms the zone and target hand, each finger move tests the zone, and the scene then ends the
 * carry with drop or putBack.
 */
#include "story/Drag.h"

namespace kiboo {

Drag::Drag(StoryScene& scene, Sprite* dropZone, Sprite* hintHand, Sprite* targetHand)
    : dropZone(dropZone), hintHand(hintHand), targetHand(targetHand), scene(scene) {}

Sprite* Drag::addDropZone(StoryScene& scene, Scale scale) {
    return scene.add("Dummy_1_1.png", {.at = scene.P(DesignSpace::offScreen), .scale = scale, .z = 200, .opacity = 0});
}

bool Drag::answers(const Sprite* pickArea, const DragItem& item) const {
    return scene.step == item.awaitedStep && pickArea->contains(scene.touchPoint);
}

void Drag::pick(Sprite* item, const DragItem& itemValues) {
    scene.lift(itemValues.code, item);
    dropZone->setPosition(scene.P(itemValues.dropPoint));
    // Only the address is kept, for putBack to read, so the values must outlive the carry.
    values = &itemValues;
    hintHand.dismiss();
    targetHand->setVisible(true);
    item->setZ(itemValues.liftZ);
    if (itemValues.liftScale > 0) item->run(scaleTo(0.2, itemValues.liftScale * scene.m));
}

bool Drag::follow(Vec2 point) {
    if (!scene.carry.follow(point, *dropZone)) return false;
    targetHand->setVisible(false);
    return true;
}

void Drag::drop(Vec2 rewardPoint, Action next) {
    scene.carry.item()->setVisible(false);
    scene.letGo();
    // answers() compares the step, so Locked refuses a new pick until `next` moves the story on.
    scene.step = StoryScene::Locked;
    scene.run(wait(0.5), scene.reward(scene.P(rewardPoint)), wait(1.0), std::move(next));
}

void Drag::putBack() {
    Sprite* const held = scene.carry.item();
    // An item lifted with scale 0 was never resized, so there is nothing to undo.
    if (values->liftScale > 0) held->run(scaleTo(0.2, values->homeScale * scene.m));
    scene.carry.putBack(scene.P(values->home), values->homeZ);
    scene.letGo();
    targetHand->setVisible(false);
    hintAt(values->hintPoint);
}

void Drag::hintAt(Vec2 point) {
    hintHand.pointAt(scene, point);
    hintHand->setVisible(true);
}

}  // namespace kiboo
