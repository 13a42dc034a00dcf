#include "common/GameIndices.h"
#include "engine/Services.h"
#include "support/Play.h"

namespace kiboo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Vec2 rightArrowOf(const Play& play) {
    return play.space().raw(1035, 226);
}

Vec2 leftArrowOf(const Play& play) {
    return play.space().raw(98, 226);
}

TEST(Launch, ShowsTheLoadingScreenForTwoAndAHalfSecondsWhateverIsTapped) {
    Play play;
    EXPECT_THAT(play.news(), ElementsAre("music MainSound.mp3", "host BannerHide", "scene LoadingScreen"));
    play.tapOn("Title.png");
    play.waitForScene("MainMenu");
    EXPECT_DOUBLE_EQ(play.timeOf("scene MainMenu"), 2.5);
    EXPECT_THAT(play.news(),
                ElementsAre("music stop", "music SchoolVan.mp3", "sound TitleOFgame.mp3", "scene MainMenu"));
}

TEST(Launch, TurnsTheMusicOnAndForgetsWhereTheChildWas) {
    const TemporaryFolder data;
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
    EXPECT_THAT(play.news(), ElementsAre("sound PlayButton.mp3", "host RateGame"));

    const Seconds tapped = play.now();
    play.tapOn("PLay_BT.png");
    EXPECT_THAT(play.news(), ElementsAre("sound PlayButton.mp3", "music stop", "music MainSound.mp3"));
    play.waitForScene("LevelScreen");
    EXPECT_NEAR(play.timeOf("scene LevelScreen") - tapped, 0.8, 0.001);
}

TEST(TitleScreen, KeepsItsTuneQuietWhenTheMusicIsOffUntilPlayIsTapped) {
    Play play;
    services().settings.set("SoundOn", false);
    play.waitForScene("MainMenu");
    EXPECT_FALSE(services().audio.isMusicPlaying());
    EXPECT_EQ(play.count("sound TitleOFgame.mp3"), 1);
    play.tapOn("PLay_BT.png");
    EXPECT_TRUE(services().audio.isMusicPlaying());
}

TEST(ChapterMenu, SlidesOneCardAtATimeStopsAtItsEndsAndRemembersItsPlace) {
    Play play("LevelScreen");
    play.news();
    play.tapAt(leftArrowOf(play));
    EXPECT_THAT(play.news(), IsEmpty());
    EXPECT_EQ(play.find("Next_Btn.png").opacity, 150);

    for (int chapter = 2; chapter <= 5; ++chapter) {
        play.tapAt(rightArrowOf(play));
        play.tapAt(rightArrowOf(play));  // too soon
        play.wait(0.7);
        EXPECT_THAT(play.centreOf("Level_" + std::to_string(chapter) + ".png"), IsNear(Vec2{568, 320}, 0.1));
        EXPECT_FALSE(play.sees("Level_" + std::to_string(chapter - 1) + ".png"));
    }
    play.news();
    play.tapAt(rightArrowOf(play));
    EXPECT_THAT(play.news(), IsEmpty());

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
    NEXT = 5;
    play.open("LevelScreen");
    play.frame();
    play.tapOn("Level_5.png");
    play.tapAt({1100, 620});
    play.wait(1);
    EXPECT_EQ(play.scene(), "LevelScreen");

    play.tap({568, 320});
    play.tap({568, 320});
    play.frame();
    play.tapOn("Level_5.png");
    play.wait(2);
    EXPECT_EQ(play.count("scene StudyLevelScreen"), 1);
    EXPECT_EQ(play.count("music pause"), 1);
}

TEST(ChapterMenu, AnArrowTappedDuringACardsPressOnlySlides) {
    for (const bool right : {true, false}) {
        Play play;
        NEXT = right ? 1 : 5;
        play.open("LevelScreen");
        play.frame();
        play.tapOn(right ? "Level_1.png" : "Level_5.png");
        play.wait(0.1);
        play.tapAt(right ? rightArrowOf(play) : leftArrowOf(play));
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
    play.tapAt(right);
    play.tapAt(right);
    EXPECT_THAT(play.news(), ElementsAre("sound next.mp3"));
    EXPECT_TRUE(play.sees("Level_Animal.png"));
    EXPECT_FALSE(play.sees("Level_Flashcard.png"));

    play.tapOn("BT_Back.png");
    EXPECT_THAT(play.news(),
                ElementsAre("sound PlayButton.mp3", "host BannerHide", "host IntertialCall", "music resume"));
    play.open("StudyLevelScreen");
    play.frame();
    EXPECT_TRUE(play.sees("Level_Animal.png"));
    play.tapAt(left);
    EXPECT_TRUE(play.sees("Level_Flashcard.png"));
}

TEST(StudyMenu, OfTwoButtonsTouchedInOneFrameTheActivityNotShownLeavesNothingBehind) {
    Play play("StudyLevelScreen");
    play.tap(play.centreOf("Level_Flashcard.png"));
    play.tap(play.centreOf("Level_Alphabet.png"));
    play.wait(1);
    EXPECT_EQ(play.scene(), "Learn_Alphabet_Trace");
    EXPECT_EQ(play.count("scene Learn_Part1"), 0);
    EXPECT_EQ(play.count("host BannerShow_Footer"), 0);
    EXPECT_TRUE(services().settings.getBool("SoundOn"));

    play.open("MainMenu");
    play.waitForScene("MainMenu");
    EXPECT_TRUE(services().audio.isMusicPlaying());
    EXPECT_THAT(readFile(play.dataFolder() / "settings.json"), testing::Not(testing::HasSubstr("false")));
}

// A scene asked for just before the game goes to the background has stored its settings before it goes there.
TEST(StudyMenu, AnActivityOpenedAsTheGamePausesHasStoredItsSettings) {
    Play play("StudyLevelScreen");
    play.open("Learn_Part1");
    play.pause();
    EXPECT_THAT(readFile(play.dataFolder() / "settings.json"), testing::HasSubstr("false"));
}

}  // namespace
}  // namespace kiboo
