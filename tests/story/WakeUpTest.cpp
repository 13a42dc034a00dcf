/*
 * Plays the bedroom scene from the banner to the way out and checks the time of each stage: the
 * locked banner, the ringing clock, the tap on the blanket and her waking. tapTheClock and
 * tapTheBlanket make the two awaited taps, and the times are measured from them. Taps made too
 * early must leave no sound behind.
 */
#include "story/Baby_Bed.h"
#include "story/ChapterOne.h"

namespace kiboo::chapterone {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

Vec2 clockOf(const Play& play) {
    return play.space(150).P(568, 320);
}

TEST(WakeUp, NothingAnswersDuringTheBannerAndOnlyTheBackButtonBeforeTheClockRings) {
    Play play("Baby_Bed");
    play.news();
    play.wait(3.4);
    play.tapAt(clockOf(play));
    play.tapAt(backOf(play));
    EXPECT_THAT(play.news(), IsEmpty());

    // Now about 4.4 s in, past the 3.5 s lock but before the ringing: the clock and the blanket
    // stay silent while the back button already works.
    play.wait(1.0);
    play.tapAt(clockOf(play));
    play.tapAt(play.space(150).P(607, 258));  // the blanket
    EXPECT_THAT(play.news(), IsEmpty());
    play.tapAt(backOf(play));
    EXPECT_THAT(play.news(), ElementsAre("sound PlayButton.mp3", "host BannerHide"));
    play.waitForScene("LevelScreen", 1);
}

TEST(WakeUp, TheClockRingsOnceASecondAndAnswersOneTapOnlyOnceTheHandShows) {
    Play play("Baby_Bed");
    play.waitUntil([&] { return play.count("sound AlarmClock.mp3") == 1; }, "the ringing");
    const Seconds ringing = play.now();
    play.wait(1.0);
    play.tapAt(clockOf(play));
    play.tapAt(play.space(150).P(607, 258));
    EXPECT_EQ(play.count("sound 10 - tools selcet.mp3"), 0) << "input is off for 2 s";

    tapTheClock(play);
    const Seconds tapped = play.now();
    // The hand shows and the tap is taken 2.1 s after the first ring. By then the clock has rung
    // at 0, 1 and 2 s, hence the count of 3.
    EXPECT_NEAR(tapped - ringing, 2.1, 0.05);
    EXPECT_EQ(play.count("sound AlarmClock.mp3"), 3);
    play.tapAt(clockOf(play));
    // The blanket is tapped about 2.0 s after the clock, still inside the 2.3 s without input, so
    // the tap sound stays at one.
    play.wait(2.0);
    play.tapAt(play.space(150).P(607, 258));
    EXPECT_EQ(play.count("sound 10 - tools selcet.mp3"), 1) << "nothing more for 2.3 s";
    EXPECT_EQ(play.count("sound AlarmClock.mp3"), 3) << "the ringing stopped with the tap";
    EXPECT_NEAR(play.timeOf("sound particle.mp3") - tapped, 0.8, 0.05);
    // The praise must be the last event of all; another ring or an accepted tap would stand behind
    // it and spoil the time.
    EXPECT_NEAR(play.events.back().time - tapped, 1.8, 0.05) << "the praise";
    EXPECT_FALSE(play.sees("SoundIcon1.png"));
}

TEST(WakeUp, TheBackButtonWhileTheClockRingsLeavesAndTheRingingEnds) {
    Play play("Baby_Bed");
    play.waitToSee("Indication_Hand.png", 10);
    play.wait(0.1);
    play.tapAt(backOf(play));
    play.waitForScene("LevelScreen", 1);
    const int rung = play.count("sound AlarmClock.mp3");
    // A clock still ringing once a second would add about three rings in this time.
    play.wait(3);
    EXPECT_EQ(play.count("sound AlarmClock.mp3"), rung);
}

TEST(WakeUp, SheWakesSitsUpAndLeavesAndTheBackButtonStillAnswersInTheLastSecond) {
    struct Case {
        bool back;
        std::string nextScene;
    };
    for (const Case& each : {Case{false, "ToiletScene"}, Case{true, "LevelScreen"}}) {
        Play play("Baby_Bed");
        tapTheClock(play);
        tapTheBlanket(play);
        const Seconds tapped = play.now();
        EXPECT_FALSE(play.sees("zImage.png")) << "the sleep letters stop";
        play.waitToSee("Bed_Baby1.png", 3);
        // The yawn starts 0.8 s after the tap and lasts 1.3 s, so her eyes open at 2.1 s; the
        // smile follows at 5.2 s.
        EXPECT_NEAR(play.now() - tapped, 0.8 + 1.3, 0.05) << "her eyes open after the yawn";
        play.waitToSee("Bed_Baby2_1_lip1.png", 5);
        EXPECT_NEAR(play.now() - tapped, 4.1 + 1.1, 0.05) << "she smiles, sitting up";
        EXPECT_FALSE(play.sees("Bed.png"));
        play.waitToSee("bg.plist", 3);
        // The celebration starts the last stretch before the exit. Left alone, the scene goes on
        // to ToiletScene; a back tap 0.6 s in must win and lead to LevelScreen.
        if (each.back) {
            play.wait(0.6);
            play.tapAt(backOf(play));
        }
        play.waitForScene(each.nextScene, 3);
    }
}

}  // namespace
}  // namespace kiboo::chapterone
