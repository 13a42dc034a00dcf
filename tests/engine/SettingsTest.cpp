/*
 * Writes settings through real files in a temporary folder and reads them back with another
 * `Settings`, as a later run would. The fixture gathers the line of each problem reported
 * meanwhile, so that a test can demand a report or silence.
 */
#include "engine/Problems.h"
#include "engine/Settings.h"
#include "platform/Files.h"
#include "support/Play.h"

namespace kiboo {
namespace {

struct Stored : testing::Test {
    Stored() {
        listenForProblems([this](const Problem& problem) { problems.push_back(problem.line); });
    }
    // The listener holds `this`, so it has to go before the members do.
    ~Stored() override { listenForProblems(nullptr); }

    TemporaryFolder data;
    // Built from `data.path`, so `data` must stay declared above it.
    Files files{data.path / "assets", data.path};
    std::vector<std::string> problems;
};

TEST_F(Stored, KeepsValuesAcrossRunsAndReplacesTheFileWhole) {
    {
        Settings settings(files);
        settings.set("SoundOn", true);
        settings.set("level1", 3);
        settings.flush();
    }
    Settings again(files);
    EXPECT_TRUE(again.getBool("SoundOn"));
    EXPECT_EQ(again.getInt("level1"), 3);
    EXPECT_EQ(again.getInt("SoundOn"), 0);  // of the other type
    EXPECT_FALSE(again.getBool("absent"));
    // A temporary file left beside the settings would fail here.
    for (const auto& entry : std::filesystem::directory_iterator(data.path)) {
        EXPECT_EQ(entry.path().filename(), "settings.json");
    }
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(Stored, StartsFromTheDefaultsWhenTheFileIsDamaged) {
    // Cut short, an array instead of an object, bytes that are not UTF-8, and nothing at all.
    for (const char* damaged : {"{\"SoundOn\": tr", "[1, 2]", "\xff\xfe", ""}) {
        writeFile(data.path / "settings.json", damaged);
        Settings settings(files);
        EXPECT_FALSE(settings.getBool("SoundOn")) << damaged;
        settings.set("SoundOn", true);
        settings.flush();
        EXPECT_TRUE(Settings(files).getBool("SoundOn")) << damaged;
    }
    // One matching report is enough here; it need not come from each case.
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr("settings.json is damaged")));
}

TEST_F(Stored, SaysSoAndPlaysOnWhenTheDataFolderIsAFile) {
    // A plain file stands where the folder should be, so the flush fails, yet the value stays in
    // memory.
    writeFile(data.path / "blocked", "");
    Files blocked(data.path / "assets", data.path / "blocked");
    Settings settings(blocked);
    settings.set("SoundOn", true);
    settings.flush();
    EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("cannot write")));
    EXPECT_TRUE(settings.getBool("SoundOn"));
}

}  // namespace
}  // namespace kiboo
