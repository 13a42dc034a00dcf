#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kiboo {

/// Where the build puts every file that the game loads.
inline const std::filesystem::path builtAssets = std::filesystem::path(KIBOO_BUILD_DIR) / "assets";

/// Every sound file that the game plays, by its group.
struct SoundCatalogue {
    std::vector<std::string> speech;   ///< one voice, at one level
    std::vector<std::string> music;    ///< the background tunes, which loop
    std::vector<std::string> effects;  ///< noises, the sound cards' real ones among them
    std::vector<std::string> loops;    ///< the effects that are played looped

    std::vector<std::string> all() const;
};
const SoundCatalogue& soundCatalogue();

/// A clip as the game's own decoder gives it: 16-bit stereo at 44.1 kHz.
struct Clip {
    static constexpr int rate = 44100;
    std::vector<int16_t> samples;  ///< left and right interleaved

    size_t frames() const { return samples.size() / 2; }
    double seconds() const { return static_cast<double>(frames()) / rate; }
    /// Both channels' mean, from -1 to 1.
    double at(size_t frame) const { return (samples[2 * frame] + samples[2 * frame + 1]) / 65536.0; }
};

/// Opens SDL_mixer on a silent device for as long as it lives, so that files can be decoded as the game does.
class Decoder {
public:
    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// Throws with SDL's reason when the file does not decode.
    Clip decode(const std::filesystem::path& file) const;
};

/// Levels in dB of full scale.
struct Levels {
    double peak;
    double rms;
    /// The loudness of what sounds, with the pauses left out: the mean power of the 20 ms frames above -40 dB.
    double active;
    /// How long the clip stays below -45 dB at its start, in seconds.
    double leadingQuiet;
};
Levels levelsOf(const Clip& clip);

}  // namespace kiboo
