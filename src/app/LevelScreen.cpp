#include "app/LevelScreen.h"

#include "common/GameIndices.h"

namespace kiboo {

void LevelScreen::setUp() {
    addBackground("BG_Level.png");
    for (int chapter = 1; chapter <= chapterCount; ++chapter) {
        cards.at(chapter - 1) =
            add("Level_" + std::to_string(chapter) + ".png", {.at = placeOf(chapter), .scale = 0.85 * m, .z = 5});
    }
    backBtn = addBackButton(raw(45, 595), 5);
    rightArrow = add("Next_Btn.png", {.at = raw(1035, 226), .scale = m, .z = 5, .flipped = true});
    leftArrow = add("Next_Btn.png", {.at = raw(98, 226), .scale = m, .z = 5});
    dimArrows();
    InterfaceJNI::BannerHide();
}

Vec2 LevelScreen::placeOf(int chapter) const {
    return raw(568 + 1000 * std::clamp(chapter - NEXT, -1, 1), 320);
}

void LevelScreen::dimArrows() {
    leftArrow->setOpacity(NEXT == 1 ? 150 : 255);
    rightArrow->setOpacity(NEXT == chapterCount ? 150 : 255);
}

void LevelScreen::TouchOnSprite() {
    // A finger that lands while another still presses a card leaves the choice to that one; a tap once it has lifted
    // takes the choice back, unless it is on the card.
    if (!holdsGesture()) choicePoint = touchPoint;
    if (touched(rightArrow)) slide(+1, rightArrow);
    if (touched(leftArrow)) {
        slide(-1, leftArrow);
    } else if (const int chapter = chapterAt(touchPoint); chapter != 0) {
        playSelect();
        holdGesture();
        card(chapter)->run(scaleTo(0.2, 0.8 * m), scaleTo(0.2, 0.85 * m), call(&LevelScreen::SoundCheck));
    } else if (touched(backBtn)) {
        CallSoundAlone(buttonSound);
        InterfaceJNI::IntertialCall();
        SceneManager::OnMainMenu();
    }
}

void LevelScreen::slide(int direction, Sprite* arrow) {
    const int leaving = NEXT;
    NEXT = std::clamp(NEXT + direction, 1, chapterCount);
    if (NEXT == leaving) return;

    CallSoundAlone(buttonSound);
    PressPulse(arrow, 0.95, 0.2);
    TouchEnable(false);
    // A card pressed just before is let go: the slide opens nothing, whichever card it carries under the finger.
    for (Sprite* pressed : cards) {
        pressed->stopAllActions();
        pressed->setScale(0.85 * m);
    }
    card(leaving)->run(moveTo(0.7, placeOf(leaving)));
    card(NEXT)->run(moveTo(0.7, placeOf(NEXT)), touchOn());
    dimArrows();
}

int LevelScreen::chapterAt(Vec2 point) const {
    for (int chapter = 1; chapter <= chapterCount; ++chapter) {
        if (card(chapter)->contains(point)) return chapter;
    }
    return 0;
}

void LevelScreen::SoundCheck() {
    switch (chapterAt(choicePoint)) {
        case 1: SceneManager::OnBaby_Bed(); break;
        case 2: SceneManager::OnBathroom(); break;
        case 3:
            InterfaceJNI::BannerShow_Footer();
            SceneManager::OnBreakfast();
            break;
        case 4: SceneManager::OnSecLevelScreen(); break;
        case 5: SceneManager::OnStudyLevelScreen(); break;
        default: return;
    }
    // A double tap pressed the card twice, and the chapter opens once.
    for (Sprite* pressed : cards) pressed->stopAllActions();
}

}  // namespace kiboo
