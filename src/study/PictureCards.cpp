#include "study/PictureCards.h"

#include "common/Music.h"
#include "study/Numbered.h"

namespace kiboo {
namespace {

constexpr Seconds voiceDelay = 2.0;
// When each sound icon starts to rise after a tap: the first at once, then the third, the second and the fourth.
constexpr std::array<Seconds, 4> iconDelays{0.0, 0.8, 0.5, 1.2};

}  // namespace

void PictureCards::setUp() {
    buildCards();
    addSettingsFan(raw(45, set.parkedY), 100);
    backBtn = addBackButton(raw(45, 595), 100);
    // On a tablet's taller window the card and its next arrow stand higher.
    if (IsTabletSizeWide()) {
        cardPicture->setPosition(PosC(516, 420));
        nextArrow->setPosition(PosC(1075, 420));
    }
    CallNextLevel();
    if (set.asksBeforeLeaving) InterfaceJNI::BannerShow_Footer();
    audio().pauseMusic();
    if (!set.asksBeforeLeaving) InterfaceJNI::BannerShow_Footer();
    SoundCheck();
}

void PictureCards::buildCards() {
    std::vector<std::string> later;
    for (int card = 1; card <= cardCount; ++card) later.push_back(pictureOf(card));
    addBackground("AnimalSoundBg.png");
    cardPicture = add(pictureOf(1), {.at = PosC(516, 320), .scale = 0, .z = 1});
    iconPaths = {{{PosC(547, 370), PosC(547, 700), 2.0, PosC(547, 258)},
                  {PosC(441, 262), PosC(441, 700), 2.0, PosC(441, 262)},
                  {PosC(481, 322), PosC(481, 700), 2.5, PosC(481, 322)},
                  {PosC(533, 258), PosC(533, 700), 2.0, PosC(533, 258)}}};
    for (int k = 1; k <= iconCount; ++k) {
        const std::string picture = "soundIcon_" + std::to_string(k) + ".png";
        soundIcons.at(k - 1) = add(picture, {.at = iconPaths.at(k - 1).start, .scale = m, .z = 1, .hidden = true});
        later.push_back(picture);
    }
    prevArrow =
        add("BT_Next_Screen.png", {.at = PosC(60, 320), .scale = m, .z = 1, .opacity = dimmed, .flipped = true});
    nextArrow = add("BT_Next_Screen.png", {.at = PosC(1075, 320), .scale = m, .z = 1});
    Sprite* counterPlate = add("Target.png", {.at = raw(160, 605), .scale = m});
    counterLabel = counterPlate->add<Label>({"01/10", "ARLRDBD_0.TTF", 35}, {.at = {65, 31}});
    preload(later);
}

std::string PictureCards::pictureOf(int card) const {
    return numbered(set.pictureFormat, card);
}

std::string PictureCards::nameOf(int card) const {
    return numbered(set.nameFormat, card);
}

// The card pops in with a wobble while its name is said; input comes back after 1.2 s.
void PictureCards::CallNextLevel() {
    cardPicture->setPicture(pictureOf(cardIndex));
    if (set.speaks) {
        Animal_Name();
    } else {
        CallSound(nameOf(cardIndex));
    }
    TouchEnable(false);
    if (set.speaks) run(wait(voiceDelay), call(&PictureCards::AnimalVoice));
    cardPicture->setScale(0);
    cardPicture->run(rotateTo(0.25, -5), rotateTo(0.25, 5), rotateTo(0.2, 0));
    cardPicture->run(scaleTo(0.5, 1.2 * m), scaleTo(0.2, m), wait(0.5), touchOn());
}

void PictureCards::IsScore() {
    counterLabel->setText((cardIndex < 10 ? "0" : "") + std::to_string(cardIndex) + "/10");
}

void PictureCards::Animal_Name() {
    CallSoundAlone(nameOf(cardIndex));
}

// The voice of the card shown when it comes, which may be a later card than the one that asked for it.
void PictureCards::AnimalVoice() {
    CallSound(numbered("Latest_Voice_%d.mp3", cardIndex));
    run(wait(voiceDelay), call(&PictureCards::StopIcon));
}

// An icon rises and fades beside the picture, again and again.
void PictureCards::ShowZImage(int k) {
    Sprite* icon = soundIcons.at(k - 1);
    const SoundIcon& path = iconPaths.at(k - 1);
    icon->stopAllActions();
    icon->setVisible(false);
    icon->setOpacity(255);
    icon->setPosition(path.start);
    icon->run(forever(show(), together(moveTo(path.rise, path.top), fadeOut(path.rise)), placeAt(path.reset),
                      fadeTo(0, 255)));
}

void PictureCards::StopIcon() {
    for (Sprite* icon : soundIcons) {
        icon->stopAllActions();
        icon->setVisible(false);
        icon->setOpacity(255);
    }
}

void PictureCards::TouchOnSprite() {
    if (touchedVisible(backBtn)) {
        leave();
    } else if (touchedVisible(cardPicture)) {
        tapPicture();
    } else if (prevArrow->opacity() == active && touchedVisible(prevArrow)) {
        turnCard(prevArrow, -1);
    } else if (nextArrow->opacity() == active && touchedVisible(nextArrow)) {
        turnCard(nextArrow, +1);
    }
}

// The device's back key leaves at once, also while a card is still coming in.
void PictureCards::onKeyReleased(int keyCode) {
    if (keyCode == backKey) SceneManager::OnStudyLevelScreen();
}

void PictureCards::leave() {
    PressPulse(backBtn);
    CallSound(buttonSound);
    if (set.asksBeforeLeaving) InterfaceJNI::IntertialCall();
    SceneManager::OnStudyLevelScreen();
    if (!set.asksBeforeLeaving) InterfaceJNI::IntertialCall();
}

// The name again while the picture rocks and pulses; taps add to each other and lock nothing.
void PictureCards::tapPicture() {
    audio().stopAllEffects();
    cardPicture->run(scaleTo(0.1, 0.95 * m), scaleTo(0.1, m));
    if (set.speaks) {
        for (int k = 1; k <= iconCount; ++k) {
            scheduleOnce(iconDelays.at(k - 1), [this, k] { ShowZImage(k); });
        }
    }
    CallSound(nameOf(cardIndex));
    if (set.speaks) run(wait(voiceDelay), call(&PictureCards::AnimalVoice));
    cardPicture->run(rotateTo(0.75, -5), rotateTo(0.75, 5), rotateTo(0.75, -5), rotateTo(0.75, 0));
    cardPicture->run(repeat(3, sequence(scaleTo(0.5, 1.05 * m), scaleTo(0.5, m))));
}

// The next card comes in the frame after the tap; an arrow that reaches the end of the set is dimmed.
void PictureCards::turnCard(Sprite* arrow, int by) {
    prevArrow->setOpacity(active);
    nextArrow->setOpacity(active);
    arrow->stopAllActions();
    TouchEnable(false);
    StopIcon();
    cardPicture->stopAllActions();
    cardPicture->setScale(0);
    cardIndex += by;
    if (cardIndex >= cardCount || cardIndex <= 1) arrow->setOpacity(dimmed);
    arrow->run(call(&PictureCards::CallNextLevel), touchOn());
    IsScore();
}

}  // namespace kiboo
