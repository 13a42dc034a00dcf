#include "story/SchoolDay.h"

namespace kiboo::schoolday {
namespace {

using testing::IsEmpty;

Vec2 design(const Play& play, double x, double y) {
    return breakfastSpace(play).P(x, y);
}

/// Where the pieces of a picture lie now.
std::vector<Vec2> placesOf(const Play& play, const std::string& what) {
    std::vector<Vec2> places;
    for (const Play::Seen& seen : play.all(what)) {
        if (seen.box.width() > 0) places.push_back(seen.box.centre());  // an eaten piece keeps no size
    }
    return places;
}

TEST(Breakfast, ThePlatesHandOutTheirPiecesInAFixedOrderWhereverTheyAreTouched) {
    Play play("Breakfast");
    awaitTask(play, 5);
    play.news();
    play.carry(design(play, 549, 216), mouthOf(play));
    EXPECT_THAT(play.news(), IsEmpty()) << "the sandwich waits for the fruit";

    const Rect plate = play.find("Dish2.png").box;
    const std::vector<Vec2> corners{
        {plate.right - 2, plate.top - 2}, {plate.left + 2, plate.bottom + 2}, plate.centre()};
    const std::vector<Vec2> order{design(play, 719, 214), design(play, 707, 232), design(play, 771, 240)};
    for (size_t piece = 0; piece < 3; ++piece) {
        play.down(corners.at(piece));
        play.frame();
        play.move(design(play, 900, 500));
        play.frame();
        const std::vector<Vec2> before = placesOf(play, piece < 2 ? "Dish2_Fruit_2.png" : "Dish2_Fruit_1.png");
        EXPECT_TRUE(std::ranges::none_of(before, [&](Vec2 place) { return (place - order.at(piece)).length() < 1; }))
            << "piece " << piece << " is the one in her hand";
        play.drag(mouthOf(play), 0.3);
        play.up(mouthOf(play));
        play.wait(1.6);
    }
    EXPECT_THAT(placesOf(play, "Dish2_Fruit_2.png"), testing::ElementsAre(IsNear(design(play, 737, 232), 1)));
    EXPECT_THAT(placesOf(play, "Dish2_Fruit_1.png"), testing::ElementsAre(IsNear(design(play, 787, 250), 1)));
    awaitTask(play, 10);
}

TEST(Breakfast, SheOpensWideForAPieceNearHerMouthAndAPieceLetGoGoesBackToItsPlate) {
    Play play("Breakfast");
    awaitTask(play, 5);
    play.down(play.centreOf("Dish2.png"));
    play.frame();
    play.drag(design(play, 567, 373), 0.3);
    EXPECT_TRUE(play.sees("Eatting_babyFace_Lips.png"));
    play.drag(design(play, 567, 250), 0.3);
    EXPECT_TRUE(play.sees("Eatting_babyFace_Eat_Lips2.png"));
    play.up(design(play, 567, 250));
    play.frame();
    EXPECT_THAT(placesOf(play, "Dish2_Fruit_2.png"), testing::Contains(IsNear(design(play, 719, 214), 1)));
    EXPECT_TRUE(play.sees("Eatting_babyFace_Eat_Lips2.png"));
    EXPECT_EQ(running().step, 5);
}

// Input is off from a bite until she has chewed, so that a second piece cannot follow the first into her mouth.
TEST(Breakfast, WhileSheChewsThePlateGivesNothingAndTheNextPieceComesASecondAndAHalfAfterTheBite) {
    Play play("Breakfast");
    awaitTask(play, 5);
    play.down(play.centreOf("Dish2.png"));
    play.frame();
    const Seconds bitten = moveUntil(play, mouthOf(play), [] { return running().dragItem == 0; });
    play.up(mouthOf(play));
    play.wait(1.3);
    play.news();
    play.tapAt(play.centreOf("Dish2.png"));
    EXPECT_THAT(play.news(), IsEmpty()) << "she is still chewing";
    play.waitUntil([&] { return play.now() - bitten > 1.5; }, "the chewing to end", 1);
    play.frame();
    play.news();
    play.down(play.centreOf("Dish2.png"));
    play.frame();
    EXPECT_THAT(play.news(), testing::ElementsAre("sound 10 - tools selcet.mp3"));
    EXPECT_EQ(running().dragItem, 6) << "the second piece of fruit";
}

TEST(Breakfast, TheMilkSinksForFiveSecondsWithEightSipsAndTheEmptyGlassGoesBack) {
    Play play("Breakfast");
    const Moves moves = breakfastMoves();
    for (size_t move = 0; move < 6; ++move) moves.at(move)(play);
    awaitTask(play, 2);
    play.news();
    play.down(play.centreOf("Milk1.png"));
    play.frame();
    const Seconds drinking = moveUntil(play, mouthOf(play), [&] { return !play.sees("Milk1.png"); });
    EXPECT_FALSE(play.sees("Milk1.png"));
    EXPECT_TRUE(play.sees("milk_glass2.png"));
    play.up(mouthOf(play));
    play.wait(2.5);
    const Rect half = play.find("milk_glass2.png").box;
    EXPECT_LT(half.height(), play.find("milk_glass.png").box.height() * 0.7) << "the milk has sunk";
    play.wait(2.6);
    EXPECT_FALSE(play.sees("milk_glass2.png"));
    EXPECT_EQ(std::ranges::count(play.news(), "sound drinkGlass.mp3"), 8);
    play.wait(1.0);
    EXPECT_THAT(play.centreOf("milk_glass.png"), IsNear(design(play, 362, 238), 1));

    play.waitToSee("BT_Back.png", 4);
    EXPECT_TRUE(play.sees("BT_Back.png"));
    awaitStep(play, 4);
    EXPECT_NEAR(play.now() - drinking, 9.0, 0.1);
    play.news();
    play.tapAt(breakfastNextOf(play));
    EXPECT_THAT(play.news(), testing::ElementsAre("sound 10 - tools selcet.mp3", "host BannerHide"));
    play.waitForScene("BagScene", 1.1);
}

class BreakfastWindow : public InEveryWindow {};

// Fed, she waits for the child to go on: the next button stands whole inside the window and leads to the bag.
TEST_P(BreakfastWindow, TheNextButtonStandsInsideTheWindowAndLeadsToTheBag) {
    Play play("Breakfast", {.size = GetParam()});
    const Moves moves = breakfastMoves();
    reach(play, moves, moves.size() - 1);
    const auto nextButtons = [&] {
        std::vector<Rect> boxes;
        for (const Play::Seen& button : play.all("BT_Back.png")) {
            if (!button.box.contains(backOf(play))) boxes.push_back(button.box);
        }
        return boxes;
    };
    play.waitUntil([&] { return !nextButtons().empty(); }, "the next button", 12);
    const Rect next = nextButtons().front();
    EXPECT_TRUE(Rect::of(play.window).contains(next));
    play.tapAt(next.centre());
    play.waitForScene("BagScene", 2);
}

INSTANTIATE_IN_EVERY_WINDOW(BreakfastWindow);

}  // namespace
}  // namespace kiboo::schoolday
