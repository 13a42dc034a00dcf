/*
 * Tests keepPicture and usualPicturesFolder on real files in a temporary folder. The first two
 * tests pass the picture, the destination and the time explicitly, so the names and failures do
 * not hang on the environment. The third changes HOME and XDG_CONFIG_HOME for the whole process
 * and puts them back by hand at its end.
 */
#include "desktop/Pictures.h"
#include "support/Play.h"

namespace kiboo {
namespace {

namespace fs = std::filesystem;

struct Folders : TemporaryFolder {
    // The tests pass this path to keepPicture themselves, and one overwrites the file to tell a
    // second picture from the first.
    Folders() { writeFile(path / "screeshot.png", "the first picture"); }
    fs::path kept() const { return path / "Pictures" / "Kiboo"; }
};

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(folder)) names.push_back(file.path().filename().string());
    std::ranges::sort(names);
    return names;
}

TEST(DesktopPictures, KeepsEachPictureInANewFileAndNeverWritesOverAnEarlierOne) {
    const Folders folders;
    const std::time_t now = std::time(nullptr);
    const auto first = keepPicture(folders.path / "screeshot.png", folders.kept(), now);
    ASSERT_TRUE(first);
    writeFile(folders.path / "screeshot.png", "the second picture");
    const auto second = keepPicture(folders.path / "screeshot.png", folders.kept(), now);
    // One second later than the other two; whatever name it gets, the count of three below shows
    // that it replaced neither.
    const auto third = keepPicture(folders.path / "screeshot.png", folders.kept(), now + 1);
    ASSERT_TRUE(second && third);

    EXPECT_EQ(readFile(*first), "the first picture");
    EXPECT_EQ(readFile(*second), "the second picture");
    EXPECT_EQ(second->filename().string(), first->stem().string() + " (2).png");
    EXPECT_EQ(filesIn(folders.kept()).size(), 3U);
    // The whole name must match, and the pattern has no parentheses, so the first picture carries
    // no number.
    EXPECT_THAT(first->filename().string(), testing::MatchesRegex("Kiboo [0-9-]+ [0-9.]+\\.png"));
}

TEST(DesktopPictures, LeavesNothingBehindWhenThePictureCannotBeKept) {
    const Folders folders;
    writeFile(folders.path / "Pictures", "a file where the folder should be");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(keepPicture(folders.path / "screeshot.png", folders.kept(), 0));
    // Here the picture is what is missing, and the destination must not be left behind as an empty
    // folder.
    EXPECT_FALSE(keepPicture(folders.path / "missing.png", folders.path / "elsewhere", 0));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
    EXPECT_THAT(said, testing::HasSubstr("cannot keep the picture"));
    EXPECT_FALSE(fs::exists(folders.path / "elsewhere"));
}

TEST(DesktopPictures, AreKeptInThePicturesFolderThatTheUserNamed) {
    const Folders folders;
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // The text is copied before setenv can invalidate the pointer; afterwards config only tells
    // whether the variable was set at all.
    const std::string savedConfig = config ? config : "";
    setenv("HOME", folders.path.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folders.path / "config").c_str(), 1);
    EXPECT_EQ(usualPicturesFolder(), folders.path / "Pictures");
    fs::create_directories(folders.path / "config");
    writeFile(folders.path / "config" / "user-dirs.dirs", "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // The second call gives another answer in the same process, so the lookup must read
    // user-dirs.dirs afresh and not remember its first result.
    EXPECT_EQ(usualPicturesFolder(), folders.path / "Bilder");
    setenv("HOME", home.c_str(), 1);
    if (config) {
        setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
}  // namespace kiboo
