/*
 * Plays the loading screen, the title screen and the chapter and study menus by tapping them, and
 * checks the music, sounds, host calls and scenes that follow. A `Play` runs the game: tests tap,
 * let time pass, then read the events since the last look or what is on the screen. `NEXT` and
 * `services()` are state shared with the game, and a launch resets some of it, so it matters
 * whether a test sets them before or after making its `Play`. The later tests repeat the menus'
 * main paths in a range of window sizes.
 */
#include "common/GameIndices.h"
#include "engine/Services.h"
#include "support/Play.h"

namespace kiboo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both arrows of the chapter menu show the same picture, so these tests tell them apart by their
// design points.
Vec2 rightArrowOf(const Play& play) {
    return play.space().raw(1035, 226);
}

Vec2 leftArrowOf(const Play& play) {
    return play.space().raw(98, 226);
}

TEST(Launch, ShowsTheLoadingScreenForTwoAndAHalfSecondsWhateverIsTapped) {
    Play play;
    EXPECT_THAT(play.news(), ElementsAre("music MainSound.mp3", "host BannerHide", "scene LoadingScreen"));
    // A tap on the loading screen must not shorten it; the scene time below is still exactly 2.5
    // seconds.
    play.tapOn("Title.png");
    play.waitForScene("MainMenu");
    EXPECT_DOUBLE_EQ(play.timeOf("scene MainMenu"), 2.5);
    EXPECT_THAT(play.news(),
                ElementsAre("music stop", "music SchoolVan.mp3", "sound TitleOFgame.mp3", "scene MainMenu"));
}

TEST(Launch, TurnsTheMusicOnAndForgetsWhereTheChildWas) {
    const TemporaryFolder data;
    // Both leftovers are set before the launch, which must override them: the menu opens on
    // chapter 1 instead of 4, and the stored setting turns true.
    writeFile(data.path / "settings.json", R"({"SoundOn": false})");
    NEXT = 4;
    Play play("LevelScreen", {.dataFolder = data.path});
    EXPECT_TRUE(play.sees("Level_1.png"));
    EXPECT_THAT(readFile(data.path / "settings.json"), testing::HasSubstr("true"));
}

TEST(TitleScreen, RatesAtOnceAndPlaysAfterItsPress) {
    Play play("MainMenu");
    play.news();
    play.tapOn("Spl_BT_Like.png");
    // Read with no wait in between, so the host call must come with the tap itself.
    EXPECT_THAT(play.news(), ElementsAre("sound PlayButton.mp3", "host RateGame"));

    const Seconds tapped = play.now();
    play.tapOn("PLay_BT.png");
    // The music changes at the tap, but the scene follows 0.8 seconds later, once the press has
    // been seen.
    EXPECT_THAT(play.news(), ElementsAre("sound PlayButton.mp3", "music stop", "music MainSound.mp3"));
    play.waitForScene("LevelScreen");
    EXPECT_NEAR(play.timeOf("scene LevelScreen") - tapped, 0.8, 0.001);
}

TEST(TitleScreen, KeepsItsTuneQuietWhenTheMusicIsOffUntilPlayIsTapped) {
    Play play;
    // Set after the launch, because launching turns the setting on again.
    services().settings.set("SoundOn", false);
    play.waitForScene("MainMenu");
    EXPECT_FALSE(services().audio.isMusicPlaying());
    // The setting silences the music but not the voice that says the title.
    EXPECT_EQ(play.count("sound TitleOFgame.mp3"), 1);
    play.tapOn("PLay_BT.png");
    EXPECT_TRUE(services().audio.isMusicPlaying());
}

TEST(ChapterMenu, SlidesOneCardAtATimeStopsAtItsEndsAndRemembersItsPlace) {
    Play play("LevelScreen");
    play.news();
    // On the first chapter the left arrow is dimmed and does nothing, not even a sound.
    play.tapAt(leftArrowOf(play));
    EXPECT_THAT(play.news(), IsEmpty());
    EXPECT_EQ(play.find("Next_Btn.png").opacity, 150);

    // Two quick taps must slide one card: if the second counted, the card of `chapter` would not
    // be in the middle after 0.7 seconds.
    for (int chapter = 2; chapter <= 5; ++chapter) {
        play.tapAt(rightArrowOf(play));
        play.tapAt(rightArrowOf(play));  // too soon
        play.wait(0.7);
        EXPECT_THAT(play.centreOf("Level_" + std::to_string(chapter) + ".png"), IsNear(Vec2{568, 320}, 0.1));
        EXPECT_FALSE(play.sees("Level_" + std::to_string(chapter - 1) + ".png"));
    }
    // Empties the events of the slides, so that the next check sees the tap at the last chapter
    // alone.
    play.news();
    play.tapAt(rightArrowOf(play));
    EXPECT_THAT(play.news(), IsEmpty());

    // One step back from chapter 5 leaves 4, the place that must survive the trip to the title
    // screen and back.
    play.tapAt(leftArrowOf(play));
    play.wait(0.7);
    play.news();
    play.tapOn("BT_Back.png");
    EXPECT_THAT(play.news(), ElementsAre("sound PlayButton.mp3", "host IntertialCall", "music stop",
                                         "music SchoolVan.mp3", "sound TitleOFgame.mp3"));
    play.waitForScene("MainMenu");
    play.tapOn("PLay_BT.png");
    play.waitForScene("LevelScreen");
    EXPECT_TRUE(play.sees("Level_4.png"));
}

