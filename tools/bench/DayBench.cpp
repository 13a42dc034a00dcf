// What a whole day costs, drawn for real at 1920x1080: the game's first picture, then each scene in turn, reached as a
// tap reaches it and played for a while by a seeded hand. "launch" is the start and the title screen, "scene/X" each
// scene, "day" the whole run. All come from one run of the game, made when the first of them is asked for.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <random>

#include "common/SceneManager.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "replay/Replay.h"

namespace kiboo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Size window{1920, 1080};
constexpr Seconds frameTime = 1.0 / 60;
constexpr int playFrames = 8 * 60;  // in each scene
constexpr int longestChange = 5 * 60;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Megabytes, from a line of /proc/self/status such as "VmRSS:  123456 kB".
double memory(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(std::strlen(field))) / 1024;
    }
    return 0;
}

struct FrameCost {
    double game;    ///< input, actions, particles and the drawing list, in seconds
    double canvas;  ///< the graphics device's share of painting into offscreen pictures, on the game's thread
    double whole;   ///< with the real drawing
    double cover;   ///< how many windows the drawn quads would fill
    size_t batches;
};

// The quads' area, in windows.
double coverOf(const DrawList& list) {
    double area = 0;
    for (const DrawList::Quad& quad : list.quads()) {
        const Vec2 across = quad[1].position - quad[0].position;
        const Vec2 up = quad[3].position - quad[0].position;
        area += std::abs(across.x * up.y - across.y * up.x);
    }
    return area / (window.width * window.height);
}

// One frame as the game's own loop runs it. Painting into a picture, as the colouring books do under a finger, has the
// software rasteriser bin its triangles on the game's thread, where a graphics device would do it in its own time: that
// share is counted apart.
FrameCost timedFrame(Replay& replay) {
    const Seconds canvasBefore = replay.machine().targetDrawing();
    const auto start = Clock::now();
    replay.frame();
    const double played = since(start);
    const double canvas = replay.machine().targetDrawing() - canvasBefore;
    const auto building = Clock::now();
    const DrawList& list = director().drawing();
    const double built = since(building);
    const double cover = coverOf(list);
    const size_t batches = list.batches().size();
    const auto drawing = Clock::now();
    replay.machine().drawFrame();
    return {played + built - canvas, canvas, played + since(drawing), cover, batches};
}

// A child's finger, seeded: every third of a second a tap or a slow drag, anywhere below the buttons along the top.
class Hand {
public:
    void act(Replay& replay, int frame) {
        if (dragLeft > 0) {
            const Vec2 at = to + (from - to) * (static_cast<float>(--dragLeft) / dragFrames);
            dragLeft > 0 ? replay.move(at) : replay.up(at);
            return;
        }
        if (frame % 20 != 0) return;
        from = point();
        if (random() % 2 == 0) {
            replay.tap(from);
            return;
        }
        to = point();
        dragLeft = dragFrames;
        replay.down(from);
    }

private:
    static constexpr int dragFrames = 30;

    Vec2 point() {
        std::uniform_real_distribution<float> across(0.05F, 0.95F);
        std::uniform_real_distribution<float> up(0.05F, 0.78F);
        return {across(random) * window.width, up(random) * window.height};
    }

    std::mt19937 random{7};
    Vec2 from;
    Vec2 to;
    int dragLeft = 0;
};

double percentile(std::vector<double> values, double part) {
    if (values.empty()) return 0;
    const auto at = static_cast<ptrdiff_t>(part * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, values.begin() + at);
    return values[at];
}

struct SceneFigures {
    double changeSeconds = 0;
    std::vector<FrameCost> play;
    size_t waits = 0;
    std::vector<std::string> late;
    int reopened = 0;
    double residentMB = 0;
    double peakMB = 0;  ///< the day's so far
};

struct DayFigures {
    std::string graphics;
    double launchSeconds = 0;
    double titleMB = 0;
    double peakMB = 0;
    std::map<std::string, SceneFigures, std::less<>> scenes;
};

// Runs frames until no change of scene is under way.
void settle(Replay& replay) {
    for (int frame = 0; director().isChangingScene(); ++frame) {
        if (frame > longestChange) throw std::runtime_error("a change of scene never ends");
        timedFrame(replay);
    }
}

// The navigation operation that a tap calls, which builds the new scene, and the new scene's first frame on screen, its
// waits for pictures included. The frames of a fade in between are the old scene's or black, and not counted here.
double change(Replay& replay, const std::string& sceneClass) {
    const Scene* before = director().runningScene();
    const auto tap = Clock::now();
    replay.open(sceneClass);
    const double built = since(tap);
    for (int frame = 1; frame <= longestChange; ++frame) {
        const double drawn = timedFrame(replay).whole;
        if (director().runningScene() != before) return built + drawn;
    }
    throw std::runtime_error(sceneClass + " never came");
}

