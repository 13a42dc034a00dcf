/*
 * Builds the girl from sprites in two tiers: nine parts belong to the scene, while her hair, eyes
 * and lips are children of her face. `stand` places and scales the nine from one stance, at the
 * start and whenever she is moved. She keeps a reference to the scene's design space, so the scene
 * has to outlive her.
 */
#include "common/SchoolGirl.h"

#include "common/Motions.h"

namespace kiboo {

SchoolGirl::SchoolGirl(SceneTemplate& scene, const Stance& stance)
    : body(scene.add("baby_beg_body.png", {.z = 7})),
      body1(scene.add("baby_beg_body1.png", {.z = 8})),
      hand(scene.add("ByeBye_Hand_1.png", {.z = 9})),
      waveHand(scene.add("ByeBye_Hand_2.png", {.z = 9, .anchor = {0.25, 0.2}})),
      dress(scene.add("baby_beg_Dress.png", {.z = 10})),
      face(scene.add("baby_beg_Face.png", {.z = 11, .anchor = {0.5, 0.1}})),
      hairLeft(face->add("Bagbaby_Hair_Left.png", {.at = {10, 40}, .z = -1, .anchor = {0.6, 0.75}})),
      hairRight(face->add("Bagbaby_Hair_Right.png", {.at = {100, 40}, .z = -1, .anchor = {0.4, 0.75}})),
      eyes(face->add("baby_beg_Face_eye1.png", {.at = {55, 65}})),
      lips(face->add("baby_beg_Face_Lip1.png", {.at = {54, 65}})),
      dressDummy(scene.add("baby_beg_DressDummy.png", {.z = 12})),
      wornBagFront(scene.add("baby_beg_beg_1.png", {.z = 15})),
      wornBagRear(scene.add("baby_beg_beg_2.png", {.z = 5})),
      space(scene) {
    // The nine parts were added with only a layer and sometimes an anchor; this gives them their
    // places and sizes.
    stand(stance);
    eyes->run(blink("baby_beg_Face_eye1.png", 9, "baby_beg_Face_eye2.png"));
}

void SchoolGirl::stand(const Stance& stance) {
    const auto put = [&](Sprite* part, Vec2 point) {
        part->setPosition(space.GetPositionMinCompress(point));
        // With a stance scale of 1.3 and m at 0.5, a part gets 0.65.
        part->setScale(stance.scale * space.m);
    };
    put(body, stance.body);
    put(body1, stance.body);
    put(hand, stance.hand);
    put(waveHand, stance.waveHand);
    put(dress, stance.dress);
    put(dressDummy, stance.dress);
    put(face, stance.face);
    put(wornBagFront, stance.bagFront);
    put(wornBagRear, stance.bagRear);
}

void SchoolGirl::setVisible(bool visible) {
    // Treats all nine alike, so showing her also brings out a part that was hidden singly.
    for (Sprite* part : {body, body1, hand, waveHand, dress, face, dressDummy, wornBagFront, wornBagRear}) {
        part->setVisible(visible);
    }
}

void SchoolGirl::wave() const {
    waveHand->run(sway(8, 0, 0.5));
}

}  // namespace kiboo
