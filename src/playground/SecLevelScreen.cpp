/*
 * Lays out the menu and opens the game whose picture is tapped. The banner is handed
 * InstructionCallAfter, which reads the stored turn, moves it on and sets the hint hand going. The
 * three games are opened through choose, while the back button has its own way out.
 */
#include "playground/SecLevelScreen.h"

#include "common/InstructionBanner.h"

namespace kiboo {

void SecLevelScreen::setUp() {
    swingBtn = add("Hichko_level_1.png", {.at = P(800, 405), .scale = m, .z = 10});
    slideBtn = add("Lasarpati_level_2.png", {.at = P(288, 268), .scale = m, .z = 10});
    // The slide's picture is wide and mostly sky: only the slide itself opens the game.
    slideHitBox = add("DummyBaby.png", {.at = P(272, 288), .scale = 1.35 * m, .z = 200, .opacity = 0});
    ropeBtn = add("Rope_level_3.png", {.at = P(881, 115), .scale = m, .z = 10});
    hintHand = HintHand(add("Hand1.png", {.at = swingBtn->position(), .scale = m, .z = 10, .hidden = true}));

    showInstructionBanner(*this, "Now baby playing time..", call(&SecLevelScreen::InstructionCallAfter));
    InterfaceJNI::IntertialCall();
    backBtn = addBackButton(raw(50, 590), 1000);
    InterfaceJNI::BannerHide();
}

void SecLevelScreen::InstructionCallAfter() {
    const int turn = settings().getInt(hintSetting);
    if (turn < 0 || turn > 3) return;  // a value that names no game is left as it is
    const std::array games{swingBtn, swingBtn, slideBtn, ropeBtn};
    // Indexed by the current turn: 0 leads to 2, then 3, 1 and 2 again, so 0 is never stored here.
    // The next turn is stored before the hand moves, whether or not the child follows the hint.
    constexpr std::array nextTurns{2, 2, 3, 1};
    settings().set(hintSetting, nextTurns.at(turn));

    const Vec2 at = games.at(turn)->position();
    hintHand.pointAt(at, at + Vec2{60, 0}, 0.6);
    hintHand->run(show());
}

void SecLevelScreen::TouchOnSprite() {
    if (touchedVisible(backBtn)) {
        PressPulse(backBtn);
        CallSound(buttonSound);
        SceneManager::OnLevelScreen();
        InterfaceJNI::IntertialCall();
    } else if (touched(swingBtn)) {
        choose(SceneManager::OnLevel_1);
    } else if (touched(slideHitBox)) {
        choose(SceneManager::OnLevel_2);
    } else if (touched(ropeBtn)) {
        choose(SceneManager::OnLevel_3);
    }
}

void SecLevelScreen::choose(void (*open)()) {
    // Must come before the select sound, which would otherwise be silenced with the rest.
    audio().stopAllEffects();
    CallSound(selectSound);
    open();
}

}  // namespace kiboo
