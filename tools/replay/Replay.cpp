/*
 * Runs the game one virtual frame at a time and collects what it does. Touches and keys go to the
 * director's input and wait there for the next frame; `frame` tells of savings that are due, lets
 * that input in, and then advances the game. What the game reports comes back through callbacks
 * that hold `this`, into `events`, stamped with `now()`, and into `problems`. While a recording is
 * on, each input becomes a line, and the usual frames between inputs are summed into one wait.
 */
#include "replay/Replay.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <utility>

#include "app/HostBridge.h"
#include "common/SceneManager.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "platform/Errands.h"
#include "platform/Files.h"

namespace kiboo {
namespace {

void stopListening() {
    setNativeHost(nullptr);
    listenForProblems(nullptr);
}

}  // namespace

// `data` may be taken from `temporary`, which the class must therefore declare first. The
// callbacks are set before the machine is launched, so that what the launch itself reports is
// caught.
Replay::Replay(const Options& options)
    : data(options.dataFolder.empty() ? temporary.path : options.dataFolder),
      buildsDrawings(options.buildsDrawings),
      savesInRealTime(options.savesInRealTime) {
    const Journal note = [this](const std::string& kind, const std::string& what) {
        events.push_back({now(), kind, what});
    };
    setNativeHost([note](const std::string& method) { note("host", method); });
    listenForProblems([this](const Problem& problem) { problems.push_back(problem); });
    try {
        running.emplace(game, Machine::Options{options.screen, options.size,
                                               options.assetFolder.empty() ? usualAssetFolder() : options.assetFolder,
                                               data, options.seed, note});
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the callbacks are taken
        // back here.
        stopListening();
        throw;
    }
}

Replay::~Replay() {
    // The machine goes first, while the callbacks and the lists that they fill still exist.
    running.reset();
    stopListening();
}

void Replay::record(std::ostream* script) {
    flushRecording();
    recording = script;
}

void Replay::flushRecording() {
    // 90 frames become "wait 1.5". Seventeen digits bring the same double back, which `wait`
    // rounds to the same count of frames.
    if (!recording || framesUnrecorded == 0) return;
    *recording << "wait " << std::setprecision(17) << static_cast<Seconds>(framesUnrecorded) / framesPerSecond << '\n';
    framesUnrecorded = 0;
}

void Replay::note(const std::string& line) {
    if (!recording) return;
    flushRecording();
    *recording << line << '\n';
}

// Points as exact as they were given, so that the replay touches where the test did.
void Replay::note(const std::string& command, Vec2 point, int finger) {
    if (!recording) return;
    std::ostringstream line;
    line << command << ' ' << std::setprecision(9) << point.x << ' ' << point.y << ' ' << finger;
    note(line.str());
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): it opens the scene in this replay's game
void Replay::open(const std::string& sceneClass) {
    const auto routes = SceneManager::routes();
    const auto route = std::ranges::find(routes, sceneClass, &SceneManager::Route::sceneClass);
    if (route == routes.end()) throw std::runtime_error("no navigation operation opens \"" + sceneClass + "\"");
    note("open " + sceneClass);
    director().deliverInput();
    route->open();
}

void Replay::wait(Seconds duration) {
    // Rounds to whole frames: 0.5 gives 30, 0.01 gives 1 and 0.008 gives none.
    for (auto left = std::llround(duration * framesPerSecond); left > 0; --left) frame();
}

void Replay::frame(Seconds step) {
    if (step <= 0 || step > Machine::longestStep) {
        std::ostringstream limit;
        limit << "a frame lasts more than 0 and at most " << Machine::longestStep << " seconds";
        throw std::runtime_error(limit.str());
    }
    if (step == 1.0 / framesPerSecond) {
        if (recording) ++framesUnrecorded;
    } else {
        std::ostringstream line;
        line << "frame " << std::setprecision(17) << step;
        note(line.str());
    }
    machine().readOn();
    tellSaved();
    director().beginFrame();
    // The clock moves between the two calls: what `beginFrame` sets off is stamped with the time
    // before the frame, what `advance` sets off with the time after it.
    ++frames;
    // A step of 0.1 counts as one frame and 0.0833 stalled, so `now()` moves on by 0.1; a step
    // shorter than usual takes some away.
    stalled += step - 1.0 / framesPerSecond;
    director().advance(step);
    if (buildsDrawings) static_cast<void>(director().drawing());
}

void Replay::tellSaved() {
    Errands& errands = machine().errands();
    const auto noteBeginning = [&] {
        if (errands.begun() == savesBegun) return;
        savesBegun = errands.begun();
        savingSince = now();
    };
    noteBeginning();
    if (!errands.isUnderWay()) return;
    if (savesInRealTime) {
        errands.tellEnded();
    } else if (now() - savingSince >= savingTime - 1e-9) {
        // A saving that begins in the frame from 10/60 to 11/60 is noticed at 11/60 and ended at
        // 26/60, fifteen frames on. The 1e-9 keeps rounding from costing a sixteenth.
        errands.finishOne();
    }
    // If ending one has let the next begin, its time counts from this frame.
    noteBeginning();
}

void Replay::down(Vec2 point, int finger) {
    note("down", point, finger);
    director().input.down(finger, fingers[finger] = point);
}

void Replay::move(Vec2 point, int finger) {
    note("move", point, finger);
    director().input.move(finger, fingers[finger] = point);
}

void Replay::up(Vec2 point, int finger) {
    note("up", point, finger);
    director().input.up(finger, fingers[finger] = point);
}

void Replay::tap(Vec2 point) {
    down(point);
    up(point);
}

void Replay::drag(Vec2 point, Seconds duration) {
    const Vec2 from = fingerAt();
    // At least one move, so that a drag of no duration still arrives, and takes a frame.
    const auto moves = std::max(std::llround(duration * framesPerSecond), 1LL);
    for (int64_t i = 1; i <= moves; ++i) {
        // The last move takes the point itself, free of rounding: 0.05 seconds give moves to 1/3,
        // to 2/3 and to the point.
        move(i == moves ? point : from + (point - from) * (static_cast<double>(i) / static_cast<double>(moves)));
        frame();
    }
}

void Replay::back() {
    note("back");
    director().input.keyReleased(backKey);
}

void Replay::pause() {
    note("pause");
    machine().pause();
}

void Replay::resume() {
    note("resume");
    machine().resume();
}

std::vector<Replay::Seen> Replay::dump() const {  // NOLINT(readability-convert-member-functions-to-static): as above
    std::vector<Seen> all;
    director().runningScene()->visitVisible([&](const Node& node) {
        const auto see = [&](const char* kind, const std::string& what) {
            const Transform toWindow = node.toWindow();
            all.push_back({kind, what, toWindow(Rect::of(node.size())), node.opacity(), node.color(), toWindow});
        };
        // The tests do not exclude each other: a node that passes two of them is listed twice.
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) see("sprite", sprite->file());
        if (const auto* label = dynamic_cast<const Label*>(&node)) see("label", label->words());
        if (const auto* particles = dynamic_cast<const ParticleSystem*>(&node)) see("particles", particles->file());
        if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) {
            all.push_back({"skeleton", skeleton->file(), node.toWindow()(skeleton->bounds()), node.opacity(),
                           node.color(), node.toWindow()});
        }
    });
    return all;
}

std::vector<Problem> Replay::takeProblems() {
    machine().finishLoading();
    return std::exchange(problems, {});
}

}  // namespace kiboo
