#include "engine/AudioPlayer.h"

namespace kiboo {

void AudioPlayer::playEffect(const std::string& file) {
    journal("sound", file);
    speaker.playEffect(++lastId, file, false);
}

EffectId AudioPlayer::playLoop(const std::string& file) {
    journal("loop", file);
    speaker.playEffect(++lastId, file, true);
    loops[lastId] = file;
    return lastId;
}

void AudioPlayer::stopLoop(EffectId id) {
    if (const auto loop = loops.extract(id)) {
        journal("stop", loop.mapped());
        speaker.stopEffect(id);
    }
}

void AudioPlayer::stopAllLoops() {
    while (!loops.empty()) stopLoop(loops.begin()->first);
}

void AudioPlayer::stopAllEffects() {
    stopAllLoops();
    speaker.stopAllEffects();
}

void AudioPlayer::playMusic(const std::string& file) {
    journal("music", file);
    hasMusic = true;
    musicPaused = false;
    speaker.playMusic(file);
}

void AudioPlayer::pauseMusic() {
    journal("music", "pause");
    musicPaused = true;
    speaker.setMusicPaused(true);
}

void AudioPlayer::resumeMusic() {
    journal("music", "resume");
    musicPaused = false;
    speaker.setMusicPaused(false);
}

void AudioPlayer::stopMusic() {
    journal("music", "stop");
    hasMusic = false;
    speaker.stopMusic();
}

}  // namespace kiboo
