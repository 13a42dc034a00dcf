/*
 * Updates the player's own record of loops, stoppable effects and music at once, while the journal
 * entry and the speaker call go through Arrival::whenArrived and may come later or be dropped.
 * Ids, isLooping and isMusicPlaying therefore hold as soon as a call returns, even if the speaker
 * has not yet been told.
 */
#include "engine/AudioPlayer.h"

#include "engine/Arrival.h"

namespace kiboo {

void AudioPlayer::playEffect(const std::string& file) {
    // The id is taken now, not when the effect runs. It is not entered in `sounding`, so
    // stopEffect cannot find this sound.
    Arrival::whenArrived([this, file, id = ++lastId] {
        journal("sound", file);
        speaker.playEffect(id, file, false);
    });
}

EffectId AudioPlayer::playLoop(const std::string& file) {
    return playStoppable(file, true);
}

EffectId AudioPlayer::playStoppable(const std::string& file, bool loop) {
    sounding[++lastId] = {file, loop};
    Arrival::whenArrived([this, file, loop, id = lastId] {
        journal(loop ? "loop" : "sound", file);
        speaker.playEffect(id, file, loop);
    });
    return lastId;
}

void AudioPlayer::stopEffect(EffectId id, Seconds fade) {
    // Taking the entry out makes a second stop, or an unknown id, do nothing, and lets the loop in
    // stopAllLoops end.
    if (const auto stopped = sounding.extract(id)) {
        Arrival::whenArrived([this, id, fade, file = stopped.mapped().file] {
            journal("stop", file);
            if (fade > 0) {
                speaker.fadeOutEffect(id, fade);
            } else {
                speaker.stopEffect(id);
            }
        });
    }
}

void AudioPlayer::stopAllLoops() {
    while (!sounding.empty()) stopEffect(sounding.begin()->first);
}

void AudioPlayer::stopAllEffects() {
    stopAllLoops();
    Arrival::whenArrived([this] { speaker.stopAllEffects(); });
}

void AudioPlayer::playMusic(const std::string& file) {
    setMusic(true, false);
    Arrival::whenArrived([this, file] {
        journal("music", file);
        speaker.playMusic(file);
    });
}

void AudioPlayer::pauseMusic() {
    setMusic(hasMusic, true);
    Arrival::whenArrived([this] {
        journal("music", "pause");
        speaker.setMusicPaused(true);
    });
}

void AudioPlayer::resumeMusic() {
    setMusic(hasMusic, false);
    Arrival::whenArrived([this] {
        journal("music", "resume");
        speaker.setMusicPaused(false);
    });
}

void AudioPlayer::stopMusic() {
    setMusic(false, musicPaused);
    Arrival::whenArrived([this] {
        journal("music", "stop");
        speaker.stopMusic();
    });
}

void AudioPlayer::setMusic(bool has, bool paused) {
    // The old flags are captured before they change. From false, false, playMusic then pauseMusic
    // gives true, true; cancelling steps back through true, false to false, false.
    Arrival::ifCancelled([this, had = hasMusic, wasPaused = musicPaused] {
        hasMusic = had;
        musicPaused = wasPaused;
    });
    hasMusic = has;
    musicPaused = paused;
}

}  // namespace kiboo
