/*
 * Runs the waking-up scene as a chain of timed calls, each scheduling the next, with two taps
 * between them. StartAlarm and BlanketHide set the step that touchOnTask checks, so a tap on the
 * clock or the blanket counts only in its own part.
 */
#pragma once

#include <array>

#include "story/StoryScene.h"

namespace kiboo {

/// The girl sleeps; an alarm clock rings; the child taps the clock, then the blanket, and she wakes and sits up.
class Baby_Bed final : public StoryScene {
public:
    Baby_Bed() : StoryScene(storyFrame<Baby_Bed>) {}

    static constexpr int Alarm = 1;
    static constexpr int Blanket = 2;

private:
    void build() override;
    void buildBedroom();
    void buildSittingUp();
    void buildClock();
    void buildSleepLetters();

    void InstructionCallAfter() override;
    void StartAlarm();
    void SoundAction(int icon);
    // Opens input; SoundAction calls it with the last note, 2 s into the alarm.
    void TimerFalse();
    void BlanketHide();
    void ShowZImage2();

    void touchOnTask() override;
    void tapAlarm();
    void tapBlanket();

    void LipsChang();
    void EyeOpen();
    void EyeAnimStart();
    void ShowSecondScreen();
    void LipsChangeLast();

    Sprite* bedroom = nullptr;
    Sprite* fadeLayer = nullptr;
    Sprite* sitUpBackground = nullptr;
    Sprite* seatedBaby = nullptr;
    Sprite* seatedLips = nullptr;
    Sprite* seatedShadow = nullptr;
    Sprite* bed = nullptr;
    Sprite* pillow = nullptr;
    Sprite* sleepingBaby = nullptr;
    Sprite* sleepingLips = nullptr;
    Sprite* blanket = nullptr;
    Sprite* alarmClock = nullptr;
    Sprite* dimLayer = nullptr;
    HintHand hintHand;
    std::array<Sprite*, 2> sleepLetters{};
    std::array<Sprite*, 4> soundIcons{};
    // Set by the first tap on the clock. The step stays Alarm for another 0.8 s, and this keeps a
    // second tap from restarting the burst.
    int32_t alarmTapped = 0;
};

}  // namespace kiboo
