#include "story/Bathroom.h"
#include "story/SchoolDay.h"

namespace kiboo::schoolday {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

int opacityOf(const Play& play, const std::string& what) {
    return play.find(what).opacity;
}

int countWithOpacity(const Play& play, const std::string& what, int opacity) {
    return static_cast<int>(std::ranges::count(play.all(what), opacity, &Play::Seen::opacity));
}

TEST(Bath, TheSoapBuildsFoamThreeAMoveAndGoesOnFromWhereItWasLetGo) {
    Play play("Bathroom");
    awaitTask(play, 1);
    const Vec2 soapHome = play.centreOf("Tool_Shop1_1.png");
    const Vec2 body = play.centreOf("Body_shop.png");
    play.news();
    for (const char* early : {"Tool_Sampoo3.png", "Tool_Sampoo4.png", "Bath_Shawer.png"}) {
        play.carry(play.centreOf(early), body);
    }
    EXPECT_THAT(play.news(), IsEmpty()) << "the soap comes first";
    EXPECT_EQ(opacityOf(play, "Hair_sampoo.png"), 0);
    play.down(soapHome);
    play.frame();
    rubOver(play, body, 40);
    EXPECT_EQ(opacityOf(play, "Body_shop.png"), 120);
    EXPECT_THAT(play.loops(), ElementsAre("Mask.mp3"));
    EXPECT_TRUE(play.sees("Bathroom_Baby_Face_eye_2.png")) << "her eyes are shut while she is soaped";

    play.move(bathSpace(play).P(300, 100));
    play.frame();
    EXPECT_THAT(play.loops(), IsEmpty()) << "off her body the rubbing is silent";
    play.up(bathSpace(play).P(300, 100));
    play.wait(0.2);
    EXPECT_THAT(play.centreOf("Tool_Shop1_1.png"), IsNear(soapHome, 1));
    EXPECT_EQ(opacityOf(play, "Body_shop.png"), 120);
    EXPECT_EQ(running().step, 1) << "an unfinished rub is no task done";

    play.news();
    play.down(soapHome);
    play.frame();
    rubOver(play, body, 40);
    EXPECT_EQ(opacityOf(play, "Body_shop.png"), 240);
    EXPECT_THAT(play.news(), testing::Not(Contains("sound particle.mp3")));
    rubOver(play, body, 1);
    play.frame();
    EXPECT_EQ(opacityOf(play, "Body_shop.png"), 243);
    EXPECT_THAT(play.news(), Contains("sound particle.mp3"));
    play.up(body);
    play.frame();
    EXPECT_EQ(opacityOf(play, "Body_shop.png"), 243) << "let go after the star, the foam is not topped up";
    const Seconds released = play.now();
    awaitTask(play, 2);
    EXPECT_NEAR(play.now() - released, 0.5, 0.05);
}

TEST(Bath, TheShowerAnswersOnlyAfterAFoamAndRinsesItInThreeSecondsWithDropsThatStay) {
    Play play("Bathroom");
    awaitTask(play, 1);
    play.news();
    play.tapAt(showerOf(play));
    EXPECT_THAT(play.news(), IsEmpty());

    reach(play, bathMoves(), 1);
    awaitTask(play, 2);
    play.news();
    const int stars = play.count("sound particle.mp3");
    play.tapAt(showerOf(play));
    EXPECT_THAT(play.news(), ElementsAre("sound 10 - tools selcet.mp3", "sound Shower.mp3"));
    EXPECT_EQ(play.all("bath_bubble_main.png").size(), 29U);
    EXPECT_TRUE(play.sees("Bathroom_Baby_Face_eye_2.png"));
    play.tapAt(showerOf(play));
    EXPECT_EQ(play.count("sound Shower.mp3"), 1) << "a second tap during the rinse does nothing";
    play.wait(3.0);
    EXPECT_EQ(play.find("Body_shop.png").opacity, 0);
    EXPECT_EQ(play.count("sound particle.mp3"), stars + 1);
    awaitTask(play, 3);

    for (size_t move = 2; move < 4; ++move) bathMoves().at(move)(play);
    awaitTask(play, 5);
    EXPECT_EQ(play.all("bath_bubble_main.png").size(), 29U) << "the second rinse makes no new drops";
    EXPECT_EQ(play.count("sound Shower.mp3"), 2);
}

// Let go, the massage head floats home for 0.2 s; picked again on the way, it stays in her hand and goes on rubbing.
TEST(Bath, TheMassageHeadPickedAgainOnItsWayHomeStaysInSightAndRubs) {
    Play play("Bathroom");
    reach(play, bathMoves(), 4);
    awaitTask(play, 5);
    const Vec2 shelf = play.centreOf("Tool_Sampoo4.png");
    const Vec2 face = play.centreOf("Face_Shop.png");
    play.down(shelf);
    play.frame();
    rubOver(play, face, 10);
    play.up(face);
    play.frame();
    play.down(shelf);
    play.frame();
    rubOver(play, face, 10);
    play.wait(0.5);
    EXPECT_TRUE(play.sees("Massage_head.png"));
    EXPECT_THAT(play.centreOf("Massage_head.png"), IsNear(play.fingerAt(), 1));
    EXPECT_EQ(opacityOf(play, "Face_Shop.png"), 60);
    play.up(play.fingerAt());
    play.wait(0.3);
    EXPECT_FALSE(play.sees("Massage_head.png")) << "home on the shelf it hides again";
}

// A tap on the arrow at once, while she still waves, leaves none of the tub behind in the drying corner.
TEST(Bath, TheArrowTappedWhileSheWavesBringsNoHandOfTheTubIntoTheDryingCorner) {
    Play play("Bathroom");
    reach(play, bathMoves(), 6);
    awaitStep(play, 7);
    EXPECT_TRUE(play.sees("Bath_LeftHand.png"));
    play.tapAt(nextArrowOf(play));
    play.wait(2.0);
    EXPECT_FALSE(play.sees("Bathroom_Baby1_Hand_1.png"));
    EXPECT_FALSE(play.sees("Bath_LeftHand.png"));
    EXPECT_FALSE(play.sees("Bathroom_Baby_Face_teeth2.png"));
    EXPECT_TRUE(play.sees("After_shawer_Baby_1.png"));
}

TEST(Bath, EachWetZoneDriesOnItsTwentyFifthRubAndStaysDryWhileTheTowelIsPutDown) {
    Play play("Bathroom");
    reach(play, bathMoves(), 7);
    awaitStep(play, 8);
    play.news();
    play.tapAt(bathSpace(play).P(125, 300));
    EXPECT_THAT(play.news(), IsEmpty()) << "the towel is not there yet";

    awaitTask(play, 9);
    play.down(play.centreOf("Bath_Towal1.png"));
    play.frame();
    EXPECT_TRUE(play.sees("After_shawer_Face3.png")) << "she shuts her eyes";
    play.news();
    rubOver(play, wetZoneOf(play, 0), 24);
    EXPECT_THAT(play.news(), testing::Not(Contains("sound particle.mp3")));
    rubOver(play, wetZoneOf(play, 0), 1);
    EXPECT_THAT(play.news(), Contains("sound particle.mp3"));
    EXPECT_EQ(countWithOpacity(play, "bath_bubble_main.png", 5), 9);
    rubOver(play, wetZoneOf(play, 0), 1);
    EXPECT_EQ(countWithOpacity(play, "bath_bubble_main.png", 5), 8) << "its first drop has gone";

    rubOver(play, wetZoneOf(play, 1), 25);
    play.up(wetZoneOf(play, 1));
    play.wait(0.5);
    EXPECT_EQ(running().step, 9);
    EXPECT_THAT(play.centreOf("Bath_Towal1.png"), IsNear(bathSpace(play).P(125, 300), 1));

    play.down(play.centreOf("Bath_Towal1.png"));
    play.frame();
    rubOver(play, wetZoneOf(play, 2), 25);
    play.up(wetZoneOf(play, 2));
    play.frame();
    EXPECT_EQ(countWithOpacity(play, "bath_bubble_main.png", 5), 27) << "all but the first zone's first drop";
    const Seconds dried = play.now();
    awaitTask(play, 10);
    EXPECT_NEAR(play.now() - dried, 3.0, 0.05);
    EXPECT_FALSE(play.sees("Bath_Towal1.png"));
}

TEST(Bath, TheBathTowelWrapsHerAsSoonAsItTouchesHerAndTheDressingRoomFollowsFiveSecondsLater) {
    Play play("Bathroom");
    reach(play, bathMoves(), 8);
    awaitTask(play, 10);
    const Vec2 home = play.centreOf("Towal_baby.png");
    play.carry(home, bathSpace(play).P(800, 300));
    play.wait(0.1);
    EXPECT_THAT(play.centreOf("Towal_baby.png"), IsNear(home, 1)) << "dropped beside her, it goes back";

    play.news();
    play.down(home);
    play.frame();
    const Vec2 zone = wetZoneOf(play, 1);
    const Seconds wrapped = moveUntil(play, zone, [&] { return !play.sees("Towal_baby.png"); });
    EXPECT_GT(play.fingerAt().x, zone.x) << "it wraps her before the finger is there";
    EXPECT_FALSE(play.sees("Towal_baby.png"));
    EXPECT_TRUE(play.sees("After_shawer_Baby_2.png"));
    play.waitToSee("After_shawer_Face5.png", 2);
    EXPECT_NEAR(play.now() - wrapped, 1.5, 0.05);
    play.up(wetZoneOf(play, 1));
    play.waitForScene("DressUp", 8);
    EXPECT_NEAR(play.timeOf("scene DressUp") - wrapped, 5.0 + 1.0, 0.05) << "with the second of the fade";
    EXPECT_THAT(play.news(), testing::IsSupersetOf({"sound cheer_star.mp3", "host BannerHide", "scene DressUp"}));
}

class BathWindow : public InEveryWindow {};

// On tablets the arrow used to stand above the top edge, and the child could not go on.
TEST_P(BathWindow, TheNextArrowStandsInsideTheWindowAndLeadsToTheDryingCorner) {
    Play play("Bathroom", {.size = GetParam()});
    reach(play, bathMoves(), 6);
    awaitStep(play, 7);
    const Play::Seen arrow = play.all("BT_Back.png").front();
    EXPECT_THAT(arrow.box.centre(), IsNear(nextArrowOf(play), 0.1 * play.space().m));
    EXPECT_TRUE(Rect::of(play.window).contains(arrow.box));
    play.tapAt(arrow.box.centre());
    awaitTask(play, 9);
}

TEST_P(BathWindow, ATapWhereTheHintPointsPicksTheToolOnTheShelf) {
    Play play("Bathroom", {.size = GetParam()});
    const Moves moves = bathMoves();
    for (const size_t rub : {0, 2, 4}) {
        awaitTask(play, static_cast<int>(rub) + 1);
        play.news();
        play.down(tipOf(play));
        play.frame();
        EXPECT_THAT(play.news(), testing::ElementsAre("sound 10 - tools selcet.mp3")) << "the tool of step " << rub + 1;
        play.up(tipOf(play));
        play.frame();
        moves.at(rub)(play);
        moves.at(rub + 1)(play);
    }
}

// Each time she picks the towel where the sweep begins and rubs a little where it ends, until the hint sweeps no more:
// it must end on a zone that is still wet, so that she dries all three.
TEST_P(BathWindow, RubbingWhereTheTowelsHintEndsDriesHerZoneAfterZone) {
    Play play("Bathroom", {.size = GetParam()});
    reach(play, bathMoves(), 7);
    awaitTask(play, Bathroom::RubDry);
    for (int tries = 0; running().step == Bathroom::RubDry; ++tries) {
        ASSERT_LT(tries, 3) << "a zone is still wet where the hint does not point";
        const Vec2 start = sweepStartOf(play, bathSpace(play).P(180, 390));
        Vec2 end = start;
        for (int frame = 0; frame < 60; ++frame, play.frame()) {
            if ((tipOf(play) - start).length() > (end - start).length()) end = tipOf(play);
        }
        play.down(start);
        play.frame();
        play.drag(end, 0.3);
        rubOver(play, end, 30);
        play.up(end);
        play.frame();
    }
    EXPECT_EQ(running().step, StoryScene::Locked) << "dry, she is on her way to the bath towel";
}

// On tablets she stands higher in the drying corner, and each zone's star must rise with her.
TEST_P(BathWindow, EachWetZoneSparklesWhereItWasDried) {
    Play play("Bathroom", {.size = GetParam()});
    reach(play, bathMoves(), 7);
    awaitTask(play, 9);
    play.down(play.centreOf("Bath_Towal1.png"));
    play.frame();
    for (int zone = 0; zone < 3; ++zone) {
        rubOver(play, wetZoneOf(play, zone), 25);
        play.frame();
        std::vector<Vec2> stars;
        for (const Play::Seen& star : play.all("star2.plist")) stars.push_back(star.box.centre());
        EXPECT_THAT(stars, ElementsAre(IsNear(wetZoneOf(play, zone), 50 * play.space().m))) << "zone " << zone;
        play.wait(1.0);
    }
}

INSTANTIATE_IN_EVERY_WINDOW(BathWindow);

}  // namespace
}  // namespace kiboo::schoolday
