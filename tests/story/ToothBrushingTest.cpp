/*
 * Plays the tooth-brushing scene from the first hint to the way out: brush, paste, teeth, tongue,
 * glass, shower and towel. brushUntil takes a fresh scene to the step under test, and the other
 * helpers carry or rub the item of that step. Progress is read from the opacity of the foam and
 * bubble sprites, which grows or shrinks with the rubbing, and from the loops that sound. Many
 * checks let go early or tap out of turn, where the scene must keep its step and its progress.
 */
#include "story/ChapterOne.h"

namespace kiboo::chapterone {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The scene shows progress as this sprite's opacity, so the brushing tests can count rubs by it.
int foamOf(const Play& play) {
    return play.find("Teeth_fine.png").opacity;
}

TEST(ToothBrushing, ABrushDroppedAwayFromTheTapFliesHomeWithItsHintWhileInputWaits) {
    Play play("PlayArea");
    EXPECT_TRUE(play.sees("Hand.png")) << "at once, with no banner";
    const Vec2 home = play.centreOf("Brush_1.png");
    play.carry(tipOf(play), brushing(play, 300, 500));
    EXPECT_EQ(running().step, PlayArea::BrushToTap);
    // The flight home is checked twice: at 0.3 s a tap must not pick the brush up, so the one
    // pick-up sound stays alone, and by 0.7 s the brush must be home.
    play.wait(0.3);
    play.tapAt(home);
    EXPECT_EQ(play.count("sound 10 - tools selcet.mp3"), 1) << "on its way home it takes no tap";
    play.wait(0.4);
    EXPECT_THAT(play.centreOf("Brush_1.png"), IsNear(home, 1));
    EXPECT_THAT(play.centreOf("Hand.png"), IsNear(brushing(play, 989, 389), 15 * play.space().m));
    brushToTheTap(play);
    awaitStep(play, PlayArea::OpenPaste, 2);
}

TEST(ToothBrushing, ThePasteAndTheBrushAnswerOnlyInTheirSteps) {
    Play play("PlayArea");
    play.news();
    // The scene still waits for the brush to reach the tap, so the paste has to ignore this.
    play.tapOn("Toothpaste1.png");
    EXPECT_THAT(play.news(), IsEmpty());
    brushUntil(play, PlayArea::OpenPaste);
    play.news();
    play.tapOn("Brush_1.png");
    play.tapOn("Water_nul1.png");
    EXPECT_THAT(play.news(), IsEmpty());
    EXPECT_EQ(running().step, PlayArea::OpenPaste);
}

TEST(ToothBrushing, APasteLetGoAwayFromTheBrushIsHeldOpenAgain) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::OpenPaste);
    tapTheHint(play);
    play.wait(1.1);
    // Taken while the closed tube's picture shows. After the failed carry the open tube,
    // Toothpaste2.png, must lie at this same point, and the second carry starts from it.
    const Vec2 held = play.centreOf("Toothpaste1.png");
    play.carry(held, brushing(play, 800, 500));
    EXPECT_THAT(play.centreOf("Toothpaste2.png"), IsNear(held, 1)) << "open, where it was held";
    EXPECT_EQ(running().step, PlayArea::PasteOnBrush);
    play.carry(held, brushing(play, 386, 252));
    awaitStep(play, PlayArea::Brushing, 3);
    EXPECT_EQ(play.find("Brush_3.png").opacity, 255) << "paste on the bristles";
}

