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
    bool isLooping(EffectId id) const { return loops.contains(id); }
    void stopLoop(EffectId id);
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
    std::map<EffectId, std::string> loops;
    bool hasMusic = false;
    bool musicPaused = false;
};

}  // namespace kiboo
