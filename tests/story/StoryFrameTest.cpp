/*
 * Plays small two-task stories on the frame and checks when input is locked, what is heard and how
 * the end chain runs. A test gets the running story from open, drives it with timed taps and
 * drags, then compares story.step, the pictures in sight and news(). Since news() returns what was
 * heard after its last call, some tests call it just to discard earlier events.
 */
#include <ranges>
#include <set>

#include "story/StoryTestScene.h"

namespace kiboo::storytest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(StoryFrame, ABannerLocksEveryTapForThreeAndAHalfSecondsThenOpensTheFirstTask) {
    Play play;
    Story& story = open<BannerStory>(play);
    EXPECT_THAT(play.news(), ElementsAre("host IntertialCall", "scene BannerStory"));
    EXPECT_TRUE(play.sees("It's a time to Wake up my \ncute Baby..."));

    // 3.4 s is just inside the 3.5 s lock, so neither the back button nor the soap may make a
    // sound.
    play.wait(3.4);
    play.tapAt(backOf(play));
    play.tapOn("Tool_Shop1_1.png");
    EXPECT_THAT(play.news(), IsEmpty());
    EXPECT_EQ(story.step, StoryScene::Locked);

    play.waitUntil([&] { return story.step == Story::Carry; }, "the first task", 0.2);
    EXPECT_NEAR(play.now() - play.timeOf("scene BannerStory"), 3.5, 0.02);
    EXPECT_TRUE(play.sees("Hand.png"));
    play.waitUntil([&] { return !play.sees("Loddig_bg.png"); }, "the banner to go", 1);
    EXPECT_NEAR(play.now() - play.timeOf("scene BannerStory"), 4.4, 0.02);
}

TEST(StoryFrame, WithoutABannerTheFirstTaskIsOpenAtOnce) {
    Play play;
    Story& story = open<QuickStory>(play);
    EXPECT_EQ(story.step, Story::Carry);
    EXPECT_TRUE(play.sees("Hand.png"));
    EXPECT_FALSE(play.sees("Loddig_bg.png"));
    EXPECT_THAT(play.news(), ElementsAre("scene QuickStory"));
}

TEST(StoryFrame, TheBackButtonLeavesForTheChapterMenuWithTheHostCallsOfItsRow) {
    struct Case {
        std::function<Story&(Play&)> open;
        std::vector<std::string> heard;
    };
    // The two rows differ in when they make the host's IntertialCall: the banner story makes it on
    // opening and not on leaving, the quick one the other way round.
    const std::vector<Case> cases{
        {[](Play& play) -> Story& { return open<BannerStory>(play); }, {"sound PlayButton.mp3", "host BannerHide"}},
        {[](Play& play) -> Story& { return open<QuickStory>(play); },
         {"sound PlayButton.mp3", "host BannerHide", "host IntertialCall"}},
    };
    for (const Case& each : cases) {
        Play play;
        Story& story = each.open(play);
        // Four seconds outlast the 3.5 s banner lock, so the same steps serve both stories.
        play.wait(4);
        play.down(play.centreOf("Tool_Shop1_1.png"));
        play.frame();
        play.news();
        play.down(backOf(play), 1);  // a second finger, while the first carries the soap
        play.frame();
        play.up(backOf(play), 1);
        EXPECT_EQ(play.news(), each.heard);
        // Read before LevelScreen is awaited: story refers to the running scene's layer and must
        // not be used once that is replaced.
        EXPECT_EQ(story.step, Story::Carry) << "the back button opens no task";
        play.waitForScene("LevelScreen", 1);
    }
}