TEST(ChapterMenu, ATapBesideTheCardTakesTheChoiceBackAndADoubleTapOpensItOnce) {
    Play play;
    // Set after the launch, which would put it back to the first chapter, and before the menu
    // opens and reads it.
    NEXT = 5;
    play.open("LevelScreen");
    play.frame();
    play.tapOn("Level_5.png");
    // Falls within the press of the card, before its scene opens, and so cancels it.
    play.tapAt({1100, 620});
    play.wait(1);
    EXPECT_EQ(play.scene(), "LevelScreen");

    // Two taps before a frame runs and one after it: repeats in the same frame and in a later one
    // must both be ignored.
    play.tap({568, 320});
    play.tap({568, 320});
    play.frame();
    play.tapOn("Level_5.png");
    play.wait(2);
    EXPECT_EQ(play.count("scene StudyLevelScreen"), 1);
    // Entering the study menu pauses the music, so a second pause would betray a second opening.
    EXPECT_EQ(play.count("music pause"), 1);
}

// A thumb that lands beside the card while the finger still presses it, and lifts, takes nothing back.
TEST(ChapterMenu, OpensThePressedCardWhateverASecondFingerTouchesMeanwhile) {
    Play play("LevelScreen");
    const Vec2 card = play.centreOf("Level_1.png");
    play.down(card);
    play.frame();
    // The 1 marks a second finger; the first, which took the card, is still down and lifts last.
    play.down({1000, 560}, 1);
    play.frame();
    play.up({1000, 560}, 1);
    play.up(card);
    play.waitForScene("Baby_Bed", 2);
}

TEST(ChapterMenu, AnArrowTappedDuringACardsPressOnlySlides) {
    // Each direction starts at the end where its arrow has somewhere to go: 1 to 2 on the right, 5
    // to 4 on the left.
    for (const bool right : {true, false}) {
        Play play;
        NEXT = right ? 1 : 5;
        play.open("LevelScreen");
        play.frame();
        play.tapOn(right ? "Level_1.png" : "Level_5.png");
        // Short enough that the card's press is still under way when the arrow is tapped.
        play.wait(0.1);
        play.tapAt(right ? rightArrowOf(play) : leftArrowOf(play));
        // Time enough for the card to open, had its choice not been dropped.
        play.wait(2);
        EXPECT_EQ(play.scene(), "LevelScreen") << (right ? "right" : "left");
        EXPECT_THAT(play.centreOf(right ? "Level_2.png" : "Level_4.png"), IsNear(Vec2{568, 320}, 0.1));
    }
}

TEST(StudyMenu, TurnsItsPagesAndRestsTheMusicUntilItIsLeftByItsBackButton) {
    Play play("StudyLevelScreen");
    EXPECT_THAT(play.news(), ElementsAre("music pause", "host BannerHide", "scene StudyLevelScreen"));
    const Vec2 left{100, 100};
    const Vec2 right{1036, 100};
    play.tapAt(left);
    EXPECT_THAT(play.news(), IsEmpty());
    // The second tap finds the last page already shown, so there is one sound for two taps.
    play.tapAt(right);
    play.tapAt(right);
    EXPECT_THAT(play.news(), ElementsAre("sound next.mp3"));
    EXPECT_TRUE(play.sees("Level_Animal.png"));
    EXPECT_FALSE(play.sees("Level_Flashcard.png"));

    play.tapOn("BT_Back.png");
    EXPECT_THAT(play.news(),
                ElementsAre("sound PlayButton.mp3", "host BannerHide", "host IntertialCall", "music resume"));
    // Opened anew, the menu comes back on the page it was left on, here the second.
    play.open("StudyLevelScreen");
    play.frame();
    EXPECT_TRUE(play.sees("Level_Animal.png"));
    play.tapAt(left);
    EXPECT_TRUE(play.sees("Level_Flashcard.png"));
}

