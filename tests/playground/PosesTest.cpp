#include "support/Play.h"

namespace kiboo {
namespace {

namespace fs = std::filesystem;

// The playground's skeletons and the sheets that pose the same parts are worked out by pose.py: run afresh, it makes
// every one of them as committed, so that a hand-edited sheet is not lost the next time a bone or a part changes.
TEST(PlaygroundPoses, AreWhatTheScriptMakesOfThem) {
    const TemporaryFolder folder;
    const fs::path committed = KIBOO_SOURCE_DIR "/assets/playground";
    fs::copy_file(committed / "pose.py", folder.path / "pose.py");
    const Outcome made = shell("python3 " + (folder.path / "pose.py").string());
    ASSERT_EQ(made.status, 0) << made.output;
    size_t compared = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(folder.path)) {
        if (file.path().filename() == "pose.py") continue;
        EXPECT_EQ(readFile(file.path()), readFile(committed / file.path().filename()))
            << file.path().filename() << " differs from what pose.py makes";
        ++compared;
    }
    EXPECT_EQ(compared, 9U);
}

}  // namespace
}  // namespace kiboo
