/*
 * Drives the game for a test by touches and frames, and answers its questions from two sources:
 * the list of events so far, and the dump of what shows now. Its frame(), down() and up() wrap
 * Replay's so that a resting thumb can join in beside finger 0. The current scene is read from the
 * latest "scene" event, so one must be logged before scene() or landThumb() is used. Free
 * functions keep failing scripts, run shell commands and handle files.
 */
#include "support/Play.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "engine/Director.h"
#include "engine/Services.h"
#include "platform/Files.h"

namespace kiboo {
namespace {

std::string lineOf(const Replay::Event& event) {
    return event.kind + " " + event.what;
}

// Each frame is built for drawing, as the host builds it.
Replay::Options drawn(Replay::Options options) {
    options.buildsDrawings = true;
    return options;
}

}  // namespace

void PrintTo(Play::Thumb::Lands lands, std::ostream* out) {
    using enum Play::Thumb::Lands;
    *out << (lands == First ? "thumb first" : lands == After ? "thumb after" : "thumb taps");
}

Play::Play(const Options& options) : Replay(drawn(options)), window(options.size) {}

Play::Play(const std::string& sceneClass, const Options& options) : Play(options) {
    news();
    open(sceneClass);
    director().beginFrame();
    waitForScene(sceneClass, 2);
}

Play::~Play() {
    for (const Problem& problem : takeProblems()) ADD_FAILURE() << problem.line;
    EXPECT_THAT(services().textures.latePictures(), testing::IsEmpty()) << "these were not preloaded";
}

void Play::restThumb(Thumb resting) {
    thumb = std::move(resting);
    if (thumb->lands == Thumb::Lands::First) landThumb();
}

void Play::landThumb() {
    thumbScene = sceneStart();
    thumbAt = thumb->spot(*this);
    Replay::down(*thumbAt, thumbFinger);
}

void Play::liftThumb() {
    // The wobble may have moved the finger off thumbAt, so it lifts from where it is now.
    Replay::up(fingerAt(thumbFinger), thumbFinger);
    thumbAt.reset();
}

void Play::frame(Seconds step) {
    if (thumbAt) {
        constexpr std::array<Vec2, 4> wobble{{{0, 0}, {1.5F, 1}, {0, 0}, {-1, 1.5F}}};
        // The count is raised first, so from 0 the offsets run (1.5, 1), (0, 0), (-1, 1.5), (0, 0)
        // and round again. Each is added to the resting spot and not to the last position, so the
        // thumb never drifts.
        move(*thumbAt + wobble.at(++wobbles % wobble.size()), thumbFinger);
    }
    Replay::frame(step);
    // Scenes are told apart by start time, so the same class opened again counts as another.
    const bool anotherScene = thumb && !director().isChangingScene() && sceneStart() != thumbScene;
    if (anotherScene && thumb->lands == Thumb::Lands::First) {
        if (thumbAt) liftThumb();
        landThumb();
    }
}

void Play::down(Vec2 point, int finger) {
    if (thumb && thumb->lands == Thumb::Lands::Taps && finger == 0) {
        landThumb();
        liftThumb();
    }
    Replay::down(point, finger);
    // A second landing of finger 0 without a lift leaves the thumb where it is.
    if (thumb && thumb->lands == Thumb::Lands::After && finger == 0 && !thumbAt) landThumb();
}

void Play::up(Vec2 point, int finger) {
    if (thumb && thumb->lands == Thumb::Lands::After && finger == 0 && thumbAt) liftThumb();
    Replay::up(point, finger);
}

const Replay::Event& Play::sceneEvent() const {
    return *std::find_if(events.rbegin(), events.rend(), [](const Event& event) { return event.kind == "scene"; });
}

Seconds Play::sceneStart() const {
    return sceneEvent().time;
}

std::string Play::scene() const {
    return sceneEvent().what;
}

Play::Lines Play::news() {
    Lines lines;
    for (; eventsTold < events.size(); ++eventsTold) lines.push_back(lineOf(events[eventsTold]));
    return lines;
}

Seconds Play::timeOf(const std::string& event) const {
    const auto last =
        std::find_if(events.rbegin(), events.rend(), [&](const Event& one) { return lineOf(one) == event; });
    if (last == events.rend()) throw std::runtime_error("never happened: " + event);
    return last->time;
}

int Play::count(const std::string& event) const {
    return static_cast<int>(std::ranges::count(events, event, lineOf));
}

Play::Lines Play::loops() const {
    Lines sounding;
    for (const Event& event : events) {
        if (event.kind == "loop") sounding.push_back(event.what);
        // A one-shot effect that is stopped says "stop" too, and is no loop.
        const auto loop = std::ranges::find(sounding, event.what);
        // Removes one entry, so a loop started twice and stopped once is still listed.
        if (event.kind == "stop" && loop != sounding.end()) sounding.erase(loop);
    }
    return sounding;
}

void Play::forgetEvents() {
    const auto started =
        std::find_if(events.rbegin(), events.rend(), [](const Event& event) { return event.kind == "scene"; });
    // For the events sound, scene, loop the search stops at index 1; its base() is index 2 and
    // std::prev steps back to 1, so only the sound goes. A loop begun before this scene is then
    // gone from loops() too.
    events.erase(events.begin(), started == events.rend() ? events.end() : std::prev(started.base()));
    // The kept events count as untold, so news() gives them again.
    eventsTold = 0;
    eventsPrinted = 0;
}

std::vector<Play::Seen> Play::all(const std::string& what) const {
    std::vector<Seen> matches = dump();
    std::erase_if(matches, [&](const Seen& seen) { return seen.what != what; });
    return matches;
}

bool Play::sees(const std::string& what) const {
    return std::ranges::any_of(all(what), [&](const Seen& seen) {
        const bool hasBox = seen.kind == "particles" || !seen.box.isEmpty();
        return seen.opacity > 0 && hasBox && seen.box.intersects(Rect::of(window));
    });
}

Play::Seen Play::find(const std::string& what) const {
    std::vector<Seen> matches = all(what);
    if (matches.empty())
        throw std::runtime_error(what + " is not shown in " + scene() + " at " + std::to_string(now()));
    // Moves those outside the window to the front and otherwise keeps the order: with A and B
    // inside and C outside, A, B, C becomes C, A, B, and the last, B, is the topmost in the
    // window.
    std::ranges::stable_partition(matches, [&](const Seen& seen) { return !seen.box.intersects(Rect::of(window)); });
    return matches.back();
}

void Play::tapOn(const std::string& what) {
    tapAt(centreOf(what));
}

void Play::tapAt(Vec2 point) {
    EXPECT_TRUE(Rect::of(window).contains(point)) << "no finger reaches " << point;
    tap(point);
    frame();
}

void Play::carry(Vec2 from, Vec2 to, Seconds duration) {
    down(from);
    drag(to, duration);
    up(to);
    frame();
}

void Play::rubOver(Vec2 point, int events, float sway) {
    for (int event = 0; event < events; ++event) {
        // From a finger at the point itself, x goes to +4, then -4, then +4 with the default sway.
        move(point + Vec2{fingerAt().x > point.x ? -sway : sway, 0});
        frame();
    }
}

Seconds Play::waitUntil(const std::function<bool()>& happened, const std::string& description, Seconds limit) {
    const Seconds start = now();
    // Checked before the first frame, so what already holds returns 0 and runs none.
    for (; !happened(); frame()) {
        if (now() - start > limit) throw std::runtime_error("waited in vain in " + scene() + " for " + description);
    }
    return now() - start;
}

Seconds Play::waitToSee(const std::string& what, Seconds limit) {
    return waitUntil([&] { return sees(what); }, what, limit);
}

Seconds Play::waitForScene(const std::string& sceneClass, Seconds limit) {
    return waitUntil([&] { return scene() == sceneClass && !director().isChangingScene(); }, sceneClass, limit);
}

std::string keepToRepeat(const std::string& script, Size window, uint32_t seed) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "." + test.name();
    // Parameterized tests have a slash in their names, which would otherwise make a folder.
    std::ranges::replace(name, '/', '-');
    const std::filesystem::path kept = std::filesystem::path(KIBOO_BUILD_DIR) / "failed" / (name + ".replay");
    std::filesystem::create_directories(kept.parent_path());
    writeFile(kept, script);
    std::ostringstream repeat;
    // Streaming a path puts it in quotes, so one with spaces stays one argument.
    repeat << KIBOO_BUILD_DIR "/kiboo-replay --size " << window << " --seed " << seed << ' ' << kept << " repeats it";
    return repeat.str();
}

Outcome shell(const std::string& command) {
    // The brackets make the redirection cover the whole command, even several joined by
    // semicolons.
    FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
    std::string output;
    for (int byte = fgetc(pipe); byte != EOF; byte = fgetc(pipe)) output += static_cast<char>(byte);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string readFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

SpoilableAssets::SpoilableAssets() {
    for (const auto& file : std::filesystem::directory_iterator(usualAssetFolder())) {
        create_symlink(file.path(), path / file.path().filename());
    }
}

void SpoilableAssets::replace(const std::string& file, const std::string& bytes) const {
    // The entry is a link to the usual asset; writing without removing it first would overwrite
    // that asset.
    remove(path / file);
    writeFile(path / file, bytes);
}

}  // namespace kiboo
