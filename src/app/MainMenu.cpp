/*
 * Builds the title screen and answers its two buttons. `setUp` lays out the pictures, switches to
 * this screen's tune and lets the stored music switch have the last word. A tap on play changes
 * the tune at once and the scene only after the button's press.
 */
#include "app/MainMenu.h"

#include "common/Motions.h"
#include "common/Music.h"
#include "common/Passengers.h"
#include "common/SchoolGirl.h"
#include "engine/WaveGrid.h"

namespace kiboo {
namespace {

struct Star {
    Vec2 point;
    Seconds period;
};

constexpr auto stars = std::to_array<Star>({
    {{847, 268}, 1.0},
    {{118, 529}, 0.8},
    {{282, 475}, 1.0},
    {{458, 459}, 0.9},
    {{903, 439}, 0.6},
    {{1049, 537}, 0.6},
    {{625, 224}, 0.5},
    {{72, 240}, 1.5},
    {{94, 42}, 0.8},
    {{1075, 385}, 0.5},
    {{925, 68}, 1.0},
    {{378, 343}, 0.8},
    {{382, 232}, 1.5},
    {{661, 385}, 1.5},
});

void switchMusicTo(const std::string& tune) {
    services().audio.stopAllEffects();
    services().audio.stopMusic();
    services().audio.playMusic(tune);
}

}  // namespace

void MainMenu::setUp() {
    addBackground("SPlash_BG.png");
    add<WaveGrid>({.duration = 40, .columns = 15, .rows = 10, .waves = 8, .amplitude = 7})
        ->add("Title.png", {.at = raw(699, 515), .scale = m, .z = 2});
    playBtn = add("PLay_BT.png", {.at = raw(857, 244), .scale = m, .z = 2});
    playBtn->run(pulse(0.95 * m, m, 0.5));
    rateBtn = add("Spl_BT_Like.png", {.at = raw(1041, 174), .scale = m, .z = 5});
    buildBus();
    buildGirl();
    buildStars();

    // The order matters: the switch stops all effects, so the title's sound starts after it, and
    // it starts a tune, so `SoundCheck` comes last to pause that tune when the setting is off.
    switchMusicTo("SchoolVan.mp3");
    CallSound("TitleOFgame.mp3");
    SoundCheck();
}

void MainMenu::buildBus() {
    Sprite* bus = add("SchoolBus.png", {.at = P(160, 349), .scale = m, .z = 5});
    bus->run(pulse(0.99 * m, m, 0.05));
    // The parts hang on the bus, at points in its own units, so its quick pulse shakes them along
    // with it.
    bus->add("SchoolBus2.png", {.at = {364, 194}, .z = 1});
    bus->add("T_First.png", {.at = {502, 29}});
    bus->add("T_First.png", {.at = {628, 80}, .z = -1});
    bus->add("T_Back.png", {.at = {148, 41}});
    bus->add("T_Back.png", {.at = {252, 68}, .z = -1});
    const Passengers seated(*bus);
}

void MainMenu::buildGirl() {
    const SchoolGirl girl(*this, {.body = {206, 216},
                                  .hand = {204, 296},
                                  .waveHand = {284, 321},
                                  .dress = {204, 298},
                                  .face = {204, 425},
                                  .bagFront = {206, 355},
                                  .bagRear = {204, 347},
                                  .scale = 0.85});
    girl.waveHand->setScale(0.9 * m);
    girl.wave();
}

// The stars of the left half twinkle about the bus and the girl, and go where they go on a wide window; those of the
// right half about the title and the buttons.
void MainMenu::buildStars() {
    // The frame's middle is at 568. On a 2000 x 640 window the star at 458 keeps its distance from
    // the bus and lands at 458 + 432 = 890, where stretching would put it at 806; the star at 625
    // is stretched.
    for (const auto& [point, period] : stars) {
        const Vec2 at = point.x < frame.width / 2 ? besideFrame(point.x, point.y) : GetPositionMin(point);
        // A full twinkle lasts twice the period: with 0.8 it grows and turns half round in 0.8 s,
        // then shrinks in 0.8 s.
        add("Star_2.png", {.at = at, .scale = m, .z = 20})
            ->run(forever(together(scaleTo(period, m), rotateBy(period, 180)), scaleTo(period, 0)));
    }
}

void MainMenu::SoundCheck() {
    if (!settings().getBool(soundOnSetting)) {
        audio().pauseMusic();
    } else if (!audio().isMusicPlaying()) {
        // Reached only when the setting is on and nothing plays, so a tune already playing is not
        // restarted.
        audio().playMusic(mainTune);
    }
}

void MainMenu::TouchOnSprite() {
    if (touched(rateBtn)) {
        CallSoundAlone(buttonSound);
        PressPulse(rateBtn, 0.9, 0.2);
        InterfaceJNI::RateGame();
    } else if (touched(playBtn)) {
        CallSoundAlone(buttonSound);
        // The level screen opens 0.2 + 0.2 + 0.4 = 0.8 s after the tap.
        playBtn->run(scaleTo(0.2, 0.9 * m), scaleTo(0.2, m), wait(0.4), BubbleAdd);
        switchMusicTo(mainTune);
    }
}

}  // namespace kiboo
