#include <csignal>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "platform/Machine.h"
#include "support/Play.h"

namespace kiboo {
namespace {

using namespace std::chrono_literals;

// A display of our own, with nothing else on it.
class VirtualDisplay {
public:
    explicit VirtualDisplay(Size size) {
        const Outcome started = shell("Xvfb -displayfd 1 -nolisten tcp -screen 0 " + std::to_string(int(size.width)) +
                                      "x" + std::to_string(int(size.height)) + "x24 >" +
                                      (folder.path / "display").string() + " 2>/dev/null & echo $!");
        pid = std::stoi(started.output);
        for (int tries = 0; tries < 100 && name.empty(); ++tries) {
            std::this_thread::sleep_for(50ms);
            const std::string number = readFile(folder.path / "display");
            if (number.ends_with('\n')) name = ":" + number.substr(0, number.size() - 1);
        }
        if (name.empty()) throw std::runtime_error("Xvfb did not start");
    }
    ~VirtualDisplay() { kill(pid, SIGTERM); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Runs a command on this display.
    Outcome run(const std::string& command) const { return shell("DISPLAY=" + name + " " + command); }

    /// The screen's pixels, or a coarse look at them that keeps one pixel in `every` each way.
    Shot shot(int every = 1) const {
        const auto png = folder.path / "shot.png";
        const std::string sampled = every > 1 ? "-sample " + std::to_string(100.0 / every) + "% " : "";
        const Outcome taken = run("xwd -root -silent | convert xwd:- " + sampled + png.string());
        if (taken.status != 0) throw std::runtime_error(taken.output);
        return Shot::load(png);
    }

    TemporaryFolder folder;
    std::string name;

private:
    int pid = 0;
};

// The share of pixels that differ clearly between two shots of the same size.
double changeBetween(const Shot& before, const Shot& after) {
    size_t changed = 0;
    for (size_t i = 0; i + 3 < before.rgba.size(); i += 4) {
        int difference = 0;
        for (size_t channel = 0; channel < 3; ++channel)
            difference += std::abs(before.rgba[i + channel] - after.rgba[i + channel]);
        if (difference > 60) ++changed;
    }
    const size_t pixels = before.rgba.size() / 4;
    return static_cast<double>(changed) / static_cast<double>(pixels);
}

// How long a real window may take to show what a test waits for, on a slow machine.
constexpr auto patience = 20s;

// Asks every tenth of a second whether it has happened, for `patience` at the most, and says whether it did.
bool eventually(const std::function<bool()>& happened) {
    const auto until = std::chrono::steady_clock::now() + patience;
    while (!happened()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// A coarse look at the screen, quick to take and to compare while waiting.
constexpr int coarse = 8;

// A shot of the screen once a coarse look at it shows what is awaited; once `patience` has run out, a shot all the
// same, for the test's checks to fail on.
Shot shotOnceItShows(const VirtualDisplay& display, const std::function<bool(const Shot&)>& shows) {
    eventually([&] { return shows(display.shot(coarse)); });
    return display.shot();
}

// Whether the title shows: across the top of its picture is sky, where the loading screen's is warm.
bool showsTheTitle(const Shot& shot) {
    const auto width = static_cast<size_t>(shot.size.width);
    const auto row = static_cast<size_t>(shot.size.height / 60);
    size_t sky = 0;
    for (size_t x = 0; x < width; ++x) {
        const uint8_t* pixel = &shot.rgba[4 * (row * width + x)];
        if (pixel[2] > pixel[0] + 30) ++sky;
    }
    return sky > width / 2;
}

// Whether the window shows a picture, with hardly a pixel left black.
bool showsAPicture(const Shot& shot) {
    return changeBetween(Shot{shot.size, std::vector<uint8_t>(shot.rgba.size())}, shot) > 0.9;
}

// The title, and what a click on its play button at the point (counted from the top) opens.
struct TitleAndNext {
    Shot title;
    Shot next;
};
TitleAndNext clickPlay(const VirtualDisplay& display, int x, int y) {
    TitleAndNext shots{.title = shotOnceItShows(display, showsTheTitle), .next = {}};
    const Shot title = display.shot(coarse);
    display.run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    shots.next = shotOnceItShows(display, [&](const Shot& shot) { return changeBetween(title, shot) > 0.3; });
    return shots;
}

// Starts the game on the display with a home of its own and the environment given, and waits for its window. Returns
// its process.
int startIn(const VirtualDisplay& display, const TemporaryFolder& home, const std::string& environment,
            const std::string& options = "") {
    const Outcome started =
        display.run("HOME=" + home.path.string() + " " + environment + " " KIBOO_BUILD_DIR "/kiboo " + options + " >" +
                    (home.path / "log").string() + " 2>&1 & echo $!");
    const int pid = std::stoi(started.output);
    if (display.run("timeout 20 xdotool search --sync --onlyvisible --name Kiboo").status != 0) {
        kill(pid, SIGTERM);
        throw std::runtime_error("no window: " + readFile(home.path / "log"));
    }
    return pid;
}

// Whether any sample between the two bytes is not silence.
bool sounds(const std::string& samples, size_t from, size_t until) {
    return from < until && until <= samples.size() &&
           std::any_of(samples.begin() + ptrdiff_t(from), samples.begin() + ptrdiff_t(until),
                       [](char byte) { return byte != 0; });
}

std::vector<std::string> linesWith(const std::string& text, const std::string& word) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(word) != std::string::npos) found.push_back(line);
    }
    return found;
}

// The real program in a real window: the title comes up, a click with a real pointer opens the chapter menu, and a
// polite request to close ends it cleanly, with the settings written.
TEST(DesktopWindow, OpensTheChapterMenuOnARealClickAndClosesCleanly) {
    const VirtualDisplay display({1136, 640});
    const TemporaryFolder home;
    const auto status = home.path / "status";
    const Outcome started = display.run(
        "HOME=" + home.path.string() + " env -u XDG_DATA_HOME sh -c '" KIBOO_BUILD_DIR "/kiboo >" +
        (home.path / "log").string() + " 2>&1; echo $? >" + status.string() + "' >/dev/null 2>&1 & echo $!");
    const int pid = std::stoi(started.output);
    ASSERT_EQ(display.run("xdotool search --sync --onlyvisible --name Kiboo").status, 0);

    const auto [title, chapters] = clickPlay(display, 857, 396);
    EXPECT_GT(changeBetween(title, chapters), 0.3);

    ASSERT_EQ(display.run("xdotool search --name Kiboo getwindowpid %1").status, 0);
    shell("kill -TERM $(DISPLAY=" + display.name + " xdotool search --name Kiboo getwindowpid %1)");
    eventually([&] { return !readFile(status).empty(); });
    EXPECT_EQ(readFile(status), "0\n") << "it did not end, or not cleanly";
    (void)pid;
    EXPECT_THAT(readFile(home.path / ".local/share/kiboo/settings.json"), testing::HasSubstr("\"SoundOn\": true"));
    EXPECT_THAT(readFile(home.path / "log"), testing::Not(testing::HasSubstr("cannot load")));
}

// A window made larger later keeps its picture's shape, and a click lands where the picture shows the button.
TEST(DesktopWindow, KeepsItsPictureAndItsClicksTrueWhenResized) {
    const VirtualDisplay display({1800, 1000});
    const TemporaryFolder home;
    const int pid = startIn(display, home, "");
    ASSERT_EQ(display.run("xdotool search --name Kiboo windowmove %1 0 0 windowsize %1 1704 960").status, 0);

    // Half as large again: the play button's centre, and a stretch of the title's sky beside the window's edge.
    const auto [title, chapters] = clickPlay(display, 1286, 594);
    kill(pid, SIGTERM);
    EXPECT_GT(changeBetween(title, chapters), 0.3) << "the click missed the play button";
    const auto at = [&](const Shot& shot, int x, int y) { return shot.rgba[4 * (y * int(shot.size.width) + x) + 2]; };
    EXPECT_GT(at(title, 1700, 20), 150) << "the picture does not reach the window's right edge";
    EXPECT_EQ(at(title, 1750, 20), 0) << "the window did not take its new size";
}

// A window asked for larger than the screen opens smaller, of the same shape, wholly on the screen, and says so in one
// line: a real click on its play button, where the screen shows it, opens the chapter menu.
TEST(DesktopWindow, FitsOnTheScreenWhenAskedForALargerWindow) {
    const Size screen{2800, 2100};
    const Vec2 button = Play("MainMenu", {.size = screen}).centreOf("PLay_BT.png");
    const VirtualDisplay display(screen);
    const TemporaryFolder home;
    const int pid = startIn(display, home, "SDL_AUDIODRIVER=dummy", "--size 4000x3000");
    const Outcome placed = display.run("xdotool search --name Kiboo getwindowgeometry --shell %1");
    const auto [title, chapters] =
        clickPlay(display, static_cast<int>(button.x), static_cast<int>(screen.height - button.y));
    kill(pid, SIGTERM);

    std::map<std::string, int> geometry;
    std::istringstream lines(placed.output);
    for (std::string line; std::getline(lines, line);) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) geometry[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
    }
    EXPECT_EQ(geometry["X"], 0) << placed.output;
    EXPECT_EQ(geometry["Y"], 0);
    EXPECT_EQ(geometry["WIDTH"], 2800);
    EXPECT_EQ(geometry["HEIGHT"], 2100);
    EXPECT_GT(changeBetween(title, chapters), 0.3) << "the click missed the play button";
    const std::string log = readFile(home.path / "log");
    EXPECT_THAT(linesWith(log, "kiboo"),
                testing::ElementsAre(
                    testing::HasSubstr("a window of 4000x3000 does not fit on the screen: it opens at 2800x2100")))
        << log;
}

// With XDG_DATA_HOME set but empty the settings are kept where they are when it is unset, not at the disk's root.
TEST(DesktopWindow, KeepsItsSettingsInTheHomeWhenXdgDataHomeIsEmpty) {
    const VirtualDisplay display({1136, 640});
    const TemporaryFolder home;
    const int pid = startIn(display, home, "XDG_DATA_HOME=");
    const auto settings = home.path / ".local/share/kiboo/settings.json";
    eventually([&] { return std::filesystem::exists(settings); });
    kill(pid, SIGTERM);
    EXPECT_THAT(readFile(settings), testing::HasSubstr("\"SoundOn\": true"));
}

// With no sound to be had, whether SDL has no such driver or its device cannot be opened, the game says so in one line
// and plays on: the play button opens the chapter menu.
TEST(DesktopWindow, PlaysSilentlyWithNoSoundDevice) {
    for (const std::string lacking :
         {"SDL_AUDIODRIVER=nowhere", "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/no/such/folder/out"}) {
        SCOPED_TRACE(lacking);
        const VirtualDisplay display({1136, 640});
        const TemporaryFolder home;
        const int pid = startIn(display, home, lacking);
        const auto [title, chapters] = clickPlay(display, 857, 396);
        kill(pid, SIGTERM);
        EXPECT_GT(changeBetween(title, chapters), 0.3) << "it did not play on";
        const std::string log = readFile(home.path / "log");
        EXPECT_THAT(linesWith(log, "sound"), testing::ElementsAre(testing::HasSubstr("playing without sound"))) << log;
    }
}

// What a minimised game showed and sounded: shots before and after, and the bytes of its sound output.
struct Minimised {
    Shot before;
    Shot restored;
    Shot later;
    std::string samples;
    size_t quietFrom = 0;  ///< a second after it was minimised
    size_t quietUntil = 0;
    size_t playingFrom = 0;  ///< half a second after it was restored
    size_t playingUntil = 0;
};

// Loading for half a second once its first picture shows, minimised for four (its window taken off the screen, as a
// desktop does), and restored.
Minimised minimiseWhileLoading() {
    const VirtualDisplay display({1136, 640});
    const TemporaryFolder home;
    const auto sound = home.path / "sound.raw";
    const auto heard = [&] { return file_size(sound); };
    constexpr size_t second = 44100 * 4;  // of 16-bit stereo
    Minimised seen;
    const int pid = startIn(display, home, "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + sound.string());
    // Its times are counted from when the loading screen showed and when the window was minimised, however long the
    // game takes to draw its first frame and a shot takes to be taken.
    seen.before = shotOnceItShows(display, showsAPicture);
    const auto shown = std::chrono::steady_clock::now();
    std::this_thread::sleep_until(shown + 500ms);
    display.run("xdotool search --name Kiboo windowunmap");
    const auto minimised = std::chrono::steady_clock::now();
    std::this_thread::sleep_until(minimised + 1s);
    seen.quietFrom = heard();
    std::this_thread::sleep_until(minimised + 4s);
    seen.quietUntil = heard();
    display.run("xdotool search --name Kiboo windowmap");
    std::this_thread::sleep_for(300ms);
    seen.restored = display.shot();
    seen.playingFrom = heard() + second / 2;
    seen.later = shotOnceItShows(display, showsTheTitle);
    eventually([&] { return heard() > seen.playingFrom + second / 2; });
    seen.playingUntil = heard();
    kill(pid, SIGTERM);
    seen.samples = readFile(sound);
    return seen;
}

// Minimised, the game stands still and the device is silent; restored, it goes on from where it was. The loading
// screen, which stays 2.5 s, is still there after five seconds with a minimised window in between.
TEST(DesktopWindow, StandsStillAndSilentWhileMinimisedAndGoesOnWhenRestored) {
    const Minimised seen = minimiseWhileLoading();
    EXPECT_LT(changeBetween(seen.before, seen.restored), 0.05) << "its clock ran on while minimised";
    EXPECT_GT(changeBetween(seen.before, seen.later), 0.3) << "it did not go on";
    EXPECT_TRUE(sounds(seen.samples, 0, seen.quietFrom - 44100 * 4)) << "the music never played";
    EXPECT_GT(seen.quietUntil, seen.quietFrom + 44100 * 4);
    EXPECT_FALSE(sounds(seen.samples, seen.quietFrom, seen.quietUntil)) << "it sounded while minimised";
    EXPECT_TRUE(sounds(seen.samples, seen.playingFrom, seen.playingUntil)) << "the music did not come back";
}

// Installed under any prefix, the game starts from any folder and finds its pictures, and its menu entry and icon are
// where desktops look for them.
TEST(DesktopWindow, RunsInstalledFromAnotherFolder) {
    const TemporaryFolder prefix;
    const Outcome installed = shell("cmake --install " KIBOO_BUILD_DIR " --prefix " + prefix.path.string());
    ASSERT_EQ(installed.status, 0) << installed.output;
    const std::string entry = readFile(prefix.path / "share/applications/kiboo.desktop");
    EXPECT_THAT(entry, testing::HasSubstr("\nExec=" + (prefix.path / "bin/kiboo").string() + "\n"));
    EXPECT_THAT(entry, testing::HasSubstr("\nIcon=kiboo\n"));
    EXPECT_THAT(entry, testing::HasSubstr("\nCategories=Game;KidsGame;\n"));
    const Outcome validated =
        shell("desktop-file-validate " + (prefix.path / "share/applications/kiboo.desktop").string());
    EXPECT_EQ(validated.status, 0) << validated.output;
    EXPECT_EQ(validated.output, "") << "not even a hint";
    EXPECT_EQ(Shot::load(prefix.path / "share/icons/hicolor/256x256/apps/kiboo.png").size, (Size{256, 256}));

    const VirtualDisplay display({1136, 640});
    const TemporaryFolder elsewhere;
    const auto log = elsewhere.path / "log";
    const Outcome started =
        display.run("HOME=" + elsewhere.path.string() + " sh -c 'cd " + elsewhere.path.string() + " && exec " +
                    (prefix.path / "bin/kiboo").string() + " >" + log.string() + " 2>&1' >/dev/null 2>&1 & echo $!");
    const int pid = std::stoi(started.output);
    ASSERT_EQ(display.run("xdotool search --sync --onlyvisible --name Kiboo").status, 0);
    const Shot title = shotOnceItShows(display, showsTheTitle);
    kill(pid, SIGTERM);

    // The title fills the window, and hardly a pixel is left black.
    EXPECT_GT(changeBetween(Shot{title.size, std::vector<uint8_t>(title.rgba.size())}, title), 0.9);
    EXPECT_THAT(readFile(log), testing::Not(testing::HasSubstr("cannot load")));
}

}  // namespace
}  // namespace kiboo
