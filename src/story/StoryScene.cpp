/*
 * Carries a scene from set-up to its exit, taking what differs between scenes from `frame`.
 * `setUp` builds the sprites, then the buttons, and `start` leads to `InstructionCall`, which
 * begins or leaves the scene depending on `step`. Taps go on to `touchOnTask`, while moves and
 * lifts reach the drag hooks only as long as `dragItem` is not 0.
 */
#include "story/StoryScene.h"

#include "common/InstructionBanner.h"

namespace kiboo {

StoryScene::StoryScene(const StoryFrame& frame) : SceneTemplate(frame.tabletOffsetY), frame(frame) {
    burstStyle.lifetime = frame.burstLifetime;
}

void StoryScene::setUp() {
    build();
    preload({"star2.plist", "explosion_0.plist", "bg.plist"});
    if (frame.banner) preload({"Loddig_bg.png", "Alert_Task.png"});
    addSettingsFan(raw(50, frame.menuY), frame.menuZ);
    backBtn = addBackButton(raw(45, 595), frame.menuZ);
    // Must come before `start`, which may unlock input at once when the row has no banner.
    TouchEnable(false);
    start();
    if (frame.bannerHideAtStart) InterfaceJNI::BannerHide();
    SoundCheck();
}

void StoryScene::InstructionCall() {
    if (step == Finished) {
        GoNextScreen();
    } else if (step == Locked && frame.banner) {
        showInstructionBanner(*this, frame.banner, call(&StoryScene::InstructionCallAfter));
        if (frame.interstitialAtStart) InterfaceJNI::IntertialCall();
    } else if (step == Locked) {
        TouchEnable(true);
        InstructionCallAfter();
    }
}

void StoryScene::GoNextScreen() {
    frame.exit();
    if (frame.footerOnExit) InterfaceJNI::BannerShow_Footer();
}

void StoryScene::TouchOnSprite() {
    if (tappedBack(backBtn, &SceneManager::OnLevelScreen) && frame.interstitialOnBack) InterfaceJNI::IntertialCall();
    touchOnTask();
}

void StoryScene::letGo() {
    dragItem = 0;
    carry.letGo();
}

void StoryScene::onGestureMoved(const Touch& touch) {
    if (dragItem != 0) dragMoved(touch.location);
}

void StoryScene::onGestureEnded(const Touch& touch) {
    if (dragItem != 0) dragEnded(touch.location);
}

void StoryScene::acceptTap(HintHand& hintHand) {
    playSelect();
    step = Locked;
    TouchEnable(false);
    hintHand.dismiss();
}

bool StoryScene::tappedNext(Node* nextButton) {
    if (!touched(nextButton)) return false;
    playSelect();
    // Input stays enabled here, unlike in `acceptTap`; the locked `step` alone holds back further
    // tasks.
    step = Locked;
    dismiss(nextButton);
    return true;
}

Action StoryScene::sparkle(Vec2 point, const std::string& file) {
    return sequence(burst(point, file), sound("particle.mp3"));
}

Action StoryScene::reward(Vec2 point, const std::string& file) {
    return sequence(sparkle(point, file), praise());
}

Action StoryScene::Celebration(Vec2 point) {
    return sequence([=, this] { CallParticalPizaa(point, "bg.plist"); }, sound("particle.mp3"));
}

void StoryScene::runEndChain() {
    // Set first, because the `InstructionCall` that ends the chain leaves only when it finds
    // `Finished`. With an `endDelay` of 2.0 the confetti comes at 2 s, input may unlock at 2.5 s
    // and the next scene opens at 3.5 s.
    step = Finished;
    const Vec2 centre = frame.celebratesInDesignCentre ? P(568, 320) : windowCentre();
    run(
        wait(frame.endDelay), Celebration(centre), wait(0.5),
        [this] {
            if (frame.unlocksBeforeExit) TouchEnable(true);
        },
        wait(1.0), call(&StoryScene::InstructionCall));
}

void StoryScene::leaveSoon() {
    run(wait(frame.endDelay), call(&StoryScene::GoNextScreen));
}

}  // namespace kiboo
