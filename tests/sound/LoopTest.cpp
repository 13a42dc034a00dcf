#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/Mixer.h"
#include "replay/TemporaryFolder.h"
#include "sound/Clips.h"

namespace kiboo {
namespace {

namespace fs = std::filesystem;

// How many bytes of silence the device wrote before the first sound.
uintmax_t silenceBefore(const fs::path& output) {
    std::ifstream in(output, std::ios::binary);
    std::array<int16_t, 4096> block{};
    uintmax_t before = 0;
    while (in.read(reinterpret_cast<char*>(block.data()), sizeof block) || in.gcount() > 0) {
        const auto samples = static_cast<size_t>(in.gcount()) / sizeof(int16_t);
        const auto sound = std::find_if(block.begin(), block.begin() + samples, [](int16_t s) { return s != 0; });
        if (sound != block.begin() + samples) return before + (sound - block.begin()) / 2 * 4;
        before += samples * sizeof(int16_t);
    }
    return before;
}

// What the game's player sends to the device while it plays one file looped, long enough to pass the seam twice.
// SDL's disk device writes it to a file as fast as it is mixed, silence too while the clip is still being decoded:
// so the sound itself must fill the time asked for.
Clip mixerOutput(const std::string& file, bool asMusic, double seconds) {
    const TemporaryFolder folder;
    const fs::path output = folder.path / "device.raw";
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    {
        Mixer mixer(builtAssets, "disk");
        if (asMusic) {
            mixer.playMusic(file);
        } else {
            mixer.playEffect(1, file, true);
        }
        mixer.catchUp();
        const auto wanted = static_cast<uintmax_t>(seconds * Clip::rate * 4);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        const auto enough = [&] {
            return fs::exists(output) && fs::file_size(output) >= wanted &&
                   fs::file_size(output) - silenceBefore(output) >= wanted;
        };
        while (!enough() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    std::ifstream in(output, std::ios::binary);
    Clip clip;
    clip.samples.resize(fs::file_size(output) / sizeof(int16_t));
    in.read(reinterpret_cast<char*>(clip.samples.data()), static_cast<std::streamsize>(clip.samples.size() * 2));
    return clip;
}

struct Seam {
    size_t framesDiffering = 0;  ///< in the second of the second pass that follows the seam
    double levelDrop = 0;        ///< how much quieter the 30 ms round the seam are than the whole pass, in dB
    double click = 0;            ///< the sharpest bend at the seam over the typical bend round it
};

double powerOf(const Clip& clip, size_t from, size_t to) {
    double power = 0;
    for (size_t f = from; f < to; ++f) power += clip.at(f) * clip.at(f);
    return power / static_cast<double>(to - from);
}

// A click is a sudden bend of the wave: its second difference stands out from that of its surroundings.
double clickAt(const Clip& clip, size_t frame) {
    const auto bend = [&](size_t f) { return std::abs(clip.at(f + 1) - 2 * clip.at(f) + clip.at(f - 1)); };
    constexpr size_t round = Clip::rate / 50;
    double sharpest = 0;
    for (size_t f = frame - 1; f <= frame + 1; ++f) sharpest = std::max(sharpest, bend(f));
    double typical = 0;
    for (size_t f = frame - round; f < frame + round; ++f) {
        if (f + 2 < frame || f > frame + 2) typical += bend(f) * bend(f);
    }
    typical = std::sqrt(typical / (2 * round - 5));
    return sharpest / std::max(typical, 1e-9);
}

Seam seamOf(const Clip& out, size_t loopFrames) {
    size_t start = 0;
    while (start < out.frames() && out.samples[2 * start] == 0 && out.samples[2 * start + 1] == 0) ++start;
    Seam seam;
    const size_t seamFrame = start + loopFrames;
    const size_t second = Clip::rate;
    if (seamFrame + second > out.frames()) {
        seam.framesDiffering = second;
        return seam;
    }
    for (size_t k = 0; k < second; ++k) {
        for (int c = 0; c < 2; ++c) {
            if (std::abs(out.samples[2 * (seamFrame + k) + c] - out.samples[2 * (start + k) + c]) > 2) {
                ++seam.framesDiffering;
                break;
            }
        }
    }
    constexpr size_t halfWindow = Clip::rate * 15 / 1000;
    seam.levelDrop = 10 * std::log10(powerOf(out, start, seamFrame) /
                                     std::max(powerOf(out, seamFrame - halfWindow, seamFrame + halfWindow), 1e-12));
    seam.click = clickAt(out, seamFrame);
    return seam;
}

struct Loop {
    std::string file;
    bool asMusic;
    friend void PrintTo(const Loop& loop, std::ostream* out) { *out << loop.file; }
};

class Looping : public testing::TestWithParam<Loop> {};

// The pass after the seam repeats the first one sample for sample, so the player adds no gap; and the file's end
// runs on into its start without a dip or a click.
TEST_P(Looping, GoesRoundWithoutAGapOrAClick) {
    const auto& [file, asMusic] = GetParam();
    const size_t loopFrames = Decoder().decode(builtAssets / file).frames();
    const Seam seam =
        seamOf(mixerOutput(file, asMusic, static_cast<double>(loopFrames) / Clip::rate + 2.5), loopFrames);
    EXPECT_EQ(seam.framesDiffering, 0u);
    EXPECT_LT(seam.levelDrop, 10.0);
    EXPECT_LT(seam.click, 4.0);
}

INSTANTIATE_TEST_SUITE_P(, Looping,
                         testing::Values(Loop{"MainSound.mp3", true}, Loop{"SchoolVan.mp3", true},
                                         Loop{"Shower.mp3", false}, Loop{"Mask.mp3", false}),
                         [](const testing::TestParamInfo<Loop>& info) {
                             return info.param.file.substr(0, info.param.file.find('.'));
                         });

}  // namespace
}  // namespace kiboo
