/*
 * Tests how the desktop program keeps pictures and where it puts its data, on real files in a
 * temporary folder. keepPicture is first driven directly with chosen times, then through
 * answerHostCall, which has to find both the picture and its destination itself. The tests in
 * between point HOME and the XDG variables at the temporary folder through Setting, so the folder
 * lookups never depend on the machine's own environment.
 */
#include "desktop/HostAnswers.h"
#include "platform/Files.h"
#include "support/Play.h"

namespace kiboo {
namespace {

namespace fs = std::filesystem;

// Starts with one picture in place, while kept() only names its destination: the folder does not
// exist until keepPicture makes it. The last test hands over just the folder, so the file must
// bear the name that answerHostCall looks for.
struct Folders : TemporaryFolder {
    Folders() { writeFile(path / "screeshot.png", "the first picture"); }
    fs::path kept() const { return path / "Pictures" / "Kiboo"; }
};

// A directory iterator gives no fixed order, hence the sort. It throws when the folder does not
// exist.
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
    // The same time as the first picture, so both would get the same name; this one has to step
    // aside to " (2)".
    const auto second = keepPicture(folders.path / "screeshot.png", folders.kept(), now);
    const auto third = keepPicture(folders.path / "screeshot.png", folders.kept(), now + 1);
    ASSERT_TRUE(second && third);

    EXPECT_EQ(readFile(*first), "the first picture");
    EXPECT_EQ(readFile(*second), "the second picture");
    EXPECT_EQ(second->filename().string(), first->stem().string() + " (2).png");
    EXPECT_EQ(filesIn(folders.kept()).size(), 3U);
    EXPECT_THAT(first->filename().string(), testing::MatchesRegex("Kiboo [0-9-]+ [0-9.]+\\.png"));
}

TEST(DesktopPictures, LeavesNothingBehindWhenThePictureCannotBeKept) {
    const Folders folders;
    // With a plain file named Pictures, the folder Pictures/Kiboo cannot be created.
    writeFile(folders.path / "Pictures", "a file where the folder should be");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(keepPicture(folders.path / "screeshot.png", folders.kept(), 0));
    EXPECT_FALSE(keepPicture(folders.path / "missing.png", folders.path / "elsewhere", 0));
    const std::string said = testing::internal::GetCapturedStderr();
    // One line for each of the two refusals.
    EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
    EXPECT_THAT(said, testing::HasSubstr("cannot keep the picture"));
    EXPECT_FALSE(fs::exists(folders.path / "elsewhere"));
}

// Sets an environment variable for as long as it lives.
class Setting {
public:
    Setting(const char* name, const std::string& value) : name(name) {
        // Copied into a string, because setenv may invalidate what getenv returned. An empty
        // optional means the variable was unset, which differs from being set to nothing.
        if (const char* before = std::getenv(name)) was = before;
        setenv(name, value.c_str(), 1);
    }
    ~Setting() {
        if (was) {
            setenv(name, was->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name;
    std::optional<std::string> was;
};

TEST(DesktopPictures, AreKeptInThePicturesFolderThatTheUserNamed) {
    const Folders folders;
    const Setting home("HOME", folders.path);
    const Setting config("XDG_CONFIG_HOME", folders.path / "config");
    EXPECT_EQ(usualPicturesFolder(), folders.path / "Pictures");
    fs::create_directories(folders.path / "config");
    // $HOME stands literally in the file, so the lookup has to expand it to get Bilder in the
    // temporary home.
    writeFile(folders.path / "config" / "user-dirs.dirs", "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(usualPicturesFolder(), folders.path / "Bilder");
}

// Only an absolute XDG_DATA_HOME counts: an empty or a relative one is as good as none.
TEST(DesktopData, IsKeptInTheDataFolderThatTheUserNamedWhenItIsAbsolute) {
    const TemporaryFolder home;
    const Setting homeIs("HOME", home.path);
    const std::vector<std::pair<std::optional<fs::path>, fs::path>> named{
        {std::nullopt, home.path / ".local/share/kiboo"},
        {"", home.path / ".local/share/kiboo"},
        {"data", home.path / ".local/share/kiboo"},
        {home.path / "mine", home.path / "mine/kiboo"},
    };
    for (const auto& [folder, used] : named) {
        SCOPED_TRACE(folder.value_or("unset"));
        // Made even for the unset case, so that its destructor puts the earlier value back at the
        // end of the round.
        const Setting dataIs("XDG_DATA_HOME", folder.value_or(""));
        if (!folder) unsetenv("XDG_DATA_HOME");
        // Compared with a file name added, so a trailing slash on either folder makes no
        // difference.
        EXPECT_EQ(usualDataFolder() / "settings.json", used / "settings.json");
    }
    EXPECT_FALSE(fs::exists(home.path / ".local")) << "made before anything was written";
}

TEST(DesktopPictures, AreTakenFromTheGamesDataFolderWhenTheGameHandsOneOver) {
    const Folders folders;
    const Setting home("HOME", folders.path);
    // This folder is never created, so no user-dirs.dirs is found and the pictures go to
    // HOME/Pictures/Kiboo, which is kept().
    const Setting config("XDG_CONFIG_HOME", folders.path / "config");
    answerHostCall("IntertialCall", folders.path);
    EXPECT_FALSE(fs::exists(folders.kept()));
    answerHostCall("ImageAddInJava", folders.path);
    answerHostCall("ImageAddInJava", folders.path);
    ASSERT_EQ(filesIn(folders.kept()).size(), 2U);
    for (const auto& kept : fs::directory_iterator(folders.kept())) EXPECT_EQ(readFile(kept), "the first picture");
}

}  // namespace
}  // namespace kiboo