TEST(StoryFrame, TheEndChainCelebratesAfterTheRowsDelayAndLeavesOneAndAHalfSecondsLater) {
    Play play;
    Story& story = open<QuickStory>(play);
    carrySoap(play, story);
    play.down(play.centreOf("Tool_Shop1_1.png"));
    // 82 rubs are enough for isDone, but the end chain starts when the finger lifts, so the times
    // below count from the frame after that.
    play.rubOver(story.P(800, 300), 82);
    play.up(play.fingerAt());
    play.frame();
    const Seconds finished = play.now();
    EXPECT_EQ(story.step, StoryScene::Finished);

    play.waitToSee("bg.plist", 3);
    EXPECT_NEAR(play.now() - finished, 2.0, 0.02);
    EXPECT_EQ(exits, 0);
    // Lands about 2.6 s after the finish, between the celebration at 2.0 s and the exit at 3.5 s.
    play.wait(0.6);
    play.tapOn("Tool_Shop1_1.png");
    EXPECT_EQ(story.step, StoryScene::Finished) << "nothing but the back button answers now";
    play.waitUntil([] { return exits == 1; }, "the exit", 1);
    EXPECT_NEAR(play.now() - finished, 3.5, 0.02);
    play.wait(1);
    EXPECT_EQ(exits, 1);
}

TEST(StoryFrame, TheBagScenesEndChainKeepsInputLockedAndAsksForTheFooterAfterItsExit) {
    Play play;
    Story& story = open<LockedStory>(play);
    EXPECT_THAT(play.news(), ElementsAre("host BannerHide", "scene LockedStory"));
    carrySoap(play, story);
    play.down(play.centreOf("Tool_Shop1_1.png"));
    play.rubOver(story.P(800, 300), 82);
    play.up(play.fingerAt());
    play.frame();
    play.wait(3.4);
    // A back button that answered here would change the scene; the story's own exit cannot, as it
    // just counts.
    play.tapAt(backOf(play));
    EXPECT_EQ(play.scene(), "LockedStory");
    play.waitUntil([] { return exits == 1; }, "the exit", 1);
    EXPECT_THAT(play.news(), Contains("host BannerShow_Footer"));
}

TEST(StoryFrame, PraisesGoRoundTheirCycleOfThirteenFromARandomStepOfTheFirstEleven) {
    const std::vector<std::string> cycle{
        "Excellent.mp3",    "thatsGreat.mp3",   "awesome1.mp3", "excellent_01.mp3", "fantastic.mp3",
        "good_job_01.mp3",  "nice.mp3",         "Awesome.mp3",  "perfect-04.mp3",   "Superb.mp3",
        "excellent_01.mp3", "well_done_01.mp3", "woow_01.mp3",
    };
    std::set<size_t> starts;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        Play play({.seed = seed});
        Story& story = open<QuickStory>(play);
        play.news();
        // The inclusive bound asks for 14 praises: a full round of 13 and one more that must equal
        // the first.
        for (size_t praise = 0; praise <= cycle.size(); ++praise) story.RandomSound();
        std::vector<std::string> heard;
        for (const std::string& event : play.news()) heard.push_back(event.substr(event.find(' ') + 1));
        ASSERT_EQ(heard.size(), cycle.size() + 1);
        size_t start = 0;
        // Tries starts 0 to 10, reading the cycle from there with wrap-around: from 10, the fourth
        // praise is cycle[13 % 13], Excellent.mp3. The first name alone would not settle it, as
        // excellent_01.mp3 stands at both 3 and 10. Without a match start ends at 11 and fails the
        // check below.
        while (start < 11 &&
               !std::ranges::equal(std::views::iota(start, start + cycle.size()), heard | std::views::take(13), {},
                                   [&](size_t step) { return cycle[step % cycle.size()]; })) {
            ++start;
        }
        EXPECT_LT(start, 11U) << "seed " << seed << " began outside the first eleven, or left the order";
        EXPECT_EQ(heard.back(), heard.front()) << "thirteen praises come back to the first";
        starts.insert(start);
    }
    EXPECT_GT(starts.size(), 1U) << "each scene starts the cycle somewhere else";
}

}  // namespace
}  // namespace kiboo::storytest
