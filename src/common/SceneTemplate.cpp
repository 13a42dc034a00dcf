/*
 * Gives a screen its common fittings: background, back arrow, settings buttons, spoken praise,
 * particle bursts and pictures decoded ahead. A touch is first stored in `touchPoint`, and the
 * scene's own `TouchOnSprite` then tests its sprites against that point. `addSettingsFan` has to
 * run before `SoundCheck`, which changes the button created there.
 */
#include "common/SceneTemplate.h"

#include <array>

#include "common/Music.h"
#include "engine/ParticleSystem.h"

namespace kiboo {
namespace {

constexpr std::array praises{
    "Excellent.mp3",    "thatsGreat.mp3",   "awesome1.mp3", "excellent_01.mp3", "fantastic.mp3",
    "good_job_01.mp3",  "nice.mp3",         "Awesome.mp3",  "perfect-04.mp3",   "Superb.mp3",
    "excellent_01.mp3", "well_done_01.mp3", "woow_01.mp3",
};
// A scene's praises begin at a random one of the cycle's first eleven steps.
constexpr size_t startingSteps = 11;

}  // namespace

// The remainder 0 to 10 becomes an index of 1 to 11, so a scene never opens with the last two of
// the thirteen praises.
SceneTemplate::SceneTemplate(int tabletOffsetY)
    : DesignSpace(services().graphics.windowSize(), tabletOffsetY),
      praiseIndex(services().random() % startingSteps + 1) {}

Sprite* SceneTemplate::addBackground(const std::string& file, int z) {
    return add(file, {.at = windowCentre(), .scale = stretched(), .z = z});
}

Sprite* SceneTemplate::addBackButton(Vec2 point, int z, double factor) {
    return add("BT_Back.png", {.at = point, .scale = factor * m, .z = z, .flipped = true});
}

bool SceneTemplate::tappedBack(Node* backButton, void (*back)()) {
    if (!touchedVisible(backButton)) return false;
    PressPulse(backButton);
    CallSound(buttonSound);
    back();
    return true;
}

void SceneTemplate::addSettingsFan(Vec2 point, int z) {
    const Placement folded{.at = point, .scale = m, .z = z};
    add("BT_like.png", folded);
    add("BT_Share.png", folded);
    // Starts with the picture for music on, whatever the setting says; `SoundCheck` brings the two
    // into line.
    musicBtn = add("BT_On_Music.png", folded);
    add("BT_setting.png", folded);
}

void SceneTemplate::SoundCheck() {
    musicBtn->setPicture(settings().getBool(soundOnSetting) ? "BT_On_Music.png" : "BT_Off_Music.png");
}

void SceneTemplate::preload(const std::vector<std::string>& files) {
    std::vector<PicturePtr> fetched = fetchAhead(files);
    preloaded.insert(preloaded.end(), std::make_move_iterator(fetched.begin()), std::make_move_iterator(fetched.end()));
}

std::vector<PicturePtr> SceneTemplate::fetchAhead(const std::vector<std::string>& files) {
    TextureCache& textures = services().textures;
    // Named so that it lasts through the loop; a temporary would end with this statement.
    const TextureCache::Ahead ahead(textures);
    std::vector<PicturePtr> fetched;
    for (const std::string& file : files) {
        // A particle file stands for the picture it names, and one that names none adds nothing to
        // the result.
        const std::string& picture = file.ends_with(".plist") ? textures.particles(file).picture : file;
        if (!picture.empty()) fetched.push_back(textures.picture(picture));
    }
    return fetched;
}

void SceneTemplate::onTouchBegan(const Touch& touch) {
    touchPoint = touch.location;
    TouchOnSprite();
}

void SceneTemplate::RandomSound() {
    CallSound(praises.at(praiseIndex - 1));
    // Wraps within 1 to 13: 12 leads to 13, and 13 % 13 + 1 leads back to 1.
    praiseIndex = praiseIndex % praises.size() + 1;
}

void SceneTemplate::addParticles(Vec2 point, const std::string& file, BurstStyle style) {
    add<ParticleSystem>(file, {.at = point, .scale = m, .z = style.z})->run(wait(style.lifetime), removeSelf());
}

void SceneTemplate::PressPulse(Node* button, double factor, Seconds each) const {
    // Comes to rest at m, not at the scale the button had before, so it suits buttons that stand
    // at m.
    button->run(scaleTo(each, m * factor), scaleTo(each, m));
}

}  // namespace kiboo
