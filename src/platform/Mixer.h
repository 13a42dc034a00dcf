#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <list>

#include "engine/Devices.h"
#include "platform/Sdl.h"
#include "platform/Workers.h"

namespace kiboo {

/// Plays through SDL_mixer. Every call is carried out in order on a thread of its own, so no frame waits for a sound to
/// be decoded, nor for the sound device to open. Without a device it says so once and stays silent.
class Mixer final : public Speaker {
public:
    /// A `driver` of SDL's takes the place of the real device: "dummy" decodes everything and sounds nowhere.
    explicit Mixer(std::filesystem::path assetFolder, const char* driver = nullptr);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void playEffect(EffectId id, const std::string& file, bool loop) override;
    void stopEffect(EffectId id) override;
    void fadeOutEffect(EffectId id, Seconds fade) override;
    void stopAllEffects() override;
    void playMusic(const std::string& file) override;
    void setMusicPaused(bool paused) override;
    void stopMusic() override;
    void setSuspended(bool suspend) override;

    /// Returns when all calls so far have been carried out.
    void catchUp() { worker.waitUntilIdle(); }

private:
    static constexpr int channelCount = 32;
    struct Clip {
        std::string file;
        SdlOwned<Mix_Chunk, Mix_FreeChunk> samples;
    };

    void openDevice();
    void whenOpen(std::function<void()> job);
    Mix_Chunk* clipOf(const std::string& file);
    void forgetOldClips();
    int freeChannel() const;
    void applyMusicPause() const;

    std::filesystem::path assetFolder;
    std::optional<SdlSubsystem> subsystem;

    // From here on only the worker touches them.
    struct Channel {
        EffectId effect = 0;
        bool loops = false;
    };
    bool open = false;
    bool suspended = false;
    bool musicPaused = false;
    std::array<Channel, channelCount> channels{};
    std::list<Clip> clips;   ///< the most recently played first
    std::string musicBytes;  ///< what `music` decodes as it plays
    SdlOwned<Mix_Music, Mix_FreeMusic> music;
    Workers worker{1};
};

}  // namespace kiboo
