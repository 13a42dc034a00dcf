#pragma once

#include <map>

#include "engine/Devices.h"
#include "engine/Journal.h"

namespace kiboo {

/// Sound effects, and one looped track of background music.
class AudioPlayer {
public:
    AudioPlayer(Speaker& speaker, const Journal& journal) : speaker(speaker), journal(journal) {}

    void playEffect(const std::string& file);
    /// It sounds until it is stopped or its scene ends.
    EffectId playLoop(const std::string& file);
    /// Once, unless `loop`; it can be stopped, and it ends with its scene.
    EffectId playStoppable(const std::string& file, bool loop = false);
    bool isLooping(EffectId id) const { return sounding.contains(id) && sounding.at(id).loop; }
    /// A loop, or an effect played by `playStoppable`, dies away over `fade`.
    void stopEffect(EffectId id, Seconds fade = 0);
    void stopLoop(EffectId id) { stopEffect(id); }
    /// Ends every loop and every effect that can be stopped: what ends with its scene.
    void stopAllLoops();
    void stopAllEffects();

    void playMusic(const std::string& file);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    bool isMusicPlaying() const { return hasMusic && !musicPaused; }

private:
    /// What `isMusicPlaying` tells from now on.
    void setMusic(bool has, bool paused);

    Speaker& speaker;
    const Journal& journal;
    EffectId lastId = 0;
    struct Sounding {
        std::string file;
        bool loop;
    };
    std::map<EffectId, Sounding> sounding;
    bool hasMusic = false;
    bool musicPaused = false;
};

}  // namespace kiboo
