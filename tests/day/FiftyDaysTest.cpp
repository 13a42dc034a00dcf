#include <unistd.h>

#include <fstream>
#include <numeric>

#include "day/Day.h"

namespace kiboo::day {
namespace {

/// This process's resident memory, in bytes.
size_t residentMemory() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

struct Screen {
    Machine::Screen screen;
    const char* name;
    size_t slack;  ///< bytes
};

class FiftyDays : public testing::TestWithParam<Screen> {};

// Fifty whole days, each back to the chapter menu and on from its first card. Once the first days have filled what is
// kept for good, memory stays where it is: nothing that a scene made outlives it. Drawn, the pictures come and go as
// they are decoded on other threads, so ten days are weighed against ten.
TEST_P(FiftyDays, LeaveMemoryFlat) {
    constexpr int days = 50;
    constexpr int warmUp = 5;
    constexpr int weighed = 10;
    Play play(Replay::Options{.screen = GetParam().screen});
    play.waitForScene("MainMenu", 3);
    play.tapOn("PLay_BT.png");
    std::vector<size_t> resident;
    for (int day = 1; day <= days; ++day) {
        playTheDay(play);
        play.tapOn("BT_Back.png");
        play.waitForScene("LevelScreen", 3);
        play.forgetEvents();
        static_cast<void>(play.takeProblems());
        resident.push_back(residentMemory());
    }
    std::ostringstream figures;
    for (const size_t bytes : resident) figures << ' ' << bytes / 1024 / 1024;
    RecordProperty("ResidentMegabytes", figures.str());
    const auto meanFrom = [&](int first) {
        return std::accumulate(resident.begin() + first, resident.begin() + first + weighed, size_t{0}) / weighed;
    };
    EXPECT_LT(meanFrom(days - weighed), meanFrom(warmUp) + GetParam().slack)
        << "resident MB after each day:" << figures.str();
}

INSTANTIATE_TEST_SUITE_P(, FiftyDays,
                         testing::Values(Screen{Machine::Screen::None, "Unseen", 8 << 20},
                                         Screen{Machine::Screen::Offscreen, "Drawn", 12 << 20}),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kiboo::day
