#include <fstream>
#include <sstream>

#include "common/GameIndices.h"
#include "monkey/Monkey.h"
#include "replay/Routes.h"
#include "replay/Script.h"
#include "support/Play.h"

namespace kiboo {
namespace {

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
    const auto seed = static_cast<uint32_t>(
        std::distance(routes.begin(), std::ranges::find(routes, route.sceneClass, &Route::sceneClass)));
    try {
        Monkey({.seed = seed + 1,
                .events = 3000,
                .size = everyWindow.at(seed % everyWindow.size()),
                .scene = std::string(route.sceneClass)},
               script)
            .run();
    } catch (const std::exception& fault) {
        script.close();
        ADD_FAILURE() << fault.what() << "\nThe script that repeats it:\n" << readFile(scriptFile);
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyIn, testing::ValuesIn(routes),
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

}  // namespace
}  // namespace kiboo
