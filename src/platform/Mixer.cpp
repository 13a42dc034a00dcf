/*
 * Plays effects and music through SDL_mixer, with the work done in jobs on a worker, so that the
 * caller does not wait for files to be read or decoded. The device is opened by the first job, and
 * later ones do nothing if that failed. Clips, channels, music and the pause flags are shared by
 * the jobs without a lock, which counts on the jobs running one at a time and in the order given.
 */
#include "platform/Mixer.h"

#include <cmath>

#include "engine/Problems.h"
#include "platform/Files.h"
#include "platform/SoundFile.h"

namespace kiboo {
namespace {

constexpr const char* noDevice = "playing without sound";

// The file's bytes, once it is known that they hold together: a sound that breaks off is named rather than played as a
// blip, and the decoder never gets to print a complaint of its own that names no file.
std::optional<std::string> soundBytes(const std::filesystem::path& assetFolder, const std::string& file) {
    std::optional<std::string> bytes = Files(assetFolder, {}).readAsset(file);
    // No report is needed here, as readAsset has already made one.
    if (!bytes) return std::nullopt;
    if (const std::optional<std::string> fault = soundFault(*bytes)) {
        reportBadAsset(file, *fault);
        return std::nullopt;
    }
    return std::string(soundPart(*bytes));
}

}  // namespace

Mixer::Mixer(std::filesystem::path assetFolder, const char* driver) : assetFolder(std::move(assetFolder)) {
    try {
        subsystem.emplace(SDL_INIT_AUDIO, noDevice, driver);
        worker.add([this] { openDevice(); });
    } catch (const std::runtime_error& fault) {
        reportProblem(fault.what());
    }
}

Mixer::~Mixer() {
    // Clips and music are freed while the device is still open, because SDL_mixer must not be
    // asked to free them after it has closed.
    whenOpen([this] {
        Mix_HaltChannel(-1);
        clips.clear();
        music.reset();
        Mix_CloseAudio();
        Mix_Quit();
    });
    catchUp();
}

void Mixer::openDevice() {
    constexpr int sampleRate = 44100;
    // At 44100 a second, 1024 samples are about 23 ms of sound.
    constexpr int samplesAhead = 1024;
    open = Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, samplesAhead, nullptr, 0) == 0;
    if (open) {
        Mix_AllocateChannels(channelCount);
    } else {
        reportProblem(std::string(noDevice) + ": " + SDL_GetError());
    }
}

void Mixer::whenOpen(std::function<void()> job) {
    worker.add([this, job = std::move(job)] {
        // Tested when the job runs, not when it is given: a sound asked for before the device has
        // opened is still played.
        if (open) job();
    });
}

Mix_Chunk* Mixer::clipOf(const std::string& file) {
    if (const auto known = std::ranges::find(clips, file, &Clip::file); known != clips.end()) {
        // The list runs from the latest used to the longest unused, which is the order
        // forgetOldClips relies on.
        clips.splice(clips.begin(), clips, known);
    } else {
        forgetOldClips();
        const std::optional<std::string> bytes = soundBytes(assetFolder, file);
        // Remembered even without samples, so that a bad file is not read and reported again at
        // each play while its entry lasts.
        clips.push_front({file, {}});
        if (!bytes) return nullptr;
        // Decoded whole here, so that the bytes are not needed after.
        clips.front().samples.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
        if (!clips.front().samples) reportBadAsset(file, SDL_GetError());
    }
    return clips.front().samples.get();
}

void Mixer::forgetOldClips() {
    constexpr size_t budget = 6 << 20;  // bytes
    const auto isSounding = [](const Mix_Chunk* samples) {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == samples) return true;
        }
        return false;
    };
    size_t kept = 0;
    // Sizes add up from the latest used clip on. With clips of 3, 2 and 2 MiB the sums are 3, 5
    // and 7, so the third goes, unless a channel is still playing it.
    clips.remove_if([&](const Clip& clip) {
        kept += clip.samples ? clip.samples->alen : 0;
        return kept > budget && !isSounding(clip.samples.get());
    });
}

// When all are busy, the oldest effect that is no loop makes way.
int Mixer::freeChannel() const {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (Mix_Playing(channel) == 0) return channel;
    }
    // False sorts before true, so effects that do not loop come first, and among them the lowest
    // id: of loop 3, effect 7 and effect 5, the last gives way. If all are loops, the one with the
    // lowest id does.
    const auto age = [](const Channel& channel) { return std::pair(channel.loops, channel.effect); };
    return static_cast<int>(std::ranges::min_element(channels, {}, age) - channels.begin());
}

void Mixer::playEffect(EffectId id, const std::string& file, bool loop) {
    whenOpen([=, this] {
        Mix_Chunk* samples = clipOf(file);
        if (!samples) return;
        const int channel = freeChannel();
        channels.at(channel) = {id, loop};
        Mix_PlayChannel(channel, samples, loop ? -1 : 0);
        // An effect begun during a suspension is held until setSuspended resumes all channels.
        if (suspended) Mix_Pause(channel);
    });
}

void Mixer::stopEffect(EffectId id) {
    whenOpen([=, this] {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (channels.at(channel).effect == id) Mix_HaltChannel(channel);
        }
    });
}

void Mixer::fadeOutEffect(EffectId id, Seconds fade) {
    whenOpen([=, this] {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (channels.at(channel).effect == id)
                Mix_FadeOutChannel(channel, static_cast<int>(std::lround(fade * 1000)));
        }
    });
}

void Mixer::stopAllEffects() {
    whenOpen([] { Mix_HaltChannel(-1); });
}

void Mixer::playMusic(const std::string& file) {
    whenOpen([=, this] {
        // The music is decoded as it plays, from bytes that it keeps until the next.
        music.reset();
        // The old music had to go first, since this assignment replaces the bytes it was reading
        // from.
        musicBytes = soundBytes(assetFolder, file).value_or("");
        if (musicBytes.empty()) return;
        music.reset(Mix_LoadMUS_RW(SDL_RWFromConstMem(musicBytes.data(), static_cast<int>(musicBytes.size())), 1));
        if (!music || Mix_PlayMusic(music.get(), -1) != 0) reportBadAsset(file, SDL_GetError());
        musicPaused = false;
        // New music drops an earlier setMusicPaused, but a suspension still holds it.
        applyMusicPause();
    });
}

void Mixer::setMusicPaused(bool paused) {
    whenOpen([=, this] {
        musicPaused = paused;
        applyMusicPause();
    });
}

void Mixer::stopMusic() {
    whenOpen([this] {
        music.reset();
        musicBytes.clear();
    });
}

void Mixer::setSuspended(bool suspend) {
    whenOpen([=, this] {
        suspended = suspend;
        (suspended ? Mix_Pause : Mix_Resume)(-1);
        applyMusicPause();
    });
}

// Two separate reasons can hold the music, and it sounds only when neither does: ending a
// suspension leaves music silent that setMusicPaused had paused.
void Mixer::applyMusicPause() const {
    (musicPaused || suspended ? Mix_PauseMusic : Mix_ResumeMusic)();
}

}  // namespace kiboo
