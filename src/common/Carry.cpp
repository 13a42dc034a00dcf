/*
 * Starts and ends a carry, keeping the held item and the scene's gesture in step.
 */
#include "common/Carry.h"

#include "common/SceneTemplate.h"

namespace kiboo {

void Carry::lift(Sprite* item) {
    SceneTemplate::playSelect();
    held = item;
    scene.holdGesture();
}

void Carry::letGo() {
    held = nullptr;
    scene.endGesture();
}

}  // namespace kiboo
