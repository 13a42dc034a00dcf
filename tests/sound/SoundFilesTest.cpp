#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "platform/SoundFile.h"
#include "sound/Clips.h"
#include "support/Play.h"

namespace kiboo {
namespace {

namespace fs = std::filesystem;

std::string headOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(12, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

// An MP3 begins with its tag or with a frame's sync bits; a WAV with its RIFF header.
bool isInFormatOfItsName(const fs::path& file) {
    const std::string head = headOf(file);
    if (file.extension() == ".wav") return head.size() == 12 && head.starts_with("RIFF") && head.substr(8) == "WAVE";
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(head[i]); };
    return head.starts_with("ID3") || (head.size() >= 2 && byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0);
}

class SoundFile : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { decoder = std::make_unique<Decoder>(); }
    static void TearDownTestSuite() { decoder.reset(); }
    static std::unique_ptr<Decoder> decoder;
};
std::unique_ptr<Decoder> SoundFile::decoder;

TEST_P(SoundFile, DecodesInItsFormatAndSoundsAtOnceNeitherSilentNorClipped) {
    const fs::path file = builtAssets / GetParam();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(isInFormatOfItsName(file));
    EXPECT_EQ(soundFault(readFile(file)), std::nullopt) << "the mixer would refuse it";
    const Clip clip = decoder->decode(file);
    const Levels levels = levelsOf(clip);
    EXPECT_GT(clip.seconds(), 0.04);
    EXPECT_GT(levels.peak, -20.0) << "too quiet to hear";
    EXPECT_GT(levels.active, -40.0) << "too quiet to hear";
    const auto loudest = std::ranges::max(clip.samples, {}, [](int16_t s) { return std::abs(int{s}); });
    EXPECT_LT(std::abs(int{loudest}), 32767) << "touches full scale";
    EXPECT_LE(levels.leadingQuiet, 0.05);
}

INSTANTIATE_TEST_SUITE_P(, SoundFile, testing::ValuesIn(soundCatalogue().all()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

class Sounds : public testing::Test {
protected:
    Decoder decoder;
    Levels levelsOf(const std::string& file) const { return kiboo::levelsOf(decoder.decode(builtAssets / file)); }
    double secondsOf(const std::string& file) const { return decoder.decode(builtAssets / file).seconds(); }
};

TEST_F(Sounds, SpeakAllAtOneLevelClearlyOverTheMusic) {
    std::map<double, std::string> byLevel;
    for (const std::string& file : soundCatalogue().speech) byLevel.emplace(levelsOf(file).active, file);
    const auto& [quietest, quietestFile] = *byLevel.begin();
    const auto& [loudest, loudestFile] = *byLevel.rbegin();
    EXPECT_LE(loudest - quietest, 3.0) << quietestFile << " at " << quietest << " dB, " << loudestFile << " at "
                                       << loudest << " dB";
    double bothTunes = 0;
    for (const std::string& tune : soundCatalogue().music) {
        const double rms = levelsOf(tune).rms;
        EXPECT_GE(quietest - rms, 10.0) << tune;
        bothTunes += std::pow(10.0, rms / 10);
    }
    // During the van's drive its tune plays on top of the main one.
    EXPECT_GE(quietest - 10 * std::log10(bothTunes), 8.0);
}

// The clips that the next one follows after a fixed wait must have ended by then.
TEST_F(Sounds, FitTheGapsThatTheScenesLeaveThem) {
    struct Gap {
        std::string file;
        double seconds;
    };
    std::vector<Gap> gaps{
        {"Four.wav", 1.3},        // the flashcard's "for", 1.3 s before the word
        {"Four.mp3", 0.7},        // the word card's "for", 0.7 s before the word
        {"drinkGlass.mp3", 0.7},  // a sip every 0.7 s
        {"AlarmClock.mp3", 1.0},  // a ring every second
        {"Click.mp3", 0.3},       // five clicks 0.3 s apart
    };
    // A letter is followed by "for" 0.5 s later on a flashcard; a number by its word 1.2 s later on its card.
    for (char letter = 'a'; letter <= 'z'; ++letter) gaps.push_back({std::string(1, letter) + ".mp3", 0.5});
    for (int n = 1; n <= 20; ++n) gaps.push_back({std::to_string(n) + ".mp3", 1.2});
    // A sound card's icons stop 2 s after its noise starts.
    for (int n = 1; n <= 10; ++n) gaps.push_back({"Latest_Voice_" + std::to_string(n) + ".mp3", 2.1});
    for (const auto& [file, seconds] : gaps) EXPECT_LE(secondsOf(file), seconds) << file;
}

TEST_F(Sounds, PlayTunesLongEnoughToBearListeningTo) {
    EXPECT_GE(secondsOf("MainSound.mp3"), 45.0);
    EXPECT_GE(secondsOf("SchoolVan.mp3"), 16.0);
}

}  // namespace
}  // namespace kiboo
