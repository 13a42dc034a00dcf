#include "story/SchoolDay.h"

namespace kiboo::schoolday {
namespace {

using testing::IsEmpty;

Vec2 design(const Play& play, double x, double y) {
    return bagSpace(play).P(x, y);
}

/// The pictures in the order in which they are drawn.
std::vector<std::string> drawingOrder(const Play& play) {
    std::vector<std::string> order;
    for (const Play::Seen& seen : play.dump()) order.push_back(seen.what);
    return order;
}

TEST(BagScene, NothingAnswersBeforeItsTurnAndTheBooksAndPencilsGoInOneByOne) {
    Play play("BagScene");
    play.wait(1.0);
    play.news();
    play.tapOn("Cmplt_Bag_1.png");
    EXPECT_THAT(play.news(), IsEmpty()) << "input is locked for a second and a half";
    reach(play, bagMoves(), 2);
    awaitTask(play, 1, "Hand1.png");
    play.news();
    play.tapOn("Bag_Pencile_3.png");
    play.tapAt(design(play, 406, 507));
    EXPECT_THAT(play.news(), IsEmpty()) << "out of order, nothing answers";

    play.tapOn("Bag_Book1.png");
    const Seconds tapped = play.now();
    awaitTask(play, 2, "Hand1.png");
    EXPECT_NEAR(play.now() - tapped, 2.0, 0.05);
    EXPECT_THAT(play.centreOf("Bag_Book1.png"), IsNear(design(play, 394, 327), 1));
}

// The closed bag's layers hold the books between the first two and the pencils between the next two.
TEST(BagScene, WhatIsPackedLiesInsideTheClosedBagAndSlidesWithIt) {
    Play play("BagScene");
    reach(play, bagMoves(), 9);
    awaitStep(play, 9);
    const std::vector<std::string> order = drawingOrder(play);
    const auto at = [&](const std::string& what) { return std::ranges::find(order, what) - order.begin(); };
    for (const char* book : {"Bag_Book1.png", "Bag_Book2.png", "Bag_Book3.png"}) {
        EXPECT_LT(at("Cmplt_Bag_1.png"), at(book));
        EXPECT_LT(at(book), at("Cmplt_Bag_2.png"));
    }
    for (const char* pencil : {"Bag_Pencile_1.png", "Bag_Pencile_2.png", "Bag_Pencile_3.png"}) {
        EXPECT_LT(at("Cmplt_Bag_2.png"), at(pencil));
        EXPECT_LT(at(pencil), at("Cmplt_Bag_3.png"));
    }
    EXPECT_FALSE(play.sees("Hand1.png"));
    play.news();
    play.tapOn("Cmplt_Bag_2.png");
    EXPECT_THAT(play.news(), testing::ElementsAre("sound 10 - tools selcet.mp3")) << "the bag answers mid-slide";
    EXPECT_FALSE(play.sees("Bag_Book1.png"));
    EXPECT_TRUE(play.sees("Cmplt_Bag_Full.png"));
}

TEST(BagScene, TheBagLetGoShortOfHerBackGoesBackToTheChairAndCanBeCarriedAgain) {
    Play play("BagScene");
    reach(play, bagMoves(), 10);
    awaitTask(play, 16);
    const Vec2 chair = play.centreOf("Cmplt_Bag_Full.png");
    play.carry(chair, design(play, 900, 150));
    EXPECT_THAT(play.centreOf("Cmplt_Bag_Full.png"), IsNear(chair, 1));
    EXPECT_FALSE(play.sees("baby_beg_beg_1.png"));

    // A second finger taps the back button while the bag is carried.
    play.down(chair);
    play.drag(design(play, 400, 300), 0.3);
    play.tapAt(backOf(play));
    EXPECT_TRUE(play.sees("Cmplt_Bag_Full.png"));
    play.waitForScene("LevelScreen", 1);
}

TEST(BagScene, OnHerBackTheBagMakesHerCheerAndWaveAndTheVanComesSevenAndAHalfSecondsLater) {
    Play play("BagScene");
    reach(play, bagMoves(), 10);
    awaitTask(play, 16);
    play.down(play.centreOf("Cmplt_Bag_Full.png"));
    play.frame();
    const Seconds dropped = moveUntil(play, design(play, 566, 405), [&] { return play.sees("baby_beg_beg_1.png"); });
    EXPECT_FALSE(play.sees("Cmplt_Bag_Full.png"));
    play.up(play.fingerAt());
    play.wait(0.6);
    EXPECT_TRUE(play.sees("BagBaby_Left.png"));
    EXPECT_TRUE(play.sees("baby_beg_Face_Lip3.png"));
    EXPECT_THAT(play.news(), testing::Contains("sound cheer_star.mp3"));
    play.tapAt(backOf(play));
    EXPECT_THAT(play.news(), IsEmpty()) << "nothing answers once the bag is on";
    play.wait(3.0);
    EXPECT_TRUE(play.sees("ByeBye_Hand_2.png"));
    play.waitForScene("SchoolVan", 6);
    EXPECT_NEAR(play.timeOf("scene SchoolVan") - dropped, 7.5 + 1.0, 0.05);
    EXPECT_THAT(play.news(), testing::Contains("host BannerShow_Footer"));
}

}  // namespace
}  // namespace kiboo::schoolday