TEST(ToothBrushing, BrushingLetGoEarlyKeepsItsFoamAndIsDoneOnceRewarded) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::Brushing);
    // The opacities fit 7 for each rub, with brushTheTeeth giving one rub more than its number: 20
    // x 7 = 140, then 14 x 7 = 98 more make 238, and the single rub below makes 245.
    brushTheTeeth(play, 19);
    EXPECT_EQ(foamOf(play), 140);
    EXPECT_THAT(play.loops(), ElementsAre("Mask.mp3"));
    EXPECT_TRUE(play.sees("Tooth2.plist")) << "foam at her teeth";
    lift(play);
    EXPECT_THAT(play.loops(), IsEmpty());
    EXPECT_EQ(running().step, PlayArea::Brushing);
    EXPECT_EQ(foamOf(play), 140);
    EXPECT_TRUE(play.sees("Brush_3.png")) << "the paste is back on the brush";

    brushTheTeeth(play, 13);
    EXPECT_EQ(foamOf(play), 238) << "it goes on from where it was";
    // At 238 the brushing has not been rewarded yet; one more rub brings the clean teeth.
    EXPECT_EQ(play.count("sound particle.mp3"), 2) << "the drop's and the paste's";
    play.rubOver(play.fingerAt(), 1);
    EXPECT_EQ(foamOf(play), 245);
    EXPECT_TRUE(play.sees("Baby_Teeth2.png")) << "clean teeth";
    lift(play);
    // Step 0 lies between two tasks: the brushing is over and the rinsing has not opened.
    EXPECT_EQ(running().step, 0);
    EXPECT_EQ(foamOf(play), 245) << "done without its last snap";
    awaitStep(play, PlayArea::RinseBrush, 4);
}

TEST(ToothBrushing, TheBrushingSoundStopsOffTheTeethAndASecondFingerChangesNothing) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::Brushing);
    brushTheTeeth(play, 4);
    const Vec2 teeth = play.fingerAt();
    play.drag(brushing(play, 900, 550), 0.2);
    EXPECT_THAT(play.loops(), IsEmpty());
    EXPECT_FALSE(play.sees("Tooth2.plist"));
    // Taken while the brush is off the teeth, so a later rise can come only from the first
    // finger's return.
    const int foam = foamOf(play);

    // Finger 1 lands, moves and lifts on the teeth while the first finger still holds the brush.
    // If its lift ended the drag, the return below would bring neither sound nor foam.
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
    // The running water is drawn with two pictures, and either may be showing at this moment.
    EXPECT_TRUE(play.sees("Water_nul3.png") || play.sees("Water_nul4.png"));
    play.wait(3.0);
    EXPECT_THAT(play.loops(), ElementsAre("Shower.mp3")) << "it runs until the child closes it";
    tapTheHint(play);
    EXPECT_THAT(play.loops(), IsEmpty());
    awaitStep(play, PlayArea::TongueCleaning, 4);
}

// How far a sprite of the running scene is turned, found by its picture.
Degrees turnOf(const std::string& file) {
    std::optional<Degrees> turn;
    director().runningScene()->layer().visitVisible([&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        // With several visible sprites of the same picture, the last one visited decides.
        if (sprite && sprite->file() == file) turn = sprite->rotation();
    });
    // Failing with the file's name is clearer than comparing the angle of a sprite that is not
    // there.
    if (!turn) throw std::runtime_error("nothing shows " + file);
    return *turn;
}

TEST(ToothBrushing, UnderTheRunningWaterTheBrushAndThenTheCleanerRock) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::RinseBrush);
    tapTheHint(play);
    play.wait(0.2);  // a frame after the tap, each turn takes 0.2 s
    EXPECT_NEAR(turnOf("Brush_1.png"), -2, 0.5);
    play.wait(0.2);
    // The brush rocks about 0, at -2 after one turn and 2 after the next. The cleaner below rocks
    // about -90 and starts the other way: -88, then -92.
    EXPECT_NEAR(turnOf("Brush_1.png"), 2, 0.5);
    play.wait(2.7);
    tapTheHint(play);
    awaitStep(play, PlayArea::TongueCleaning, 4);
    cleanTheTongue(play, 40);
    lift(play);
    awaitStep(play, PlayArea::RinseCleaner, 2);
    EXPECT_NEAR(turnOf("Brush_4.png"), -90, 0.2) << "it lies under the tap";
    tapTheHint(play);
    play.wait(0.2);
    EXPECT_NEAR(turnOf("Brush_4.png"), -88, 0.5);
    play.wait(0.2);
    EXPECT_NEAR(turnOf("Brush_4.png"), -92, 0.5);
}

