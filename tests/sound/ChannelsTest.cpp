#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/AudioPlayer.h"
#include "engine/Problems.h"
#include "platform/Mixer.h"
#include "sound/Clips.h"

namespace kiboo {
namespace {

// The busiest moment of a scene: the shower runs, a task's burst and praise start, and the child keeps tapping.
TEST(Channels, LetAPraiseABurstAndALoopSoundOnWhileTapsPileUp) {
    Mixer mixer(builtAssets, "dummy");
    mixer.playEffect(1, "Shower.mp3", true);
    mixer.playEffect(2, "particle.mp3", false);
    mixer.playEffect(3, "shine_sound_1.mp3", false);
    mixer.playEffect(4, "cheer_star.mp3", false);
    mixer.playEffect(5, "Excellent.mp3", false);
    constexpr int taps = 20;
    for (EffectId tap = 6; tap < 6 + taps; ++tap) mixer.playEffect(tap, "10 - tools selcet.mp3", false);
    mixer.catchUp();
    // Channels are handed out in order, so the first five hold the loop, the burst, the shine, the cheer and the
    // praise: none of them made way for a tap.
    for (int channel = 0; channel < 5; ++channel) EXPECT_EQ(Mix_Playing(channel), 1) << "channel " << channel;
    EXPECT_EQ(Mix_Playing(-1), 5 + taps);
}

// A sound stopped with a fade dies away over it, and the others sound on.
TEST(Channels, FadeOutOnlyTheEffectThatIsStopped) {
    Mixer mixer(builtAssets, "dummy");
    mixer.playEffect(1, "SchoolVan.mp3", false);
    mixer.playEffect(2, "Shower.mp3", true);
    mixer.fadeOutEffect(1, 0.3);
    mixer.catchUp();
    EXPECT_EQ(Mix_FadingChannel(0), MIX_FADING_OUT);
    EXPECT_EQ(Mix_FadingChannel(1), MIX_NO_FADING);
    EXPECT_EQ(Mix_Playing(1), 1);
}

// Without a sound device, whether there is no such driver or it cannot be opened, the mixer says so once and takes
// every call in silence; the game goes on as though its sounds played.
TEST(Channels, TakeEveryCallInSilenceWithoutASoundDevice) {
    for (const char* driver : {"nowhere", "disk"}) {
        SCOPED_TRACE(driver);
        std::vector<std::string> problems;
        listenForProblems([&](const Problem& problem) { problems.push_back(problem.line); });
        std::vector<std::string> heard;
        const Journal journal = [&](const std::string& kind, const std::string& what) {
            heard.push_back(std::string(kind).append(" ").append(what));
        };
        setenv("SDL_DISKAUDIOFILE", "/no/such/folder/out", 1);  // NOLINT(concurrency-mt-unsafe): before SDL starts
        {
            Mixer mixer(builtAssets, driver);
            AudioPlayer audio(mixer, journal);
            audio.playMusic("MainSound.mp3");
            const EffectId shower = audio.playLoop("Shower.mp3");
            audio.playEffect("next.mp3");
            mixer.setSuspended(true);
            mixer.setSuspended(false);
            audio.pauseMusic();
            audio.stopLoop(shower);
            mixer.catchUp();
        }
        unsetenv("SDL_DISKAUDIOFILE");  // NOLINT(concurrency-mt-unsafe)
        listenForProblems(nullptr);
        EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("playing without sound")));
        EXPECT_THAT(heard, testing::ElementsAre("music MainSound.mp3", "loop Shower.mp3", "sound next.mp3",
                                                "music pause", "stop Shower.mp3"));
    }
}

}  // namespace
}  // namespace kiboo