class MenusInEveryWindow : public InEveryWindow {};
INSTANTIATE_IN_EVERY_WINDOW(MenusInEveryWindow);

// Returns the box so that a caller can check a control and tap it in one go. It expects rather
// than asserts, so the test goes on after a failure.
Rect expectInside(const Play& play, const Play::Seen& seen) {
    EXPECT_TRUE(Rect::of(play.window).contains(seen.box)) << seen.what << " sticks out of the window";
    return seen.box;
}

Rect expectInside(const Play& play, const std::string& what) {
    return expectInside(play, play.find(what));
}

// Every star twinkles clear of her eyes and her mouth at its full size, whatever the window makes of the stars beside
// her and those beside the title; the bus and she stand on the ground; then both buttons answer.
TEST_P(MenusInEveryWindow, TitleTwinklesBesideHerFaceStandsOnTheGroundAndAnswersBothButtons) {
    Play play("MainMenu", {.size = GetParam()});
    // Half the side of a star at full size, in window pixels: 34 where `m` is 1, 68 where it is 2.
    // The test builds its boxes from this and the star's centre, since the size seen at one moment
    // of the twinkle may be smaller.
    const float half = 68 * play.space().m / 2;
    const std::vector<Play::Seen> stars = play.all("Star_2.png");
    // Pins the count, so that missing stars cannot make the loop below pass.
    ASSERT_EQ(stars.size(), 14U);
    for (const char* feature : {"baby_beg_Face_eye1.png", "baby_beg_Face_Lip1.png"}) {
        const Rect face = play.find(feature).box;
        for (const Play::Seen& star : stars) {
            const Vec2 c = star.box.centre();
            EXPECT_FALSE(face.intersects({c.x - half, c.y - half, c.x + half, c.y + half}))
                << "a star at " << c << " twinkles on " << feature;
        }
    }

    // The bus's near wheels, the lower of each pair, turn on the road, 134 to 212 of the background, and her soles, 190
    // of the 740 units of her picture above its foot, stand on the pavement below it.
    const DesignSpace space = play.space();
    for (const char* wheel : {"T_First.png", "T_Back.png"}) {
        const std::vector<Play::Seen> pair = play.all(wheel);
        ASSERT_EQ(pair.size(), 2U);
        // The near wheel of a pair is the one lower in the window, hence the smaller y.
        const float axle = std::min(pair[0].box.centre().y, pair[1].box.centre().y);
        EXPECT_TRUE(axle > space.raw(0, 134).y && axle < space.raw(0, 212).y) << "a wheel off the road at " << axle;
    }
    const Rect girl = play.find("baby_beg_body.png").box;
    // Scales the 190 of 740 units to the box as shown: a box 370 high with its bottom at -50 puts
    // the soles at -50 + 95 = 45.
    const float soles = girl.bottom + girl.height() * 190 / 740;
    EXPECT_TRUE(soles > 0 && soles < space.raw(0, 121).y) << "her soles off the pavement at " << soles;

    expectInside(play, "Spl_BT_Like.png");
    play.tapOn("Spl_BT_Like.png");
    EXPECT_EQ(play.count("host RateGame"), 1);
    expectInside(play, "PLay_BT.png");
    play.tapOn("PLay_BT.png");
    play.waitForScene("LevelScreen", 1);
}

TEST_P(MenusInEveryWindow, ChapterMenuShowsItsControlsAndTheyAnswer) {
    Play play("LevelScreen", {.size = GetParam()});
    expectInside(play, "Level_1.png");
    expectInside(play, "BT_Back.png");
    std::vector<Play::Seen> arrows = play.all("Next_Btn.png");
    ASSERT_EQ(arrows.size(), 2U);
    // Sorted by left edge, so that `arrows[0]` is the left one and `arrows[1]` the right, in
    // whatever order they were found.
    std::ranges::sort(arrows, {}, [](const Play::Seen& arrow) { return arrow.box.left; });
    for (const Play::Seen& arrow : arrows) expectInside(play, arrow);

    play.tapAt(arrows[1].box.centre());
    play.wait(0.8);
    expectInside(play, "Level_2.png");
    play.tapAt(arrows[0].box.centre());
    play.wait(0.8);
    EXPECT_TRUE(play.sees("Level_1.png"));
    play.tapOn("Level_1.png");
    play.waitForScene("Baby_Bed", 1);
    play.open("LevelScreen");
    play.waitForScene("LevelScreen", 1);
    play.tapOn("BT_Back.png");
    play.waitForScene("MainMenu", 1);
}