// Picked where its hint points and rubbed a few units around where the mouth's hint points, the cleaner, held by its
// loop, cleans her tongue.
TEST(ToothBrushing, TheTongueCleanerRubbedWhereTheHandPointsCleansHerTongue) {
    for (const Size window : {Size{1136, 640}, Size{1024, 768}, Size{2400, 1080}}) {
        SCOPED_TRACE(window);
        Play play("PlayArea", {.size = window});
        brushUntil(play, PlayArea::TongueCleaning);
        play.waitToSee("Hand.png");
        // tipOf follows the hint now in sight. Before the pick that is the cleaner's, and after it
        // the mouth's, so it has to be asked again once the finger is down.
        play.down(tipOf(play));
        play.frame();
        const Vec2 mouth = tipOf(play);
        play.drag(mouth, 0.3);
        // The finger holds the cleaner by a loop 60 design units above the sprite's centre, so the
        // loop and not the centre must reach the mouth.
        const Vec2 loop = play.centreOf("Brush_4.png") + Vec2{0, 60} * play.space().m;
        EXPECT_THAT(loop, IsNear(mouth, 1)) << "its loop under the finger";
        play.rubOver(mouth, 40);
        EXPECT_TRUE(play.sees("Baby_Teeth4.png")) << "her tongue out";
        lift(play);
        awaitStep(play, PlayArea::RinseCleaner, 2);
    }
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
    // Checked without a wait, because the glass has no flight home as the brush has.
    EXPECT_THAT(play.centreOf("Water_glass1.png"), IsNear(glass, 1));
    EXPECT_TRUE(play.sees("Hand.png"));
    drinkFromTheGlass(play);
    EXPECT_FALSE(play.sees("Water_glass1.png"));
    play.wait(3.05);
    EXPECT_EQ(play.count("sound drinkGlass.mp3"), 5);
    awaitStep(play, PlayArea::Shower, 7);
}

TEST(ToothBrushing, TheGlassIsCaughtOnItsWayInAndTheGargleBeginsDeafToEveryTap) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::Glass);
    // Picks a moment at which the glass is still sliding in but its centre is already inside the
    // window, where a finger can land on it.
    play.wait(0.9);
    const Vec2 caught = play.centreOf("Water_glass1.png");
    ASSERT_LT(caught.x, play.window.width) << "still coming in";
    play.down(caught);
    play.frame();
    // If the slide went on under the finger, the glass would have left the caught point by now.
    play.wait(0.2);
    EXPECT_THAT(play.centreOf("Water_glass1.png"), IsNear(caught, 1)) << "it stays with the finger";
    // Other hints may show while the glass is held; none may lie within 10 pixels of the place
    // where the glass's own hint belongs.
    for (const auto& hint : play.all("Hand.png")) {
        EXPECT_GT((hint.box.centre() - brushing(play, 1060, 307)).length(), 10)
            << "the glass's own hint does not come up while it is held";
    }
    play.drag(brushing(play, 567, 353), 0.2);
    lift(play);

    awaitStep(play, PlayArea::Gargle, 5);
    play.news();
    // Brackets the end of the lock: at 1.7 s the back button is still deaf, and about 0.2 s later
    // it answers.
    play.wait(1.7);
    play.tapAt(play.space().raw(45, 595));
    EXPECT_THAT(play.news(), IsEmpty()) << "not even the back button";
    play.wait(0.2);
    play.tapAt(play.space().raw(45, 595));
    play.waitForScene("LevelScreen", 1);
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
    // An assertion that stops the test, as back() on an empty vector is undefined.
    ASSERT_FALSE(bubbles.empty());
    // soapTheFace, too, gives one rub more than its number, each worth 1: 99 make 100. The 150
    // below then carry the bubbles past 244, where the reward comes.
    EXPECT_EQ(bubbles.back().opacity, 100);
    EXPECT_EQ(running().step, PlayArea::Shower);

    soapTheFace(play, 150);
    lift(play);
    awaitStep(play, PlayArea::Towel, 2);
}

// Bubbles at opacity 0 are listed too, so the vector keeps its eight entries. The lead comes
// first, as the wiping test relies on.
std::vector<int> bubblesOf(const Play& play) {
    std::vector<int> opacities;
    for (const auto& bubble : play.all("bath_bubble_main.png")) opacities.push_back(bubble.opacity);
    return opacities;
}

