#include <fstream>

#include "support/Play.h"

namespace kiboo {
namespace {

// Every file that the game loads by name, as it is baked into the build; the list is kept beside this test.
TEST(BakedAssets, HoldEveryFileThatTheGameLoads) {
    std::ifstream list(KIBOO_SOURCE_DIR "/tests/day/game-files.txt");
    const std::filesystem::path baked = KIBOO_BUILD_DIR "/assets";
    int files = 0;
    for (std::string file; std::getline(list, file);) {
        ++files;
        const auto path = baked / file;
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << file << " is not baked";
        EXPECT_GT(std::filesystem::file_size(path), 0) << file;
        if (file.ends_with(".png")) {
            EXPECT_TRUE(readFile(path).starts_with("\x89PNG\r\n\x1a\n")) << file;
        }
    }
    EXPECT_EQ(files, 875);
}

}  // namespace
}  // namespace kiboo
