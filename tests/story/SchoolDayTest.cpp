#include "story/SchoolDay.h"

namespace kiboo::schoolday {
namespace {

using testing::ElementsAre;

/// Slides the chapter menu to the card and taps it.
void openChapter(Play& play, int chapter) {
    for (int slide = 1; slide < chapter; ++slide) {
        play.tapAt(play.space().raw(1035, 226));
        play.wait(0.8);
    }
    play.tapAt(play.space().raw(568, 320));
}

/// The scenes that came, and the host calls that were made, in their order, until the school van.
std::vector<std::string> scenesAndHostCalls(const Play::Lines& news) {
    std::vector<std::string> kept;
    for (const std::string& line : news) {
        if (line.starts_with("scene ") || line.starts_with("host ")) kept.push_back(line);
        if (line == "scene SchoolVan") break;
    }
    return kept;
}

class SchoolDay : public InEveryWindow {};

// Each chapter from its first scene on, with what the host is asked on the way.
struct Chapter {
    int number;
    std::vector<void (*)(Play&)> scenes;
    std::vector<std::string> seen;
};
const std::vector<Chapter> chapters{
    {2,
     {playBath, playDressUp, playBreakfast, playBag, playVan},
     {"host IntertialCall", "scene Bathroom", "host BannerHide", "host BannerHide", "scene DressUp",
      "host IntertialCall", "host BannerShow_Footer", "scene Breakfast", "host BannerHide", "scene BagScene",
      "host BannerShow_Footer", "scene SchoolVan"}},
    {3,
     {playBreakfast, playBag, playVan},
     {"host BannerShow_Footer", "host IntertialCall", "scene Breakfast", "host BannerHide", "scene BagScene",
      "host BannerShow_Footer", "scene SchoolVan"}},
};

TEST_P(SchoolDay, ChaptersTwoAndThreeArePlayedByTouchesToThePlaygroundMenu) {
    for (const Chapter& chapter : chapters) {
        SCOPED_TRACE("chapter " + std::to_string(chapter.number));
        Play play("LevelScreen", {.size = GetParam()});
        play.news();
        openChapter(play, chapter.number);
        for (const auto playScene : chapter.scenes) playScene(play);
        play.waitForScene("SecLevelScreen", 3);
        EXPECT_THAT(scenesAndHostCalls(play.news()), testing::ElementsAreArray(chapter.seen));
    }
}

// Before each of her right moves the child taps where nothing is, presses the device's back key, and lays a second
// finger on the screen that she lifts only afterwards.
TEST_P(SchoolDay, StrayTapsASecondFingerAndTheBackKeyDoNotStopTheStory) {
    Play play("Bathroom", {.size = GetParam()});
    const std::array<Vec2, 2> nowhere{play.space().P(1100, 40), play.space().P(620, 620)};
    for (const Moves& scene : {bathMoves(), dressUpMoves(), breakfastMoves(), bagMoves(), vanMoves()}) {
        for (const Move& move : scene) {
            play.tapAt(nowhere[0]);
            play.back();
            play.frame();
            play.down(nowhere[1], 1);
            play.frame();
            move(play);
            play.up(nowhere[1], 1);
            play.frame();
        }
    }
    play.waitForScene("SecLevelScreen", 3);
}

INSTANTIATE_IN_EVERY_WINDOW(SchoolDay);

// However far she has come, the back button leaves for the chapter menu as soon as input is on again; all but the bath
// ask for the interstitial as they go.
TEST(SchoolDayBack, LeavesForTheChapterMenuAfterAnyMoveOfAnyScene) {
    const std::vector<std::pair<std::string, Moves>> scenes{{"Bathroom", bathMoves()},
                                                            {"DressUp", dressUpMoves()},
                                                            {"Breakfast", breakfastMoves()},
                                                            {"BagScene", bagMoves()},
                                                            {"SchoolVan", vanMoves()}};
    for (const auto& [scene, moves] : scenes) {
        for (size_t done = 0; done < moves.size(); ++done) {
            SCOPED_TRACE(scene + " after move " + std::to_string(done));
            Play play(scene);
            for (size_t move = 0; move < done; ++move) moves.at(move)(play);
            play.wait(0.2);
            play.news();
            const Seconds pressed = play.now();
            while (play.scene() == scene && play.now() - pressed < 12) {
                play.tapAt(backOf(play));
                play.wait(0.25);
            }
            play.waitForScene("LevelScreen", 2);
            EXPECT_EQ(play.count("scene LevelScreen"), 1);
            std::vector<std::string> hostCalls;
            std::ranges::copy_if(play.news(), std::back_inserter(hostCalls),
                                 [](const std::string& line) { return line.starts_with("host "); });
            if (scene == "Bathroom") {
                EXPECT_THAT(hostCalls, ElementsAre("host BannerHide"));
            } else {
                EXPECT_THAT(hostCalls, ElementsAre("host BannerHide", "host IntertialCall"));
            }
        }
    }
}

}  // namespace
}  // namespace kiboo::schoolday
