/*
 * Checks that settings last through settings.json in the data folder: from one Settings object to
 * the next, over a damaged file, without a writable folder, and across whole runs of the game. The
 * fixture gathers reported problems, so a test can demand either silence or a certain message.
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
    // The listener holds a pointer to this fixture, so it must be removed before problems is
    // destroyed.
    ~Stored() override { listenForProblems(nullptr); }

    TemporaryFolder data;
    // Must stay declared after data, whose path it needs when it is built.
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
    // Any other file left beside settings.json by the write would fail here.
    for (const auto& entry : std::filesystem::directory_iterator(data.path)) {
        EXPECT_EQ(entry.path().filename(), "settings.json");
    }
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(Stored, StartsFromTheDefaultsWhenTheFileIsDamaged) {
    // In turn: JSON cut short, valid JSON that is not an object, bytes that are not UTF-8, and an
    // empty file.
    for (const char* damaged : {"{\"SoundOn\": tr", "[1, 2]", "\xff\xfe", ""}) {
        writeFile(data.path / "settings.json", damaged);
        Settings settings(files);
        EXPECT_FALSE(settings.getBool("SoundOn")) << damaged;
        settings.set("SoundOn", true);
        settings.flush();
        // A new Settings reads from the disk, which shows that the flush replaced the damaged
        // file.
        EXPECT_TRUE(Settings(files).getBool("SoundOn")) << damaged;
    }
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr("settings.json is damaged")));
}

TEST_F(Stored, SaysSoAndPlaysOnWhenTheDataFolderIsAFile) {
    writeFile(data.path / "blocked", "");
    // A plain file stands where the folder should be, so nothing can be created inside it.
    Files blocked(data.path / "assets", data.path / "blocked");
    Settings settings(blocked);
    settings.set("SoundOn", true);
    settings.flush();
    EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("cannot write")));
    EXPECT_TRUE(settings.getBool("SoundOn"));
}

// The playground menu stores whose turn its hint is without a flush: the app going to the background, or ending as it
// should, writes it all the same.
TEST(StoredByTheGame, SurvivesAPauseAndANormalExitWithoutAFlush) {
    const TemporaryFolder data;
    const auto stored = [&] { return readFile(data.path / "settings.json"); };
    {
        Play play("SecLevelScreen", {.dataFolder = data.path});
        play.waitToSee("Hand1.png", 5);
        ASSERT_THAT(stored(), testing::Not(testing::HasSubstr("level1"))) << "it was flushed at once";
        play.pause();
        EXPECT_THAT(stored(), testing::HasSubstr("\"level1\": 2"));
        play.resume();
    }
    {
        // Starts from the stored 2, which puts the hint at the slide; showing it moves the value
        // on to 3, written by the time this block has ended.
        Play play("SecLevelScreen", {.dataFolder = data.path});
        play.waitToSee("Hand1.png", 5);
        EXPECT_THAT(play.centreOf("Hand1.png"), IsNear(play.centreOf("Lasarpati_level_2.png"), 10))
            << "the slide's turn";
    }
    EXPECT_THAT(stored(), testing::HasSubstr("\"level1\": 3"));
}

}  // namespace
}  // namespace kiboo
