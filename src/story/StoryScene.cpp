#include "story/StoryScene.h"

#include "common/InstructionBanner.h"

namespace kiboo {

StoryScene::StoryScene(const Frame& frame) : SceneTemplate(frame.tabletOffsetY), frame(frame) {
    burstStyle.lifetime = frame.burstLifetime;
}

void StoryScene::setUp() {
    build();
    preload({"star2.plist", "explosion_0.plist", "bg.plist"});
    addSettingsFan(raw(50, frame.menuY), frame.menuZ);
    backBtn = addBackButton(raw(45, 595), frame.menuZ);
    TouchEnable(false);
    start();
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

void StoryScene::TouchOnSprite() {
    if (touchedVisible(backBtn)) {
        PressPulse(backBtn);
        CallSound(buttonSound);
        SceneManager::OnLevelScreen();
        if (frame.interstitialOnBack) InterfaceJNI::IntertialCall();
    }
    touchOnTask();
}

void StoryScene::playSelect() {
    audio().stopAllEffects();
    CallSound(selectSound);
}

void StoryScene::acceptTap(Node* hintHand) {
    playSelect();
    step = Locked;
    TouchEnable(false);
    dismiss(hintHand);
}

void StoryScene::dismiss(Node* hintHand) {
    hintHand->stopAllActions();
    hintHand->setVisible(false);
}

Action StoryScene::sparkle(Vec2 point, const std::string& file) {
    return sequence(burst(point, file), sound("particle.mp3"));
}

Action StoryScene::Celebration(Vec2 point) {
    return sequence([=, this] { CallParticalPizaa(point, "bg.plist"); }, sound("particle.mp3"));
}

void StoryScene::runEndChain(Seconds delay) {
    step = Finished;
    run(wait(delay), Celebration(windowCentre()), wait(0.5), touchOn(), wait(1.0), call(&StoryScene::InstructionCall));
}

}  // namespace kiboo