// The buttons stand above the letter blocks on the rug (A, B and C; 1 and 2 of the background), which their bodies
// and shadows must leave in sight, and each opens its activity.
TEST_P(MenusInEveryWindow, StudyMenuStandsItsButtonsClearOfTheToyBlocksAndEachOpensItsActivity) {
    // The order matters: the first four stand on the first page and the rest on the second, which
    // the loop turns to once.
    const std::vector<std::pair<const char*, const char*>> activities{
        {"Level_Flashcard.png", "Learn_Part1"},
        {"Level_Alphabet.png", "Learn_Alphabet_Trace"},
        {"Level_Alphabet_Small.png", "Small_Alphabet_Tracing"},
        {"Level_Number.png", "Learn_Part2_Trace"},
        {"Level_Animal.png", "AnimalSound"},
        {"Level_Vehicle_Color.png", "PlayArea_Vehicle"},
        {"Level_Fruit.png", "FruiteSound"},
        {"Level_Fruit_Color.png", "PlayArea_Fruit"},
    };
    Play play("StudyLevelScreen", {.size = GetParam()});
    const DesignSpace space = play.space();
    std::vector<Rect> blocks;
    for (const Rect& block : {Rect{366, 36, 422, 92}, Rect{434, 36, 490, 92}, Rect{402, 92, 458, 148},
                              Rect{692, 34, 744, 86}, Rect{748, 34, 800, 86}}) {
        // Maps both corners into the window, so that the blocks can be compared with the boxes
        // seen there.
        const Vec2 low = space.raw(block.left, block.bottom);
        const Vec2 high = space.raw(block.right, block.top);
        blocks.push_back({low.x, low.y, high.x, high.y});
    }
    for (size_t k = 0; k < activities.size(); ++k) {
        const auto& [button, scene] = activities[k];
        // `Level_Animal.png` is the first button of the second page. One turn serves the remaining
        // four, because the menu remembers its page when it is opened again.
        if (k == 4) {
            play.tapAt(expectInside(play, play.all("Arrow_11.png").back()).centre());
            play.frame();
        }
        // The picture is 350 units high; the button's body and its shadow end 15 above its foot.
        const Rect box = expectInside(play, button);
        const Rect body{box.left, box.bottom + 15 * space.m, box.right, box.top};
        for (const Rect& block : blocks) EXPECT_FALSE(body.intersects(block)) << button << " hides a toy block";
        play.tapOn(button);
        play.waitForScene(scene, 1);
        play.open("StudyLevelScreen");
        play.waitForScene("StudyLevelScreen", 1);
    }
    // Goes back to the first page, which also leaves the remembered page as it was found.
    play.tapAt(expectInside(play, play.all("Arrow_11.png").front()).centre());
    play.frame();
    EXPECT_TRUE(play.sees("Level_Flashcard.png"));
    expectInside(play, "BT_Back.png");
    play.tapOn("BT_Back.png");
    play.waitForScene("LevelScreen", 1);
}

TEST(StudyMenu, OfTwoButtonsTouchedInOneFrameTheActivityNotShownLeavesNothingBehind) {
    Play play("StudyLevelScreen");
    // Neither tap runs a frame, so both scenes are asked for before one is shown, and the later
    // request wins.
    play.tap(play.centreOf("Level_Flashcard.png"));
    play.tap(play.centreOf("Level_Alphabet.png"));
    play.wait(1);
    EXPECT_EQ(play.scene(), "Learn_Alphabet_Trace");
    EXPECT_EQ(play.count("scene Learn_Part1"), 0);
    EXPECT_EQ(play.count("host BannerShow_Footer"), 0);
    // `Learn_Part1` stores the sound setting as false when it opens, as the next test shows.
    // Finding true here means that the dropped scene did not touch it.
    EXPECT_TRUE(services().settings.getBool("SoundOn"));

    play.open("MainMenu");
    play.waitForScene("MainMenu");
    // The title screen keeps its tune quiet when the setting is off, so music here confirms the
    // setting from the player's side.
    EXPECT_TRUE(services().audio.isMusicPlaying());
    EXPECT_THAT(readFile(play.dataFolder() / "settings.json"), testing::Not(testing::HasSubstr("false")));
}

// A scene asked for just before the game goes to the background has stored its settings before it goes there.
TEST(StudyMenu, AnActivityOpenedAsTheGamePausesHasStoredItsSettings) {
    Play play("StudyLevelScreen");
    play.open("Learn_Part1");
    // No frame runs between opening and pausing, so the setting must reach the file without
    // waiting for one.
    play.pause();
    EXPECT_THAT(readFile(play.dataFolder() / "settings.json"), testing::HasSubstr("false"));
}

}  // namespace
}  // namespace kiboo
