#include "story/ChapterOne.h"

namespace kiboo::chapterone {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

int foamOf(const Play& play) {
    return play.find("Teeth_fine.png").opacity;
}

TEST(ToothBrushing, ABrushDroppedAwayFromTheTapFliesHomeWithItsHintWhileInputWaits) {
    Play play("PlayArea");
    EXPECT_TRUE(play.sees("Hand.png")) << "at once, with no banner";
    const Vec2 home = play.centreOf("Brush_1.png");
    play.carry(tipOf(play), brushing(play, 300, 500));
    EXPECT_EQ(stepOf(play), PlayArea::BrushToTap);
    play.wait(0.3);
    play.tapAt(home);
    EXPECT_EQ(play.count("sound 10 - tools selcet.mp3"), 1) << "on its way home it takes no tap";
    play.wait(0.4);
    EXPECT_THAT(play.centreOf("Brush_1.png"), IsNear(home, 1));
    EXPECT_THAT(play.centreOf("Hand.png"), IsNear(brushing(play, 989, 389), 15 * play.space().m));
    brushToTheTap(play);
    waitForStep(play, PlayArea::OpenPaste, 2);
}

TEST(ToothBrushing, ThePasteAndTheBrushAnswerOnlyInTheirSteps) {
    Play play("PlayArea");
    play.news();
    play.tapOn("Toothpaste1.png");
    EXPECT_THAT(play.news(), IsEmpty());
    brushUntil(play, PlayArea::OpenPaste);
    play.news();
    play.tapOn("Brush_1.png");
    play.tapOn("Water_nul1.png");
    EXPECT_THAT(play.news(), IsEmpty());
    EXPECT_EQ(stepOf(play), PlayArea::OpenPaste);
}

TEST(ToothBrushing, APasteLetGoAwayFromTheBrushIsHeldOpenAgain) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::OpenPaste);
    tapTheHint(play);
    play.wait(1.1);
    const Vec2 held = play.centreOf("Toothpaste1.png");
    play.carry(held, brushing(play, 800, 500));
    EXPECT_THAT(play.centreOf("Toothpaste2.png"), IsNear(held, 1)) << "open, where it was held";
    EXPECT_EQ(stepOf(play), PlayArea::PasteOnBrush);
    play.carry(held, brushing(play, 386, 252));
    waitForStep(play, PlayArea::Brushing, 3);
    EXPECT_EQ(play.find("Brush_3.png").opacity, 255) << "paste on the bristles";
}

TEST(ToothBrushing, BrushingLetGoEarlyKeepsItsFoamAndIsDoneOnceRewarded) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::Brushing);
    brushTheTeeth(play, 19);
    EXPECT_EQ(foamOf(play), 140);
    EXPECT_THAT(play.loops(), ElementsAre("Mask.mp3"));
    EXPECT_TRUE(play.sees("Tooth2.plist")) << "foam at her teeth";
    lift(play);
    EXPECT_THAT(play.loops(), IsEmpty());
    EXPECT_EQ(stepOf(play), PlayArea::Brushing);
    EXPECT_EQ(foamOf(play), 140);
    EXPECT_TRUE(play.sees("Brush_3.png")) << "the paste is back on the brush";

    brushTheTeeth(play, 13);
    EXPECT_EQ(foamOf(play), 238) << "it goes on from where it was";
    EXPECT_EQ(play.count("sound particle.mp3"), 2) << "the drop's and the paste's";
    rubAt(play, play.fingerAt(), 1);
    EXPECT_EQ(foamOf(play), 245);
    EXPECT_TRUE(play.sees("Baby_Teeth2.png")) << "clean teeth";
    lift(play);
    EXPECT_EQ(stepOf(play), 0);
    EXPECT_EQ(foamOf(play), 245) << "done without its last snap";
    waitForStep(play, PlayArea::RinseBrush, 4);
}

