/*
 * Plays the toilet scene by taps and checks that a tap counts only on the right thing in the right
 * step, and that the water's picture, particles and looping sound start and stop together.
 * washUntil brings a fresh scene to the step under test, tapTheHint makes the awaited tap, and
 * awaitStep waits for the next step.
 */
#include "story/ChapterOne.h"

namespace kiboo::chapterone {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Toilet, InTheDarkOnlyTheSwitchAnswersAndTheMirrorOnlyInItsTurn) {
    Play play("ToiletScene");
    const DesignSpace space = play.space(50);
    // Throws away the opening events, so that any sound after this comes from the taps.
    play.news();
    for (const Vec2 wrong : {space.P(268, 350), space.P(821, 331), space.P(394, 489), space.P(162, 569)}) {
        play.tapAt(wrong);
    }
    EXPECT_THAT(play.news(), IsEmpty());
    EXPECT_EQ(running().step, ToiletScene::Switch);

    washUntil(play, ToiletScene::StandingBaby);
    play.news();
    play.tapAt(space.P(450, 489));  // the mirror, beside her
    play.tapAt(space.P(821, 331));
    EXPECT_THAT(play.news(), IsEmpty());
    EXPECT_EQ(running().step, ToiletScene::StandingBaby);
}

TEST(Toilet, SheSitsOnTheToiletTenSecondsBeforeTheNextTap) {
    Play play("ToiletScene");
    washUntil(play, ToiletScene::StandingBaby);
    tapTheHint(play, 1.3);
    const Seconds sat = play.now();
    // The tap at 10.3 s comes shortly before the next step opens at 10.6 s. The count of 2 covers
    // the taps already taken; a third sound would mean this one was taken too.
    play.wait(10.3);
    play.tapAt(play.space(50).P(821, 331));
    EXPECT_EQ(play.count("sound 10 - tools selcet.mp3"), 2) << "input is off while she sits";
    awaitStep(play, ToiletScene::ToiletBaby, 15);
    EXPECT_NEAR(play.now() - sat, 10.6, 0.05);
}

TEST(Toilet, OnlyTheHandleTurnsTheWaterOnOnceAndOff) {
    Play play("ToiletScene");
    washUntil(play, ToiletScene::WaterOn);
    play.wait(0.1);
    play.news();
    // The spout above the handle, the basin, her hands and her face.
    const Vec2 handle = play.centreOf("Water_nul1.png");
    const float m = play.space().m;
    // The offsets are design units from the handle's centre, scaled by m to the window, so {0, 90}
    // stays on the spout at any size.
    for (const Vec2 wrong : {Vec2{0, 90}, Vec2{180, -30}, Vec2{130, 80}, Vec2{110, 330}}) {
        play.tapAt(handle + wrong * m);
    }
    EXPECT_THAT(play.news(), IsEmpty());

    tapTheHint(play, 1.3);
    // A second tap straight after the first must neither shut the water nor start a second loop,
    // so Shower.mp3 is listed exactly once.
    play.tapOn("Water_nul2.png");
    EXPECT_THAT(play.loops(), ElementsAre("Shower.mp3"));
    EXPECT_TRUE(play.sees("particle_Ganddi.plist")) << "water runs into the basin";
    awaitStep(play, ToiletScene::WaterOff, 5.1);
    tapTheHint(play, 1.3);
    EXPECT_THAT(play.loops(), IsEmpty());
    EXPECT_FALSE(play.sees("particle_Ganddi.plist"));
    EXPECT_TRUE(play.sees("Water_nul1.png")) << "the tap is shut again";
}

TEST(Toilet, TheBackButtonWhileTheWaterRunsLeavesAndNoLoopSoundsAfterwards) {
    Play play("ToiletScene");
    washUntil(play, ToiletScene::WaterOn);
    tapTheHint(play, 1.3);
    // WaterOff is the step in which the water still runs and waits to be shut, so the loop is
    // sounding when the back button is tapped.
    awaitStep(play, ToiletScene::WaterOff, 5.1);
    play.news();
    play.tapAt(play.space().raw(45, 595));
    EXPECT_THAT(play.news(), ElementsAre("sound PlayButton.mp3", "host BannerHide", "host IntertialCall"));
    play.waitForScene("LevelScreen", 1);
    EXPECT_THAT(play.loops(), IsEmpty());
}

}  // namespace
}  // namespace kiboo::chapterone
