/*
 * Builds the reward card as nodes of the lesson's scene and finds the button under a touch. The
 * constructor adds the dimmer and the panel, hangs words, picture and buttons on the panel, turns
 * touches off, then starts the growth and the voices. `press` shows and sounds the press and
 * returns the button's name; acting on it is left to the caller.
 */
#include "tracing/WordCard.h"

#include <array>

namespace kiboo {
namespace {

constexpr int cardZ = 5000;
constexpr double buttonScale = 0.7;
constexpr double pressedScale = 0.6;

}  // namespace

WordCard::WordCard(SceneTemplate& scene, const Place& place, std::optional<Color> tint, const Content& content) {
    const float m = scene.m;
    cardDimmer =
        scene.add("BG_CompleteQuestion.png", {.at = scene.windowCentre(), .scale = scene.stretched(), .z = cardZ});
    // Starts at scale 0 and carries the words, picture and buttons as children, so the one scaling
    // below grows the whole card.
    cardPanel = scene.add(panelPicture, {.at = place.centre, .scale = 0, .z = cardZ});

    const auto addWords = [&](const Words& words) {
        const Color color = tint.value_or(white);
        return cardPanel->add<Label>({words.words, words.font, words.size},
                                     {.at = words.at, .scale = words.scale, .z = cardZ, .color = color});
    };
    cardBig = addWords(content.big);
    cardSmall = addWords(content.small);
    if (content.picture)
        cardPicture = cardPanel->add(content.picture, {.at = {330, 230}, .scale = content.pictureScale});

    const bool apart = content.spreadsButtons;
    cardHomeBtn = cardPanel->add("BT_Home.png", {.at = apart ? Vec2{150, 80} : Vec2{110, 70}, .scale = buttonScale});
    cardReplayBtn =
        cardPanel->add("BT_Refresh.png", {.at = apart ? Vec2{310, 80} : Vec2{230, 70}, .scale = buttonScale});
    cardNextBtn = cardPanel->add("BT_Next.png", {.at = {350, 70}, .scale = buttonScale, .hidden = content.isLast});

    scene.TouchEnable(false);
    std::vector<Action> opening{scaleTo(0.6, m)};
    for (const Vec2 stars : place.stars) opening.push_back(scene.burst(stars, "comp_star.plist"));
    opening.push_back(SceneTemplate::sound("ZoomInOut.mp3"));
    // Grows to full size in 0.6 seconds, dips to 85 percent and springs back: 0.9 seconds in all.
    cardPanel->run(together(opening), scaleTo(0.15, 0.85 * m), scaleTo(0.15, m));

    for (size_t i = 0; i < content.voices.size(); ++i) {
        const Voice& voice = content.voices[i];
        // Touches come back through the last voice of the list, so the list must hold at least
        // one.
        const bool last = i + 1 == content.voices.size();
        scene.run(wait(voice.at), SceneTemplate::sound(voice.file), last ? scene.touchOn() : Action([] {}));
    }
}

WordCard::Button WordCard::press(Vec2 point) const {
    const Vec2 onCard = cardPanel->fromWindow(point);
    const std::array<std::pair<Sprite*, Button>, 3> buttons{
        {{cardHomeBtn, Button::Home}, {cardReplayBtn, Button::Replay}, {cardNextBtn, Button::Next}}};
    for (const auto& [button, name] : buttons) {
        // On a last card the Next button still hangs on the panel, so its visibility decides.
        if (!button->isVisible() || !button->contains(onCard)) continue;
        button->setScale(pressedScale);
        SceneTemplate::CallSound("Button_Effect.mp3");
        return name;
    }
    return Button::None;
}

}  // namespace kiboo
