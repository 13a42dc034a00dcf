/*
 * Furnishes the playground scenes with a sky of endless clouds, the frame around a game and the
 * girl who plays in it. setUp fixes the order: the game builds its figure, input is locked, and
 * only then does start run, so whatever start does about input is not undone. Taps are tested
 * against the back and Next buttons first and then handed to the game. A game reports its finished
 * plays through NextShow.
 */
#include "playground/Playground.h"

#include "common/Motions.h"

namespace kiboo {
namespace {

struct Cloud {
    const char* picture;
    Vec2 start;
    float tabletY;  ///< before the scene's offset
    float leftEnd, rightEnd;
    Seconds firstPass, laterPasses;
};

// Each first drifts from where it starts to the left, and then crosses the whole sky at the same height.
constexpr std::array<Cloud, 4> cloudTable{{
    {"Cloud1.png", {852, 617}, 617, -250, 1400, 20, 25},
    {"Cloud2.png", {184, 525}, 525, -130, 1266, 4, 20},
    {"Cloud3.png", {568, 537}, 537, -130, 1266, 10, 20},
    {"Cloud4.png", {852, 600}, 450, -85, 1221, 15, 20},
}};

}  // namespace

CloudDrift::CloudDrift(SceneTemplate& scene, int cloudTabletOffset) {
    // The window's edges as design x; a window wider than the frame shows more sky on either side.
    const float windowLeft = -scene.P(0, 0).x / scene.m;
    const float windowRight = (scene.winSize.width - scene.P(0, 0).x) / scene.m;
    for (size_t i = 0; i < cloudTable.size(); ++i) {
        const Cloud& cloud = cloudTable[i];
        const float y = scene.IsTabletSizeWide() ? cloud.tabletY + cloudTabletOffset : cloud.start.y;
        clouds[i] = scene.add(cloud.picture, {.at = scene.P(cloud.start.x, y), .scale = scene.m, .z = 1});
        // So that no cloud pops in or out where the child can see it.
        const float halfWidth = clouds[i]->size().width / 2;
        // The table's end gives way where the window reaches further: with the window's edge at
        // -200 and a half width of 100, Cloud1 leaves at min(-250, -300) = -300.
        const Vec2 left = scene.P(std::min(cloud.leftEnd, windowLeft - halfWidth), y);
        const Vec2 right = scene.P(std::max(cloud.rightEnd, windowRight + halfWidth), y);
        // The first pass has its own time because it starts inside the sky: Cloud2 drifts out from
        // 184 in 4 s, and then takes 20 s for a whole crossing.
        clouds[i]->run(moveTo(cloud.firstPass, left), placeAt(right),
                       forever(moveTo(cloud.laterPasses, left), placeAt(right)));
    }
}

PlaygroundView::PlaygroundView(SceneTemplate& scene, int cloudTabletOffset)
    : playgroundBack(scene.addBackground("Playground_Baby_BG.png", 0)),
      drift(scene, cloudTabletOffset),
      playgroundFront(scene.addBackground("Playground_Baby_BG1.png", 2)) {}

void PlaygroundGame::setUp() {
    nextBtn = add("BT_Next_Screen.png", {.at = P(1070, 575), .scale = m, .z = frame.nextZ, .hidden = true});
    nextBtn->run(pulse(0.9 * m, m, 0.2));
    build();
    addSettingsFan(raw(50, 59000), 1000);
    backBtn = addBackButton(raw(45, 595), 1000);
    TouchEnable(false);
    start();
    SoundCheck();
}

void PlaygroundGame::TouchOnSprite() {
    if (touchedVisible(backBtn)) {
        PressPulse(backBtn);
        CallSound(buttonSound);
        SceneManager::OnSecLevelScreen();
        InterfaceJNI::IntertialCall();
    } else if (touchedVisible(nextBtn)) {
        playSelect();
        nextBtn->stopAllActions();
        nextBtn->setVisible(false);
        frame.next();
    }
    // Runs after either button too, so a game's own test also gets the taps that landed on a
    // button.
    touchOnGame();
}

void PlaygroundGame::NextShow() {
    // Equality, not "at least": with playsForNext 3 the third play shows Next, and a fourth does
    // not bring back a button already tapped.
    if (++playCount == frame.playsForNext) nextBtn->setVisible(true);
}

PlaygroundBaby::PlaygroundBaby(SceneTemplate& scene, const Stance& stance, bool withShoes)
    : PartBaby(scene, stance), m(scene.m) {
    styleHair();
    putOnDress();
    if (withShoes) putOnShoes();
    sway();
    swingPigtails();
    cheeringPose();
}

void PlaygroundBaby::cheeringPose() {
    lips->setPicture("Baby_dresup_Lips2.png");
    cheer(3, 0.25, 0.25);
}

void PlaygroundBaby::restingPose() {
    lips->setPicture("Baby_dresup_Lips1.png");
    rest();
}

void PlaygroundBaby::setVisible(bool visible) {
    for (Sprite* part : {shoeLayer, bodyLayer, armsLayer, clothesLayer, face, hairFront}) part->setVisible(visible);
}

void PlaygroundBaby::carry(Vec2 finger) {
    // Body and head stay 149 design units apart; m scales the offsets because the finger is a
    // screen point.
    for (Sprite* part : {shoeLayer, bodyLayer, armsLayer, clothesLayer}) part->setPosition(finger - Vec2{0, 50 * m});
    for (Sprite* part : {face, hairFront}) part->setPosition(finger + Vec2{0, 99 * m});
}

std::vector<std::string> PlaygroundBaby::pictures() {
    return {"Baby_dresup_Lips1.png", "Baby_dresup_Lips2.png"};
}

}  // namespace kiboo
