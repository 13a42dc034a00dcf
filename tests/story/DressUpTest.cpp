/*
 * Plays the dressing scene by touch and checks the pictures, their places, the sounds and the step
 * that follow. Except for the first test, which starts at the shut cupboard, each test lets reach
 * play the opening moves of dressUpMoves, then waits with awaitTask until the next step's hint
 * shows, and only then makes the touches it is about. Where sounds or host calls matter, news() is
 * read and dropped just before those touches, so that the later expectation sees only what they
 * caused.
 */
#include <ranges>

#include "story/SchoolDay.h"

namespace kiboo::schoolday {
namespace {

using testing::IsEmpty;

// Goes through the same dressingSpace as dressUpMoves, so a literal point such as (597, 579) means
// the same spot on her hair here and in the moves, whatever the window's size.
Vec2 design(const Play& play, double x, double y) {
    return dressingSpace(play).P(x, y);
}

TEST(DressUp, TheThingsInTheCupboardCanBeTouchedOnlyOnceItIsOpen) {
    Play play("DressUp");
    play.wait(3.0);
    // Drops what the opening reported; otherwise the empty news expected after the tap could not
    // speak for the tap alone.
    play.news();
    play.tapOn("Baby_dreeup_cubord1.png");
    EXPECT_THAT(play.news(), IsEmpty()) << "the banner still locks every tap";
    awaitTask(play, 1);
    EXPECT_FALSE(play.sees("Hair_tool.png"));
    // The brush is not drawn while the cupboard is shut, so it cannot be found by its picture. The
    // carry runs from its home to the point where step 2 succeeds, which leaves the shut cupboard
    // as the reason that nothing happens.
    play.carry(design(play, 138, 339), design(play, 597, 579));
    EXPECT_THAT(play.news(), IsEmpty());
    EXPECT_TRUE(play.sees("Baby_dresup_Hair_2_1.png"));

    play.tapOn("Baby_dreeup_cubord1.png");
    for (const char* item : {"Hair_tool.png", "Dressup.png", "Shose.png", "Cmplt_Bag_Empty.png"}) {
        EXPECT_TRUE(play.sees(item)) << item;
    }
    EXPECT_TRUE(play.sees("Baby_dreeup_cubord2.png"));
}

TEST(DressUp, TheBrushCombsHerHairAtItsFirstTouchAndTheDressFollowsASecondAfterItIsLetGo) {
    Play play("DressUp");
    reach(play, dressUpMoves(), 1);
    awaitTask(play, 2);
    play.news();
    play.down(play.centreOf("Hair_tool.png"));
    play.frame();
    EXPECT_TRUE(play.sees("Baby_dresup_Eye_Close.png"));
    // On her hair, away from it and on it again: a star given for each arrival would be counted
    // twice below.
    for (const Vec2 point : {design(play, 597, 579), design(play, 900, 300), design(play, 597, 579)}) {
        play.drag(point, 0.3);
    }
    // With the two drags after the first arrival this makes 0.3 + 0.3 + 1.0 = 1.6 seconds of
    // holding on, longer than the one-second delay before the dress. The step is still 2
    // afterwards, so the delay cannot have begun at the combing.
    play.wait(1.0);
    EXPECT_EQ(std::ranges::count(play.news(), "sound particle.mp3"), 1) << "one star, however often the brush comes";
    EXPECT_TRUE(play.sees("Baby_dresup_Hair_Left.png"));
    EXPECT_FALSE(play.sees("Baby_dresup_Hair_2_1.png"));
    EXPECT_EQ(running().step, 2) << "she still holds the brush";

    play.up(design(play, 597, 579));
    // Taken before the next frame, so that the second counts from the release itself.
    const Seconds released = play.now();
    play.frame();
    EXPECT_THAT(play.centreOf("Hair_tool.png"), IsNear(design(play, 138, 339), 1));
    EXPECT_TRUE(play.sees("Baby_dresup_Eye_open.png"));
    EXPECT_TRUE(play.sees("Baby_dresup_Hair_1.png"));
    awaitTask(play, 3);
    EXPECT_NEAR(play.now() - released, 1.0, 0.05);
}

TEST(DressUp, ASecondFingerOnTheBrushTakesItOverAndTheFirstLetsGoOfNothing) {
    Play play("DressUp");
    reach(play, dressUpMoves(), 1);
    awaitTask(play, 2);
    play.down(play.centreOf("Hair_tool.png"), 0);
    play.frame();
    play.move(design(play, 300, 300), 0);
    play.frame();
    play.news();
    // The second finger lands where the first has carried the brush, not at its home. The
    // selection sound shows that it has taken the brush, so lifting finger 0 next must not send
    // the brush home.
    play.down(design(play, 300, 300), 1);
    play.frame();
    EXPECT_THAT(play.news(), testing::ElementsAre("sound 10 - tools selcet.mp3"));
    play.up(design(play, 300, 300), 0);
    play.frame();
    EXPECT_THAT(play.centreOf("Hair_tool.png"), IsNear(design(play, 300, 300), 1)) << "still held";
    for (int event = 1; event <= 20; ++event) {
        // Dividing by 20.0 keeps the fraction; with whole numbers it would be 0 until the last
        // event, and the brush would jump to her hair in one move.
        play.move(design(play, 300, 300) + (design(play, 597, 579) - design(play, 300, 300)) * (event / 20.0), 1);
        play.frame();
    }
    EXPECT_TRUE(play.sees("Baby_dresup_Hair_1.png"));
    play.up(design(play, 597, 579), 1);
    play.frame();
    EXPECT_THAT(play.centreOf("Hair_tool.png"), IsNear(design(play, 138, 339), 1));
    awaitTask(play, 3);
}

TEST(DressUp, TheDressLetGoBesideHerGoesHomeAtOnceAndItsHintComesBack) {
    Play play("DressUp");
    reach(play, dressUpMoves(), 2);
    awaitTask(play, 3);
    play.news();
    play.carry(play.centreOf("Dressup.png"), design(play, 300, 150));
    EXPECT_THAT(play.centreOf("Dressup.png"), IsNear(design(play, 260, 503), 1));
    EXPECT_TRUE(play.sees("Baby_dresup_Eye_open.png"));
    EXPECT_TRUE(play.sees("Baby_dresup_body_Towal.png"));
    play.wait(0.5);
    const std::vector<Play::Seen> hands = play.all("Hand.png");
    // An assertion that ends the test, because front() below needs at least one hand.
    ASSERT_EQ(hands.size(), 1U) << "the target hand goes with the dress";
    EXPECT_THAT(hands.front().box.centre(), IsNear(design(play, 331, 546), 8 * play.space().m));

    play.tapOn("Hair_tool.png");
    // This is the very point where step 4 accepts the shoes, so they are refused for coming too
    // early and not for missing her.
    play.carry(play.centreOf("Shose.png"), design(play, 597, 100));
    EXPECT_TRUE(play.sees("Baby_dresup_bodyWithout_shose.png")) << "the shoes wait for the dress";

    play.carry(play.centreOf("Dressup.png"), design(play, 597, 385));
    EXPECT_FALSE(play.sees("Dressup.png"));
    EXPECT_TRUE(play.sees("Baby_dresup_body_Dressup.png"));
    EXPECT_TRUE(play.sees("Baby_dresup_Eye_Close.png")) << "until the shoes are due";
    awaitTask(play, 4);
    EXPECT_TRUE(play.sees("Baby_dresup_Eye_open.png"));
}

TEST(DressUp, TheBagsOutlineShowsOnTheChairOnlyWhileTheBagIsCarried) {
    Play play("DressUp");
    reach(play, dressUpMoves(), 4);
    awaitTask(play, 5);
    play.down(play.centreOf("Cmplt_Bag_Empty.png"));
    play.drag(design(play, 800, 150), 0.3);
    // Looks the picture up afresh at each call. While the bag is carried the first match is the
    // outline, at opacity 130; once the bag is on the chair the one match left must be at 255. The
    // count of 1 alone could not tell a placed bag from a dropped one.
    const auto ghost = [&] { return play.all("Cmplt_Bag_Empty.png").front(); };
    EXPECT_EQ(ghost().opacity, 130);
    play.up(design(play, 800, 150));
    play.frame();
    EXPECT_EQ(play.all("Cmplt_Bag_Empty.png").size(), 1U);

    play.carry(play.centreOf("Cmplt_Bag_Empty.png"), play.centreOf("BagChair.png"));
    EXPECT_EQ(play.all("Cmplt_Bag_Empty.png").size(), 1U);
    EXPECT_EQ(ghost().opacity, 255);
    play.waitToSee("Dress_LeftHand.png", 2);
    play.frame();
    EXPECT_THAT(play.news(), testing::Contains("sound cheer_star.mp3"));
}

// The door's hint points from over her raised arm and her hair; drawn behind them it could not be seen.
TEST(DressUp, TheDoorsHintIsDrawnOverHerWhileSheCheers) {
    Play play("DressUp");
    reach(play, dressUpMoves(), 5);
    awaitTask(play, 6);
    const std::vector<Replay::Seen> drawn = play.dump();
    // Gives the place of a picture's last drawing, counted from 1, or 0 if it is not drawn. With
    // ten drawings and the last match at index 7, the reversed search finds it at 2, and 10 - 2 =
    // 8. A greater number is drawn later and so lies on top.
    const auto last = [&](const std::string& file) {
        const auto found = std::ranges::find(drawn | std::views::reverse, file, &Replay::Seen::what);
        EXPECT_NE(found, drawn.rend()) << file;
        return std::distance(found, drawn.rend());
    };
    for (const char* her : {"Dress_LeftHand.png", "Baby_dresup_Face.png", "Baby_dresup_Hair_1.png"}) {
        EXPECT_GT(last("Hand.png"), last(her)) << her;
    }
}

// While the brush is carried, the hand at her head is drawn over her hair and whole in the window, and the brush
// carried to where it points does her hair.
TEST(DressUp, TheHandAtHerHeadShowsOverHerHairAndInsideTheWindowAndTheBrushDoesItThere) {
    // The shapes run from 4:3 to about 2.39:1.
    for (const Size window : {Size{1136, 640}, Size{2400, 1080}, Size{3440, 1440}, Size{1024, 768}}) {
        SCOPED_TRACE(window);
        Play play("DressUp", {.size = window});
        reach(play, dressUpMoves(), 1);
        awaitTask(play, 2);
        play.down(tipOf(play));
        play.frame();
        const std::vector<Replay::Seen> drawn = play.dump();
        const auto hand = std::ranges::find_if(drawn, [](const Replay::Seen& seen) { return seen.what == "Hand.png"; });
        ASSERT_NE(hand, drawn.end()) << "a hand points at her head";
        EXPECT_TRUE(Rect::of(window).contains(hand->box)) << "whole in the window";
        for (const char* her : {"Baby_dresup_Face.png", "Baby_dresup_Hair_2.png", "Baby_dresup_Hair_2_1.png"}) {
            const auto part = std::ranges::find(drawn, her, &Replay::Seen::what);
            ASSERT_NE(part, drawn.end()) << her;
            // Both iterators point into drawn, which is in drawing order, so the greater one is
            // drawn later.
            EXPECT_GT(hand, part) << "drawn over " << her;
        }
        // The hand at her head is turned by 45 degrees, unlike the one at the brush, and its tip
        // must be worked out with that turn.
        play.drag(tipOf(play, "Hand.png", 1.2, 45), 0.3);
        play.up(play.fingerAt());
        awaitTask(play, 3);
    }
}

TEST(DressUp, TheShutCupboardEndsTheSceneAndBreakfastFadesInWithItsHostCalls) {
    Play play("DressUp");
    reach(play, dressUpMoves(), 5);
    awaitTask(play, 6);
    play.news();
    play.tapAt(design(play, 406, 559));
    const Seconds shut = play.now();
    EXPECT_TRUE(play.sees("Baby_dreeup_cubord1.png"));
    EXPECT_FALSE(play.sees("Hair_tool.png"));
    play.waitForScene("Breakfast", 5);
    // Four seconds in all; the limit of 5 above leaves room for a late scene to fail here with its
    // measured time.
    EXPECT_NEAR(play.timeOf("scene Breakfast") - shut, 1.5 + 1.5 + 1.0, 0.05);
    // Neither the order nor other news matters here.
    EXPECT_THAT(play.news(), testing::IsSupersetOf({"host IntertialCall", "host BannerShow_Footer"}));
}

}  // namespace
}  // namespace kiboo::schoolday
