#include "story/StoryTestScene.h"

namespace kiboo::storytest {
namespace {

using testing::ElementsAre;

TEST(Drag, AnItemLetGoAwayFromTheZoneGoesHomeAtOnceWithItsHint) {
    Play play;
    Story& story = open<QuickStory>(play);
    const Vec2 home = play.centreOf("Tool_Shop1_1.png");
    play.news();
    play.down(home);
    play.frame();
    EXPECT_THAT(play.news(), ElementsAre("sound 10 - tools selcet.mp3"));
    EXPECT_EQ(play.all("Hand.png").size(), 1U) << "the hint goes, the target hand shows";
    EXPECT_THAT(play.find("Hand.png").box.centre(), IsNear(story.P(830, 330), 1));

    play.drag(story.P(500, 500), 0.3);
    EXPECT_THAT(play.centreOf("Tool_Shop1_1.png"), IsNear(story.P(500, 500), 1));
    play.up(story.P(500, 500));
    play.wait(0.3);
    EXPECT_THAT(play.centreOf("Tool_Shop1_1.png"), IsNear(home, 1));
    EXPECT_EQ(play.all("Hand.png").size(), 1U);
    EXPECT_THAT(play.find("Hand.png").box.centre(), IsNear(story.P(230, 330), 15));
    EXPECT_EQ(story.step, Story::Carry);
    EXPECT_EQ(story.dragItem, 0);
}

TEST(Drag, ADropHidesTheItemRewardsAfterHalfASecondAndOpensTheNextTaskASecondLater) {
    Play play;
    Story& story = open<QuickStory>(play);
    play.down(play.centreOf("Tool_Shop1_1.png"));
    play.frame();
    play.move(story.P(700, 300));
    play.frame();
    const Seconds dropped = play.now();
    EXPECT_EQ(story.step, StoryScene::Locked);
    EXPECT_FALSE(play.sees("Tool_Shop1_1.png"));
    EXPECT_FALSE(play.sees("Hand.png"));
    play.up(story.P(700, 300));
    play.frame();
    EXPECT_FALSE(play.sees("Tool_Shop1_1.png")) << "the lift after a drop changes nothing";

    play.waitToSee("star2.plist", 1);
    EXPECT_NEAR(play.now() - dropped, 0.5, 0.02);
    EXPECT_THAT(play.news(), testing::IsSupersetOf({"sound particle.mp3"}));
    play.waitUntil([&] { return story.step == Story::Foam; }, "the next task", 2);
    EXPECT_NEAR(play.now() - dropped, 1.5, 0.02);
}

TEST(Drag, OnlyTheFingerThatPickedTheItemMovesOrDropsIt) {
    Play play;
    Story& story = open<QuickStory>(play);
    const Vec2 home = play.centreOf("Tool_Shop1_1.png");
    play.down(home, 0);
    play.frame();
    play.down(story.P(500, 100), 1);
    play.frame();
    play.move(story.P(800, 300), 1);
    play.frame();
    play.up(story.P(800, 300), 1);
    play.frame();
    EXPECT_THAT(play.centreOf("Tool_Shop1_1.png"), IsNear(home, 1));
    EXPECT_EQ(story.dragItem, 1);

    play.drag(story.P(800, 300), 0.3);
    EXPECT_EQ(story.step, StoryScene::Locked) << "the first finger still carries it";
}

}  // namespace
}  // namespace kiboo::storytest