SceneFigures playScene(Replay& replay, const std::string& sceneClass) {
    SceneFigures figures;
    figures.changeSeconds = change(replay, sceneClass);
    settle(replay);
    const std::vector<std::string>& late = services().textures.latePictures();
    Hand hand;
    for (int frame = 0; frame < playFrames; ++frame) {
        if (director().isChangingScene()) {
            settle(replay);
            continue;
        }
        if (director().runningScene()->name() != sceneClass) {
            // The hand found the way out: back in, as a child would come back.
            ++figures.reopened;
            change(replay, sceneClass);
            settle(replay);
            continue;
        }
        hand.act(replay, frame);
        const size_t waits = replay.machine().decodeWaits();
        const size_t lateBefore = late.size();
        const FrameCost cost = timedFrame(replay);
        // A tap that leaves builds the next scene at once: that is the next scene's change.
        if (director().isChangingScene()) continue;
        figures.play.push_back(cost);
        figures.waits += replay.machine().decodeWaits() - waits;
        figures.late.insert(figures.late.end(), late.begin() + static_cast<ptrdiff_t>(lateBefore), late.end());
    }
    replay.machine().finishLoading();
    figures.residentMB = memory("VmRSS:");
    figures.peakMB = memory("VmHWM:");
    return figures;
}

DayFigures playDay() {
    DayFigures day;
    const auto start = Clock::now();
    Replay replay({.size = window, .screen = Machine::Screen::Offscreen});
    timedFrame(replay);
    day.launchSeconds = since(start);
    day.graphics = replay.machine().graphicsName();
    while (director().runningScene()->name() != "MainMenu") timedFrame(replay);
    for (const SceneManager::Route& route : SceneManager::routes()) {
        day.scenes[std::string(route.sceneClass)] = playScene(replay, std::string(route.sceneClass));
        if (route.sceneClass == "MainMenu") day.titleMB = memory("VmRSS:");
    }
    day.peakMB = memory("VmHWM:");
    return day;
}

const DayFigures& theDay() {
    static const DayFigures day = playDay();
    return day;
}

void launch(benchmark::State& state) {
    const DayFigures& day = theDay();
    for (auto _ : state) state.SetIterationTime(day.launchSeconds);  // NOLINT(clang-analyzer-deadcode.DeadStores)
    state.counters["launch_ms"] = 1000 * day.launchSeconds;
    state.counters["title_MB"] = day.titleMB;
    state.SetLabel(day.graphics);
}

void scene(benchmark::State& state, const std::string& sceneClass) {
    const SceneFigures& figures = theDay().scenes.at(sceneClass);
    std::vector<double> game;
    std::vector<double> canvas;
    std::vector<double> whole;
    double cover = 0;
    double batches = 0;
    for (const FrameCost& frame : figures.play) {
        game.push_back(frame.game);
        canvas.push_back(frame.canvas);
        whole.push_back(frame.whole);
        cover += frame.cover / static_cast<double>(figures.play.size());
        batches += static_cast<double>(frame.batches) / static_cast<double>(figures.play.size());
    }
    for (auto _ : state) state.SetIterationTime(percentile(game, 0.5));  // NOLINT(clang-analyzer-deadcode.DeadStores)
    const double slowest = std::ranges::max(whole);
    state.counters["game_p99_us"] = 1e6 * percentile(game, 0.99);
    state.counters["canvas_p99_us"] = 1e6 * percentile(canvas, 0.99);
    state.counters["fps"] = 1 / percentile(whole, 0.99);
    state.counters["slow"] = static_cast<double>(std::ranges::count_if(whole, [](double t) { return t > frameTime; }));
    state.counters["slowest_ms"] = 1000 * slowest;
    state.counters["waits"] = static_cast<double>(figures.waits);
    state.counters["late"] = static_cast<double>(figures.late.size());
    state.counters["change_ms"] = 1000 * figures.changeSeconds;
    state.counters["rss_MB"] = figures.residentMB;
    state.counters["peak_MB"] = figures.peakMB;
    state.counters["cover"] = cover;
    state.counters["batches"] = batches;
    std::string label = figures.reopened > 0 ? "came back " + std::to_string(figures.reopened) + "x" : "";
    for (const std::string& file : figures.late) label += " late:" + file;
    state.SetLabel(label);
}

void day(benchmark::State& state) {
    const DayFigures& day = theDay();
    for (auto _ : state) state.SetIterationTime(day.launchSeconds);  // NOLINT(clang-analyzer-deadcode.DeadStores)
    state.counters["peak_MB"] = day.peakMB;
}

// Each line reads the one run of the day, so it runs once.
const bool registered = [] {
    const auto once = [](benchmark::internal::Benchmark* line) {
        line->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    once(benchmark::RegisterBenchmark("launch", launch));
    for (const SceneManager::Route& route : SceneManager::routes()) {
        once(benchmark::RegisterBenchmark(("scene/" + std::string(route.sceneClass)).c_str(), scene,
                                          std::string(route.sceneClass)));
    }
    once(benchmark::RegisterBenchmark("day", day));
    return true;
}();

}  // namespace
}  // namespace kiboo