TEST(ToothBrushing, TheShowerSoundsWhileHeldAndTheTowelWipesWhatItLeftDownToOne) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::Shower);
    play.down(play.centreOf("Sawer_1.png"));
    play.frame();
    // Unlike the toothbrush, the shower sounds wherever it is held, yet away from her face it
    // raises no bubble.
    play.drag(brushing(play, 900, 150), 0.2);
    EXPECT_THAT(play.loops(), ElementsAre("Shower.mp3")) << "away from her face too";
    lift(play);
    EXPECT_THAT(play.loops(), IsEmpty());
    EXPECT_EQ(bubblesOf(play), std::vector<int>(8, 0));

    // Earlier tasks have already played this sound, so the rewards here are counted from this
    // number.
    const int praised = play.count("sound particle.mp3");
    soapTheFace(play, 243);
    EXPECT_EQ(bubblesOf(play), std::vector<int>(8, 244)) << "the lead's reward, and the followers with it";
    EXPECT_EQ(play.count("sound particle.mp3"), praised + 1);
    lift(play);
    awaitStep(play, PlayArea::Towel, 2);
    play.wait(1.0);

    // The towel takes 1 off for each rub: 243 rubs bring 244 down to 1, and its reward has sounded
    // by then. The next rub clears the lead and ends the wiping, which leaves the seven followers
    // at 1.
    dryTheFace(play, 242);
    EXPECT_EQ(bubblesOf(play), std::vector<int>(8, 1)) << "243 wipes from 244";
    EXPECT_EQ(play.count("sound particle.mp3"), praised + 2);
    play.rubOver(play.fingerAt(), 1);
    std::vector<int> wiped(8, 1);
    wiped.front() = 0;
    EXPECT_EQ(bubblesOf(play), wiped) << "the lead is wiped off and the event ends there";
    lift(play);
    play.waitToSee("Baby_Teeth6.png", 1);
}

TEST(ToothBrushing, DryAndSmilingSheLeavesForTheBathWithTheBackButtonAnsweringAtTheEnd) {
    Play play("PlayArea");
    brushUntil(play, PlayArea::Towel);
    dryTheFace(play);
    lift(play);
    play.waitToSee("Baby_Teeth6.png", 1);
    play.waitToSee("bg.plist", 3);
    // The celebration is up and the scene has not left yet; reaching LevelScreen and not the bath
    // proves that the tap was taken.
    play.wait(0.6);
    play.tapAt(play.space().raw(45, 595));
    play.waitForScene("LevelScreen", 1);
}

class BrushingWindow : public InEveryWindow {};

// The counter stands in front of her up to her chest: of her dress, at least as much shows above it as on a 4:3
// tablet, and it still reaches the window's bottom edge.
TEST_P(BrushingWindow, TheCounterLeavesHerCollarAndTheTopOfHerDressInSight) {
    Play play("PlayArea", {.size = GetParam()});
    const Rect counter = play.find("Penel1.png").box;
    const float chin = play.find("Baby_Face_1.png").box.bottom;
    // Heights grow upwards, so chin minus counter top is the strip of her that stays visible.
    // Dividing by m turns pixels into design units, which makes 64 hold for any window.
    EXPECT_GE((chin - counter.top) / play.space().m, 64);
    EXPECT_LE(counter.bottom, 0);
    EXPECT_GE(counter.width(), play.window.width);
}

// However wide the window, the shower and the towel wait beyond its left edge, come in for their turn and go back.
TEST_P(BrushingWindow, TheShowerAndTheTowelWaitOutOfSightUntilTheirTurnAndThenGoBack) {
    Play play("PlayArea", {.size = GetParam()});
    EXPECT_FALSE(play.sees("Sawer_1.png"));
    EXPECT_FALSE(play.sees("Towal1.png"));
    brushUntil(play, PlayArea::Shower);
    EXPECT_TRUE(play.sees("Sawer_1.png")) << "in for its turn";
    soapTheFace(play);
    lift(play);
    awaitStep(play, PlayArea::Towel, 2);
    EXPECT_FALSE(play.sees("Sawer_1.png"));
    // Gives the towel time to come in before it is picked up.
    play.wait(1.0);
    dryTheFace(play);
    lift(play);
    play.wait(1.6);
    EXPECT_FALSE(play.sees("Towal1.png"));
}

INSTANTIATE_IN_EVERY_WINDOW(BrushingWindow);

}  // namespace
}  // namespace kiboo::chapterone
