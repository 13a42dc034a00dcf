#pragma once

#include "common/DesignSpace.h"
#include "common/InterfaceJNI.h"
#include "common/SceneManager.h"
#include "engine/Actions.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Sprite.h"

namespace kiboo {

/// The sound of a button, and that of choosing a thing.
inline constexpr const char* buttonSound = "PlayButton.mp3";
inline constexpr const char* selectSound = "10 - tools selcet.mp3";

/// What every screen is made of. A scene builds its sprites in `setUp`, and answers taps in `TouchOnSprite`.
class SceneTemplate : public Layer, public DesignSpace {
public:
    template <std::derived_from<SceneTemplate> Screen>
    static std::unique_ptr<Screen> create() {
        const TextureCache::Ahead settingUp(services().textures);
        auto screen = std::make_unique<Screen>();
        static_cast<SceneTemplate&>(*screen).setUp();
        return screen;
    }
    template <std::derived_from<SceneTemplate> Screen>
    static std::unique_ptr<Scene> createScene() {
        return std::make_unique<Scene>(create<Screen>());
    }

    // What the scene and its parts (a banner, a rub, a figure) build with.

    /// A picture stretched over the whole window.
    Sprite* addBackground(const std::string& file, int z = 0);
    /// Has pictures and particle files decoded before they are shown, and keeps them while the scene lives.
    void preload(const std::vector<std::string>& files);
    /// Has them decoded as `preload` does, and keeps them only while the caller keeps what it returns.
    static std::vector<PicturePtr> fetchAhead(const std::vector<std::string>& files);

    void TouchEnable(bool enabled) { setTouchEnabled(enabled); }
    static void CallSound(const std::string& file) { audio().playEffect(file); }
    /// Stops every effect that sounds, and plays this one in their place.
    static void CallSoundAlone(const std::string& file) {
        audio().stopAllEffects();
        CallSound(file);
    }
    /// The sounds of a right tap or pick.
    static void playSelect() { CallSoundAlone(selectSound); }
    /// Speaks the next praise of the cycle.
    void RandomSound();
    /// A burst of particles at a point of the window.
    void CallPartical(Vec2 point, const std::string& file) { addParticles(point, file, burstStyle); }
    /// The long burst of a celebration.
    void CallParticalPizaa(Vec2 point, const std::string& file) { addParticles(point, file, {.lifetime = 7.0}); }
    /// A node stops and goes.
    static void dismiss(Node* node) {
        node->stopAllActions();
        node->setVisible(false);
    }
    /// A touched button dips and comes back.
    void PressPulse(Node* button, double factor = 0.85, Seconds each = 0.15) const;

    // The same as steps of a sequence.

    Action touchOn() {
        return [this] { TouchEnable(true); };
    }
    Action touchOff() {
        return [this] { TouchEnable(false); };
    }
    static Action sound(const std::string& file) {
        return [file] { CallSound(file); };
    }
    Action praise() {
        return [this] { RandomSound(); };
    }
    Action burst(Vec2 point, const std::string& file) {
        return [=, this] { CallPartical(point, file); };
    }
    /// Calls one of the scene's own operations: `run(wait(0.8), call(&Baby_Bed::LipsChang))`.
    template <class Screen>
    Action call(void (Screen::*operation)()) {
        return [screen = static_cast<Screen*>(this), operation] { (screen->*operation)(); };
    }

    static AudioPlayer& audio() { return services().audio; }
    static Settings& settings() { return services().settings; }

protected:
    struct BurstStyle {
        int z = 500;
        Seconds lifetime = 1.0;
    };

    explicit SceneTemplate(int tabletOffsetY = 0);

    virtual void setUp() = 0;
    /// Tests `touchPoint` against the scene's sprites.
    virtual void TouchOnSprite() {}
    /// Keeps the landing in `touchPoint`, and calls `TouchOnSprite`.
    void onTouchBegan(const Touch& touch) override;

    /// Whether a sprite of this layer holds `touchPoint`, shown or not.
    bool touched(const Node* node) const { return node->contains(touchPoint); }
    bool touchedVisible(const Node* node) const { return node->isVisible() && touched(node); }

    /// The arrow that leads back, at a point of the window.
    Sprite* addBackButton(Vec2 point, int z, double factor = 1);
    /// Whether the touch is on the back button in sight; if it is, the button dips with its sound, and `back` opens the
    /// screen that it leads to.
    bool tappedBack(Node* backButton, void (*back)());
    /// The settings, like, music and share buttons, folded at a point far outside the window. Sets `musicBtn`.
    void addSettingsFan(Vec2 point, int z);
    /// Gives `musicBtn` the picture of the music setting.
    void SoundCheck();

    /// Where the last finger landed.
    Vec2 touchPoint;
    BurstStyle burstStyle;
    Sprite* musicBtn = nullptr;

private:
    friend class Carry;  // takes the gesture for the finger that picks

    void addParticles(Vec2 point, const std::string& file, BurstStyle style);

    size_t praiseIndex;  ///< 1 to 13
    std::vector<PicturePtr> preloaded;
};

}  // namespace kiboo
