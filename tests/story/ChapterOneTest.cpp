#include "story/ChapterOne.h"

namespace kiboo::chapterone {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class ChapterOne : public InEveryWindow {};
INSTANTIATE_IN_EVERY_WINDOW(ChapterOne);

TEST_P(ChapterOne, IsPlayedByTouchesAloneFromChapterCardOneIntoTheBath) {
    Play play("LevelScreen", {.size = GetParam()});
    play.tapOn("Level_1.png");
    play.waitForScene("Baby_Bed", 1);
    const Seconds woken = play.now();
    EXPECT_THAT(play.news(), Contains("host IntertialCall"));

    // The clock rings after the banner, and takes a tap once the hand shows.
    tapTheClock(play);
    EXPECT_NEAR(firstTimeOf(play, "sound AlarmClock.mp3") - woken, 6.5, 0.05);
    EXPECT_EQ(play.count("sound AlarmClock.mp3"), 3);
    const Seconds rang = play.now();
    ASSERT_EQ(running().step, 0) << "the clock answers where the hand points";
    tapTheBlanket(play);
    EXPECT_NEAR(play.timeOf("sound particle.mp3") - rang, 0.8, 0.05);
    const Seconds blanket = play.now();
    ASSERT_EQ(running().step, 0) << "the blanket answers where the hand points";
    play.waitForScene("ToiletScene", 10);
    EXPECT_NEAR(play.now() - blanket, 7.6 + 1.0, 0.05) << "a one-second fade";
    EXPECT_THAT(play.loops(), IsEmpty());

    // The toilet and the hand washing: seven taps where the hand points, each task opening so long after the last.
    constexpr std::array<Seconds, 6> opensAfter{1.0, 10.6, 1.6, 1.6, 4.8, 5.0};
    for (int task = ToiletScene::Switch; task <= ToiletScene::WaterOff; ++task) {
        if (task > ToiletScene::Switch) {
            const Seconds tapped = play.now();
            awaitStep(play, task, 15);
            EXPECT_NEAR(play.now() - tapped, opensAfter.at(task - 2), 0.05) << "task " << task;
        }
        tapTheHint(play, 1.3);
        ASSERT_EQ(running().step, 0) << "task " << task << " answers where the hand points";
        if (task == ToiletScene::WaterOn) {
            EXPECT_THAT(play.loops(), testing::ElementsAre("Shower.mp3"));
        }
    }
    const Seconds washed = play.now();
    EXPECT_THAT(play.loops(), IsEmpty());
    play.waitForScene("PlayArea", 6);
    EXPECT_NEAR(play.now() - washed, 4.0 + 1.0, 0.05);
    EXPECT_EQ(play.count("sound cheer_star.mp3"), 1);

    // Brushing, rinsing, the tongue, the glass, the shower and the towel.
    brushUntil(play, PlayArea::Towel);
    dryTheFace(play);
    lift(play);
    const Seconds dried = play.now();
    EXPECT_EQ(running().step, 0);
    play.waitUntil([&] { return running().step == StoryScene::Finished; }, "the end", 1);
    EXPECT_NEAR(play.now() - dried, 0.5, 0.05);
    play.waitForScene("Bathroom", 5);
    EXPECT_NEAR(play.now() - dried, 0.5 + 3.5 + 1.0, 0.05);
    EXPECT_THAT(play.loops(), IsEmpty());
    EXPECT_EQ(play.count("host IntertialCall"), 2) << "at the wake-up's start and at the bath's";
    EXPECT_THAT(play.news(), Not(Contains("host BannerShow_Footer")));
}

}  // namespace
}  // namespace kiboo::chapterone
