#include "app/StudyLevelScreen.h"

#include "common/GameIndices.h"

namespace kiboo {

const std::array<StudyLevelScreen::Activity, 8> StudyLevelScreen::activities{{
    {"Level_Flashcard.png", 1, 146, GoLevel_5},
    {"Level_Alphabet.png", 1, 426, GoLevel_1},
    {"Level_Alphabet_Small.png", 1, 707, GoLevel_6},
    {"Level_Number.png", 1, 989, GoLevel_2},
    {"Level_Animal.png", 2, 146, GoLevel_3},
    {"Level_Vehicle_Color.png", 2, 426, GoLevel_7},
    {"Level_Fruit.png", 2, 707, GoLevel_4},
    {"Level_Fruit_Color.png", 2, 989, GoLevel_8},
}};

void StudyLevelScreen::setUp() {
    addBackground("study_Level_BG.png", 2);
    for (size_t i = 0; i < activities.size(); ++i) {
        buttons[i] = add(activities[i].picture, {.at = P(activities[i].x, 331), .scale = m, .z = 10});
    }
    leftArrow = add("Arrow_11.png", {.at = P(100, 100), .scale = 0.7 * m, .z = 10});
    rightArrow = add("Arrow_11.png", {.at = P(1036, 100), .scale = 0.7 * m, .z = 10, .flipped = true});
    showPage(160);
    liveArrow()->run(repeat(3, arrowPulse()));

    audio().pauseMusic();
    backBtn = addBackButton(raw(50, 590), 1000);
    InterfaceJNI::BannerHide();
}

void StudyLevelScreen::showPage(int idleArrowOpacity) {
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
        audio().resumeMusic();
        return;
    }
    for (size_t i = 0; i < activities.size(); ++i) {
        if (!touchedVisible(buttons[i])) continue;
        playSelect();
        buttons[i]->run(scaleTo(0.15, 0.95 * m), scaleTo(0.15, m), activities[i].open);
        return;
    }
    if (touched(liveArrow())) {
        CallSoundAlone("next.mp3");
        liveArrow()->run(arrowPulse());
        StudyLevelScreen_Index = StudyLevelScreen_Index == 1 ? 2 : 1;
        showPage(254);
    }
}

}  // namespace kiboo
