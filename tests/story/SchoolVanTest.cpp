#include "story/SchoolDay.h"

namespace kiboo::schoolday {
namespace {

using testing::IsEmpty;

TEST(SchoolVan, TheStreetRollsFromHomeToSchoolWhileNothingAnswersNotEvenTheBackButton) {
    Play play("SchoolVan");
    awaitStep(play, 1);
    const Rect street = play.find("RoadBg.png").box;
    EXPECT_NEAR(street.left, 0, 1);
    play.news();
    play.tapOn("baby_beg_body.png");
    const Seconds boarded = play.now() - 1.0 / 60;
    EXPECT_TRUE(play.sees("Baby_Bus_1.png"));
    EXPECT_FALSE(play.sees("baby_beg_body.png"));
    play.wait(4.0);
    play.news();
    play.tapAt(backOf(play));
    play.tapAt(vanSpace(play).P(452, 413));
    EXPECT_THAT(play.news(), IsEmpty());

    play.waitUntil([&] { return play.find("RoadBg.png").box.left < street.left - 2273 * play.space().designScaleX; },
                   "the school", 6);
    EXPECT_NEAR(play.now() - boarded, 8.5, 0.05);
    EXPECT_EQ(play.count("sound SchoolVan.mp3"), 1);
}

TEST(SchoolVan, TheDoorOpensOnlyOnceItsHintShowsAndTheBackButtonStillAnswersAtSchool) {
    Play play("SchoolVan");
    vanMoves().front()(play);
    play.waitUntil([&] { return play.find("RoadBg.png").box.left < -2000 * play.space().designScaleX; }, "school", 10);
    play.wait(0.5);
    play.news();
    play.tapAt(vanSpace(play).P(452, 413));
    EXPECT_THAT(play.news(), IsEmpty()) << "the van has stopped, but the door is not yet due";

    awaitTask(play, 5);
    play.tapAt(vanSpace(play).P(452, 413));
    EXPECT_TRUE(play.sees("baby_beg_Face_Lip3.png"));
    const float scale = play.find("baby_beg_Face.png").box.width() / play.space().m;
    EXPECT_NEAR(scale, 144 * 0.5, 8) << "she stands at half her size in front of the school";
    play.wait(1.0);
    play.tapAt(backOf(play));
    play.waitForScene("LevelScreen", 2);
    play.wait(2.0);
    EXPECT_EQ(play.scene(), "LevelScreen");
}

// The drive's sound is the title's tune, far longer than the drive: it must end as the van stops, not sound on under
// the door's hint and into the chapter menu.
TEST(SchoolVan, TheDriveIsHeardUntilTheVanStopsAndNoLonger) {
    Play play("SchoolVan");
    awaitStep(play, 1);
    play.tapOn("baby_beg_body.png");
    const Seconds boarded = play.now() - 1.0 / 60;
    play.wait(9.0);
    EXPECT_NEAR(play.timeOf("sound SchoolVan.mp3") - boarded, 1.0, 0.05);
    EXPECT_NEAR(play.timeOf("stop SchoolVan.mp3") - boarded, 8.5, 0.05);
    play.tapAt(backOf(play));
    play.waitForScene("LevelScreen", 2);
    EXPECT_EQ(play.count("stop SchoolVan.mp3"), 1);
}

class VanWindow : public InEveryWindow {};

// On a tablet's window she stands higher in front of the school.
TEST_P(VanWindow, AtSchoolSheStandsOnTheSchoolsPath) {
    Play play("SchoolVan", {.size = GetParam()});
    playVan(play);
    play.frame();
    const DesignSpace space = vanSpace(play);
    const double lift = space.IsTabletSize() ? 100 : 0;
    EXPECT_THAT(play.find("baby_beg_body.png").box.centre(), IsNear(space.P(918, 447 + lift), 1));
    EXPECT_TRUE(Rect::of(play.window).contains(play.find("baby_beg_Face.png").box));
}

/// A band of the street picture, in its units up from the window's bottom, as the picture stretches over the window.
struct Band {
    const char* name;
    float bottom, top;
};
constexpr Band nearPavement{"the near pavement", 32, 134};
constexpr Band road{"the road", 134, 274};
constexpr Band schoolYard{"the school's yard", 298, 414};

/// Whether a point of the window lies within the band.
testing::AssertionResult standsOn(const Play& play, const std::string& what, float y, const Band& band) {
    const float level = y / play.space().designScaleY;
    if (level >= band.bottom && level <= band.top) return testing::AssertionSuccess();
    return testing::AssertionFailure() << what << " stands at " << level << ", off " << band.name << " (" << band.bottom
                                       << " to " << band.top << ")";
}

/// Her soles are the bottom of her shoes' picture.
testing::AssertionResult herFeetOn(const Play& play, const Band& band) {
    return standsOn(play, "her feet", play.find("baby_beg_body1.png").box.bottom, band);
}

/// A tyre's foot lies its radius below the wheel's middle, however far the wheel has turned.
void expectTheWheelsOnTheRoad(const Play& play) {
    std::vector<Play::Seen> wheels = play.all("T_First.png");
    std::ranges::copy(play.all("T_Back.png"), std::back_inserter(wheels));
    ASSERT_EQ(wheels.size(), 4);
    for (const Play::Seen& wheel : wheels) {
        EXPECT_TRUE(standsOn(play, wheel.what, wheel.box.centre().y - 54 * play.space().m, road));
    }
}

TEST_P(VanWindow, TheVanDrivesOnTheRoadAndSheStandsOnThePavementAndThenInTheSchoolYard) {
    Play play("SchoolVan", {.size = GetParam()});
    awaitStep(play, 1);
    EXPECT_TRUE(herFeetOn(play, nearPavement)) << "at the roadside";
    expectTheWheelsOnTheRoad(play);
    playVan(play);
    play.frame();
    expectTheWheelsOnTheRoad(play);
    EXPECT_TRUE(herFeetOn(play, schoolYard)) << "at school";
    // Once the street has rolled by, the yard spans the right half of the window, stretched as the street is.
    const float across = play.find("baby_beg_body1.png").box.centre().x / play.space().designScaleX;
    EXPECT_GT(across, 660) << "left of the school's yard";
    EXPECT_LT(across, 1110) << "right of the school's yard";
}

INSTANTIATE_IN_EVERY_WINDOW(VanWindow);

}  // namespace
}  // namespace kiboo::schoolday
