#include <fstream>

#include "monkey/Monkey.h"
#include "replay/Routes.h"
#include "support/Play.h"

namespace kiboo {
namespace {

class MonkeyIn : public testing::TestWithParam<Route> {};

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

}  // namespace
}  // namespace kiboo
