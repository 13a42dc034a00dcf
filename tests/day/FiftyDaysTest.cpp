#include <unistd.h>

#include <fstream>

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

// Fifty whole days, each back to the chapter menu and on from its first card. Once the first days have filled what is
// kept for good, memory stays where it is: nothing that a scene made outlives it.
TEST(FiftyDays, LeaveMemoryFlat) {
    constexpr int days = 50;
    constexpr int warmUp = 5;
    constexpr size_t slack = 8 << 20;
    Play play;
    play.waitForScene("MainMenu", 3);
    play.tapOn("PLay_BT.png");
    std::vector<size_t> resident;
    for (int day = 1; day <= days; ++day) {
        playTheDay(play);
        play.tapOn("BT_Back.png");
        play.waitForScene("LevelScreen", 3);
        play.forgetEvents();
        resident.push_back(residentMemory());
    }
    std::ostringstream figures;
    for (const size_t bytes : resident) figures << ' ' << bytes / 1024 / 1024;
    RecordProperty("ResidentMegabytes", figures.str());
    EXPECT_LT(resident.back(), resident.at(warmUp - 1) + slack) << "resident MB after each day:" << figures.str();
}

}  // namespace
}  // namespace kiboo::day
