#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kiboo
