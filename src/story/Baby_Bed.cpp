#include "story/Baby_Bed.h"

namespace kiboo {
namespace {

/// Where the four notes of the ringing start, across; they rise from y 365 to 750.
constexpr std::array<double, 4> noteX{504, 544, 584, 624};

}  // namespace

void Baby_Bed::build() {
    buildBedroom();
    buildClock();
    buildSleepLetters();
    preload({"Baby_blenket2.png", "Baby_blenket1.png", "Bed_Baby_lip2.png", "Bed_Baby_lip3.png", "Bed_Baby_lip4.png",
             "Bed_Baby1.png", "Bed_Baby2_1_lip1.png", "Bed_Baby_lip.png"});
}

void Baby_Bed::buildBedroom() {
    bedroom = addBackground("Bed_BG.png");
    fadeLayer = addBackground("Black_BG.png", 500);
    fadeLayer->setOpacity(0);
    buildSittingUp();
    bed = add("Bed.png", {.at = P(635, 294), .scale = m, .z = 2});
    pillow = add("Pillow.png", {.at = P(611, 485), .scale = m, .z = 4});
    sleepingBaby = add("Bed_Baby1_1.png", {.at = P(611, 278), .scale = m, .z = 6});
    sleepingLips = add("Bed_Baby_lip.png", {.at = P(611, 278), .scale = m, .z = 7});
    blanket = add("Baby_blenket3.png", {.at = P(607, 258), .scale = m, .z = 8});
}

// Hidden until the screen is black: she sits up in the lit room.
void Baby_Bed::buildSittingUp() {
    sitUpBackground = addBackground("Bed_BG2.png");
    sitUpBackground->setVisible(false);
    seatedBaby = add("Bed_Baby2_1.png", {.at = P(568, 350), .scale = m, .z = 6, .hidden = true});
    seatedBaby->run(blink("Bed_Baby2.png", 8, "Bed_Baby2_1.png"));
    seatedLips = add("Bed_Baby2_1_lip.png", {.at = P(568, 350), .scale = m, .z = 7, .hidden = true});
    seatedShadow = add("Bed_Baby2_Shadow.png", {.at = P(542, 170), .scale = m, .z = 5, .hidden = true});
}

void Baby_Bed::buildClock() {
    alarmClock = add("Alaram1.png", {.at = P(568, 320), .scale = 0, .z = 101});
    alarmClock->run(forever(animate(0.01, {"Alaram1.png", "Alaram2.png"})));
    alarmClock->run(sway(-5, 5, 0.1));
    dimLayer = addBackground("BG_CompleteQuestion.png", 100);
    dimLayer->setOpacity(190);
    dimLayer->setVisible(false);
    hintHand = HintHand(
        add("Indication_Hand.png", {.at = P(715, 215), .scale = m, .z = 105, .anchor = {0.75, 0.25}, .hidden = true}));
    hintHand->run(sway(-7, 7, 0.2));
}

// "z" letters rise above the pillow while she sleeps, the second 0.8 s after the first.
void Baby_Bed::buildSleepLetters() {
    sleepLetters[0] = add("zImage.png", {.at = P(609, 529), .scale = m, .z = 7});
    sleepLetters[0]->run(forever(show(), moveTo(2.0, P(619, 660)), placeAt(P(609, 529))));
    sleepLetters[1] = add("zImage.png", {.at = P(609, 529), .scale = m, .z = 7, .hidden = true});
    scheduleOnce(0.8, call(&Baby_Bed::ShowZImage2));
    for (size_t icon = 0; icon < soundIcons.size(); ++icon) {
        soundIcons[icon] = add("SoundIcon" + std::to_string(icon + 1) + ".png",
                               {.at = P(noteX[icon], 365), .scale = m * 0.7, .z = 100, .hidden = true});
    }
}

void Baby_Bed::ShowZImage2() {
    sleepLetters[1]->run(forever(show(), moveTo(2.0, P(600, 660)), placeAt(P(609, 529))));
}

void Baby_Bed::InstructionCallAfter() {
    run(wait(3.0), call(&Baby_Bed::StartAlarm));
}

// The clock pops up and rings once a second; the room behind it dims; notes rise; after 2 s it can be tapped.
void Baby_Bed::StartAlarm() {
    step = Alarm;
    alarmClock->run(forever(sound("AlarmClock.mp3"), wait(1.0)));
    hintHand->run(wait(2.0), show());
    dimLayer->setVisible(true);
    TouchEnable(false);
    alarmClock->run(scaleTo(0.5, m), wait(0.5));
    run(
        wait(0.5), [this] { SoundAction(0); }, wait(0.5), [this] { SoundAction(2); }, wait(0.5),
        [this] { SoundAction(1); }, wait(0.5), [this] { SoundAction(3); });
}

// A note turns, rises and fades, and starts again.
void Baby_Bed::SoundAction(int icon) {
    Sprite* note = soundIcons.at(icon);
    const double x = noteX.at(icon);
    note->run(forever(fadeTo(4.0, 0), wait(0), [note] { note->setOpacity(255); }));
    note->run(forever(rotateBy(4.0, 360)));
    note->run(forever(show(), moveTo(4.0, P(x, 750)), placeAt(P(x, 365))));
    if (icon == 3) run(wait(0), call(&Baby_Bed::TimerFalse));
}

void Baby_Bed::TimerFalse() {
    run(touchOn());
}

void Baby_Bed::touchOnTask() {
    if (step == Alarm && touched(alarmClock) && alarmTapped == 0) tapAlarm();
    if (step == Blanket && touched(blanket)) tapBlanket();
}

// The ringing stops at once; the clock shrinks into a burst, and a praise follows.
void Baby_Bed::tapAlarm() {
    acceptTap(hintHand);
    alarmTapped = 1;
    alarmClock->stopAllActions();
    for (Sprite* note : soundIcons) dismiss(note);
    alarmClock->run(wait(0.3), scaleTo(0.5, 0), wait(0), sparkle(P(609, 304), "explosion_0.plist"), wait(1.0),
                    praise());
    dimLayer->run(wait(0.8), call(&Baby_Bed::BlanketHide), hide());
}

// The clock is gone; the blanket is next.
void Baby_Bed::BlanketHide() {
    step = Blanket;
    hintHand->run(wait(1.5), show(), touchOn());
    hintHand->setPosition(P(700, 425));
    hintHand->run(sway(-7, 7, 0.2));
}

// The blanket slides down, and she begins to wake.
void Baby_Bed::tapBlanket() {
    for (Sprite* letter : sleepLetters) dismiss(letter);
    acceptTap(hintHand);
    blanket->run(animate(0.25, {"Baby_blenket3.png", "Baby_blenket2.png", "Baby_blenket1.png"}));
    run(wait(0.8), call(&Baby_Bed::LipsChang));
}

// A yawn of 2.5 s.
void Baby_Bed::LipsChang() {
    sleepingLips->run(animate(
        0.5, {"Bed_Baby_lip.png", "Bed_Baby_lip2.png", "Bed_Baby_lip3.png", "Bed_Baby_lip4.png", "Bed_Baby_lip.png"}));
    run(wait(1.3), call(&Baby_Bed::EyeOpen));
}

void Baby_Bed::EyeOpen() {
    sleepingBaby->setPicture("Bed_Baby1.png");
    run(wait(1.0), call(&Baby_Bed::EyeAnimStart));
}

void Baby_Bed::EyeAnimStart() {
    sleepingBaby->run(blink("Bed_Baby1.png", 8, "Bed_Baby1_1.png"));
    run(wait(1.0), call(&Baby_Bed::ShowSecondScreen));
}

// Through black to her sitting up, smiling, and on to the bathroom.
void Baby_Bed::ShowSecondScreen() {
    fadeLayer->run(fadeIn(0.5), wait(0.2), fadeOut(0.5));
    for (Sprite* going : {bedroom, sleepingBaby, blanket, sleepingLips, bed, pillow}) going->run(wait(0.6), hide());
    for (Sprite* coming : {sitUpBackground, seatedBaby, seatedLips}) coming->run(wait(0.6), show());
    seatedShadow->run(wait(0.6), show(), wait(0.5), call(&Baby_Bed::LipsChangeLast), touchOn());
    runEndChain();
}

void Baby_Bed::LipsChangeLast() {
    seatedLips->setPicture("Bed_Baby2_1_lip1.png");
}

}  // namespace kiboo
