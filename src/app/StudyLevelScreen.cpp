/*
 * Shows a table of activities as two pages of buttons in the same places and opens the one tapped.
 * The page number outlives the scene, so the menu comes back on the page last seen. A page turn
 * only changes which buttons are visible and which arrow is live.
 */
#include "app/StudyLevelScreen.h"

#include "common/GameIndices.h"

namespace kiboo {

// An entry's index is also its button's index in `buttons`. The pages share four columns, so
// entries 0 and 4 both stand at 146.
const std::array<StudyLevelScreen::Activity, 8> StudyLevelScreen::activities{{
    {"Level_Flashcard.png", 1, 146, SceneManager::OnLearn_Part1},
    {"Level_Alphabet.png", 1, 426, SceneManager::OnLearn_Alphabet_Trace},
    {"Level_Alphabet_Small.png", 1, 707, SceneManager::OnSmall_Alphabet_Tracing},
    {"Level_Number.png", 1, 989, SceneManager::OnLearn_Part2_Trace},
    {"Level_Animal.png", 2, 146, SceneManager::OnAnimalSound},
    {"Level_Vehicle_Color.png", 2, 426, SceneManager::OnPlayArea_Vehicle},
    {"Level_Fruit.png", 2, 707, SceneManager::OnFruiteSound},
    {"Level_Fruit_Color.png", 2, 989, SceneManager::OnPlayArea_Fruit},
}};

void StudyLevelScreen::setUp() {
    addBackground("study_Level_BG.png", 2);
    for (size_t i = 0; i < activities.size(); ++i) {
        buttons[i] = add(activities[i].picture, {.at = P(activities[i].x, 331), .scale = m, .z = 10});
    }
    leftArrow = add("Arrow_11.png", {.at = P(100, 100), .scale = 0.7 * m, .z = 10});
    rightArrow = add("Arrow_11.png", {.at = P(1036, 100), .scale = 0.7 * m, .z = 10, .flipped = true});
    showPage(160);
    // Three pulses of 0.3 s draw the eye to the live arrow for 0.9 s.
    liveArrow()->run(repeat(3, arrowPulse()));

    audio().pauseMusic();
    backBtn = addBackButton(raw(50, 590), 1000);
    InterfaceJNI::BannerHide();
}

void StudyLevelScreen::showPage(int idleArrowOpacity) {
    // A page number other than 1 or 2 would hide all the buttons.
    for (size_t i = 0; i < activities.size(); ++i) buttons[i]->setVisible(activities[i].page == StudyLevelScreen_Index);
    for (Sprite* arrow : {leftArrow, rightArrow}) {
        arrow->setOpacity(arrow == liveArrow() ? 255 : idleArrowOpacity);
        arrow->setColor(arrow == liveArrow() ? white : grey);
    }
}

Sprite* StudyLevelScreen::liveArrow() const {
    return StudyLevelScreen_Index == 1 ? rightArrow : leftArrow;
}

Action StudyLevelScreen::arrowPulse() const {
    return sequence(scaleTo(0.15, 0.6 * m), scaleTo(0.15, 0.7 * m));
}

void StudyLevelScreen::TouchOnSprite() {
    if (tappedBack(backBtn, &SceneManager::OnLevelScreen)) {
        InterfaceJNI::IntertialCall();
        // Undoes the pause made in `setUp`.
        audio().resumeMusic();
        return;
    }
    for (size_t i = 0; i < activities.size(); ++i) {
        // Hidden buttons lie under the visible ones, so visibility has to be part of the test.
        if (!touchedVisible(buttons[i])) continue;
        playSelect();
        buttons[i]->run(scaleTo(0.15, 0.95 * m), scaleTo(0.15, m), activities[i].open);
        return;
    }
    if (touched(liveArrow())) {
        CallSoundAlone("next.mp3");
        // The pulse runs before the page changes, because afterwards `liveArrow` names the other
        // arrow.
        liveArrow()->run(arrowPulse());
        StudyLevelScreen_Index = StudyLevelScreen_Index == 1 ? 2 : 1;
        showPage(254);
    }
}

}  // namespace kiboo