TEST(ToothBrushing, TheBrushingSoundStopsOffTheTeethAndASecondFingerChangesNothing) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::Brushing);
    brushTheTeeth(play, 4);
    const Vec2 teeth = play.fingerAt();
    play.drag(brushing(play, 900, 550), 0.2);
    EXPECT_THAT(play.loops(), IsEmpty());
    EXPECT_FALSE(play.sees("Tooth2.plist"));
    const int foam = foamOf(play);

    play.down(teeth, 1);
    play.frame();
    play.move(teeth + Vec2{20, 0}, 1);
    play.frame();
    play.up(teeth + Vec2{20, 0}, 1);
    play.frame();
    play.drag(teeth, 0.2);
    EXPECT_THAT(play.loops(), ElementsAre("Mask.mp3"));
    EXPECT_GT(foamOf(play), foam) << "the first finger still brushes";
}

TEST(ToothBrushing, TheTapOpensOnceAndTheWaterRunsUntilItIsClosed) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::RinseBrush);
    tapTheHint(play);
    play.tapOn("Water_nul2.png");
    EXPECT_THAT(play.loops(), ElementsAre("Shower.mp3"));
    EXPECT_TRUE(play.sees("Water_nul3.png") || play.sees("Water_nul4.png"));
    play.wait(3.0);
    EXPECT_THAT(play.loops(), ElementsAre("Shower.mp3")) << "it runs until the child closes it";
    tapTheHint(play);
    EXPECT_THAT(play.loops(), IsEmpty());
    waitForStep(play, PlayArea::TongueCleaning, 4);
}

TEST(ToothBrushing, TheBackButtonWhileTheWaterRunsLeavesAndNoLoopSoundsAfterwards) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::RinseBrush);
    tapTheHint(play);
    play.news();
    play.tapAt(play.space().raw(45, 595));
    EXPECT_THAT(play.news(), ElementsAre("sound PlayButton.mp3", "host BannerHide", "host IntertialCall"));
    play.waitForScene("LevelScreen", 1);
    EXPECT_THAT(play.loops(), IsEmpty());
}

TEST(ToothBrushing, AGlassLetGoAwayFromHerMouthComesBackAtOnce) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::Glass);
    play.waitToSee("Hand.png");
    play.wait(0.1);
    const Vec2 glass = play.centreOf("Water_glass1.png");
    play.carry(glass, brushing(play, 1000, 550));
    EXPECT_THAT(play.centreOf("Water_glass1.png"), IsNear(glass, 1));
    EXPECT_TRUE(play.sees("Hand.png"));
    drinkFromTheGlass(play);
    EXPECT_FALSE(play.sees("Water_glass1.png"));
    play.wait(3.05);
    EXPECT_EQ(play.count("sound drinkGlass.mp3"), 5);
    waitForStep(play, PlayArea::Shower, 7);
}

TEST(ToothBrushing, TheShowerLetGoEarlyKeepsItsBubblesAndSheOpensHerEyes) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::Shower);
    soapTheFace(play, 99);
    EXPECT_THAT(play.loops(), ElementsAre("Shower.mp3"));
    EXPECT_TRUE(play.sees("Baby_Eye_02.png"));
    lift(play);
    EXPECT_THAT(play.loops(), IsEmpty());
    play.waitToSee("Baby_Eye_01.png", 0.3);
    const auto bubbles = play.all("bath_bubble_main.png");
    ASSERT_FALSE(bubbles.empty());
    EXPECT_EQ(bubbles.back().opacity, 100);
    EXPECT_EQ(stepOf(play), PlayArea::Shower);

    soapTheFace(play, 150);
    lift(play);
    waitForStep(play, PlayArea::Towel, 2);
}

TEST(ToothBrushing, DryAndSmilingSheLeavesForTheBathWithTheBackButtonAnsweringAtTheEnd) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::Towel);
    dryTheFace(play);
    lift(play);
    play.waitToSee("Baby_Teeth6.png", 1);
    play.waitToSee("bg.plist", 3);
    play.wait(0.6);
    play.tapAt(play.space().raw(45, 595));
    play.waitForScene("LevelScreen", 1);
}

}  // namespace
}  // namespace kiboo::chapterone
