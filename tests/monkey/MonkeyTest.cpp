#include <fstream>
#include <sstream>

#include "common/GameIndices.h"
#include "common/SceneManager.h"
#include "monkey/Monkey.h"
#include "replay/Script.h"
#include "support/Play.h"

namespace kiboo {
namespace {

using Route = SceneManager::Route;

class MonkeyIn : public testing::TestWithParam<Route> {};

}  // namespace

// Found by the test's printer beside `Route` itself.
void PrintTo(const Route& route, std::ostream* out) {
    *out << route.sceneClass;
}

namespace {

// A short run in each scene; a longer one is `kiboo-monkey --events 1000000`.
TEST_P(MonkeyIn, FindsNothingToBreak) {
    const TemporaryFolder folder;
    const auto scriptFile = folder.path / "monkey.replay";
    std::ofstream script(scriptFile);
    const Route& route = GetParam();
    const auto routes = SceneManager::routes();
    const auto number = static_cast<uint32_t>(
        std::distance(routes.begin(), std::ranges::find(routes, route.sceneClass, &Route::sceneClass)));
    const Size window = everyWindow.at(number % everyWindow.size());
    try {
        Monkey({.seed = number + 1, .events = 3000, .size = window, .scene = std::string(route.sceneClass)}, script)
            .run();
    } catch (const std::exception& fault) {
        script.close();
        ADD_FAILURE() << fault.what() << '\n' << keepToRepeat(readFile(scriptFile), window, number + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyIn, testing::ValuesIn(SceneManager::routes()),
                         [](const testing::TestParamInfo<Route>& info) { return std::string(info.param.sceneClass); });

// What the monkey played, played again from its script, is heard the same, long frames and all.
TEST(MonkeyScript, RepeatsTheRunThatWroteIt) {
    std::ostringstream script;
    std::ostringstream heard;
    {
        Replay game({.size = {1024, 768}, .seed = 7});
        Monkey monkey({.seed = 7, .size = {1024, 768}, .heard = &heard}, script, game);
        resetGameIndices();
        std::istringstream opening("open Breakfast\nwait 4");
        playScript(game, opening, heard);
        for (int event = 0; event < 1500; ++event) monkey.playOne();
    }
    ASSERT_THAT(script.str(), testing::HasSubstr("\nframe 0."));
    std::ostringstream again;
    Replay game({.size = {1024, 768}, .seed = 7});
    resetGameIndices();
    std::istringstream replayed("open Breakfast\nwait 4\n" + script.str());
    playScript(game, replayed, again);
    EXPECT_EQ(again.str(), heard.str());
}

// A child who copies the hint hand gets on in a scene: left in the dressing room, away from its back button, the
// monkey dresses her within a few thousand events, and breakfast comes next. By chance alone it takes several times as
// many.
TEST(MonkeyCopyingTheHand, DressesHer) {
    Replay game({});
    std::ostringstream heard;
    std::ostringstream script;
    resetGameIndices();
    std::istringstream opening("open DressUp\nwait 4");
    playScript(game, opening, heard);
    std::vector<Rect> backButtons;
    for (const Replay::Seen& seen : game.dump()) {
        if (seen.what == "BT_Back.png") backButtons.push_back(seen.box);
    }
    ASSERT_THAT(backButtons, testing::Not(testing::IsEmpty()));
    Monkey monkey({.seed = 1, .staysInScene = true, .keepOff = backButtons, .heard = &heard}, script, game);
    const auto breakfast = [&] { return heard.str().find("\tscene\tBreakfast\n") != std::string::npos; };
    for (int event = 0; event < 3000 && !breakfast(); ++event) monkey.playOne();
    EXPECT_TRUE(breakfast());
}

// A game index outside its range is a fault for the monkey, and for a replay of its script, which names the line.
TEST(Watch, FindsAGameIndexOutsideItsRange) {
    struct Case {
        int& index;
        int value;
        const char* fault;  ///< none: the value is in range
    };
    const Case cases[] = {
        {Tool_Index, 27, "Tool_Index is 27"},
        {Level_Index_Pic, 0, "Level_Index_Pic is 0"},
        {Level_Index_Pic_Animal, 19, "Level_Index_Pic_Animal is 19"},
        {Color_Index, 10, nullptr},
    };
    Replay game({});
    std::ostringstream heard;
    std::ostringstream script;
    Monkey monkey({}, script, game);
    Watch watch;
    for (const Case& one : cases) {
        resetGameIndices();
        one.index = one.value;
        std::istringstream wait("wait 0.1");
        if (!one.fault) {
            EXPECT_NO_THROW(playScript(game, wait, heard, {}, &watch));
            EXPECT_NO_THROW(monkey.playOne());
            continue;
        }
        EXPECT_THAT([&] { playScript(game, wait, heard, {}, &watch); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::HasSubstr(std::string("line 1: \"wait 0.1\": ") + one.fault)));
        EXPECT_THAT([&] { monkey.playOne(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(one.fault)));
    }
    resetGameIndices();
}

TEST(Watch, HearsALoopThatSoundsOnIntoAnotherScene) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.000\tloop\tShower.mp3\n2.000\tscene\tPlayArea\n", "Shower.mp3 sounds on into PlayArea"},
        {"1.000\tloop\tShower.mp3\n1.500\tstop\tShower.mp3\n2.000\tscene\tPlayArea\n", nullptr},
        // Two of one sound, and one of them stopped.
        {"1.000\tloop\tShower.mp3\n1.100\tloop\tShower.mp3\n1.500\tstop\tShower.mp3\n2.000\tscene\tBathroom\n",
         "Shower.mp3 sounds on into Bathroom"},
        {"1.000\tstop\tfoam.mp3\n2.000\tscene\tBathroom\n", nullptr},
    };
    for (const auto& [news, fault] : cases) {
        Watch watch;
        if (fault) {
            EXPECT_THAT([&] { watch.listen(news); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(fault)))
                << news;
        } else {
            EXPECT_NO_THROW(watch.listen(news)) << news;
        }
    }
    // What it heard before counts: the loop in one piece of news, the scene in the next.
    Watch watch;
    watch.listen("1.000\tloop\tfoam.mp3\n");
    EXPECT_THROW(watch.listen("2.000\tscene\tDressUp\n"), std::runtime_error);
}

TEST(MonkeyScript, GivesALongFrameNoMoreThanTheHostDoes) {
    Replay game({});
    std::ostringstream heard;
    std::istringstream fine("frame 0.1\nframe 0.05");
    playScript(game, fine, heard);
    EXPECT_NEAR(game.now(), 0.15, 1e-9);
    for (const char* line : {"frame 0.25", "frame 0"}) {
        std::istringstream tooLong(line);
        EXPECT_THAT([&] { playScript(game, tooLong, heard); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("at most 0.1 seconds")))
            << line;
    }
}

// A point far outside any window would overflow the painting's count of stamps; one just outside the window paints on.
TEST(MonkeyScript, RefusesAPointFarOutsideAnyWindow) {
    Replay game({});
    std::ostringstream heard;
    std::istringstream nearby("open PlayArea_Vehicle\nwait 2\ndown 568 320\nmove 9000 -9000\nup -9000 9000\n");
    EXPECT_NO_THROW(playScript(game, nearby, heard));
    for (const char* line : {"down 1e38 320", "move 568 -3e38", "tap 10001 0", "drag 0 -20000 0.5"}) {
        std::istringstream far(line);
        EXPECT_THAT([&] { playScript(game, far, heard); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("from -10000 to 10000")))
            << line;
    }
}

}  // namespace
}  // namespace kiboo
