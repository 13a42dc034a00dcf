/*
 * Runs the hint hand's endless motions on a sprite that the scene owns.
 */
#include "common/HintHand.h"

#include "common/Motions.h"

namespace kiboo {

HintHand HintHand::standing(SceneTemplate& scene, Vec2 point, Scale scale, int z) {
    HintHand hand(scene.add(picture, {.at = scene.P(point), .scale = scale, .z = z, .hidden = true}));
    // Goes away first and then returns, starting from the point itself.
    hand->run(bob(scene.P(point + usualAway), scene.P(point)));
    return hand;
}

void HintHand::pointAt(Vec2 point, Vec2 away, Seconds each) {
    // An endless motion never ends by itself; left running, the old one would fight the new one
    // over the position.
    sprite->stopAllActions();
    sprite->setPosition(point);
    sprite->run(bob(away, point, each));
}

void HintHand::pointAt(const DesignSpace& space, Vec2 point) {
    pointAt(space.P(point), space.P(point + usualAway));
}

void HintHand::showBetween(Vec2 at, Vec2 first, Vec2 second, Seconds each) {
    sprite->stopAllActions();
    sprite->setVisible(true);
    sprite->setPosition(at);
    sprite->run(forever(show(), moveTo(each, first), moveTo(each, second)));
}

}  // namespace kiboo
