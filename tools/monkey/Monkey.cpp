#include "monkey/Monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <sstream>

#include "common/GameIndices.h"
#include "common/SceneManager.h"
#include "replay/Script.h"

namespace kiboo {
namespace {

// The hint hands, and where each one's finger points: from the centre of its box, in parts of its width and height.
struct HintHand {
    std::string_view picture;
    Vec2 tip;
};

constexpr auto hintHands = std::to_array<HintHand>({
    {"Hand.png", {-0.3, -0.35}},
    {"Hand1.png", {-0.1, 0.45}},
    {"Indication_Hand.png", {0.25, -0.25}},
    {"TraceHand.png", {0, 0}},
});

std::string textOf(Vec2 point) {
    std::ostringstream text;
    text << std::floor(point.x) << ' ' << std::floor(point.y);
    return text.str();
}

}  // namespace

Monkey::Monkey(const Options& options, std::ostream& script)
    : options(options),
      script(script),
      random(options.seed),
      own(std::in_place, Replay::Options{.size = options.size, .seed = options.seed, .buildsDrawings = true}),
      replay(*own) {}

Monkey::Monkey(const Options& options, std::ostream& script, Replay& game)
    : options(options), script(script), random(options.seed), replay(game) {}

void Monkey::run() {
    resetGameIndices();
    play("open " + (options.scene.empty() ? std::string("MainMenu") : options.scene));
    for (uint64_t event = 1; event < options.events; ++event) playOne();
}

void Monkey::playOne() {
    play(nextLine());
}

void Monkey::liftFingers() {
    following = 0;
    while (!heldFingers.empty()) {
        const int finger = heldFingers.back();
        heldFingers.pop_back();
        play("up " + point() + " " + std::to_string(finger));
    }
}

void Monkey::play(const std::string& line) {
    script << line << '\n' << std::flush;
    std::istringstream one(line);
    std::ostringstream heard;
    // Each problem is a fault, not only those of assets that end a replay.
    std::vector<Problem> others;
    playScript(replay, one, heard, [&](const Problem& problem) { others.push_back(problem); });
    if (options.heard) *options.heard << heard.str() << std::flush;
    const auto after = [&](const std::string& fault) { return std::runtime_error("after \"" + line + "\": " + fault); };
    try {
        watch.listen(heard.str());
        for (const Problem& problem : others) throw std::runtime_error(problem.line);
        Watch::checkIndices();
        for (const Problem& problem : replay.takeProblems()) throw std::runtime_error(problem.line);
    } catch (const std::runtime_error& fault) {
        throw after(fault.what());
    }
    if (line.starts_with("pause")) heldFingers.clear();
}

std::string Monkey::point() {
    // Mostly inside the window, sometimes just outside it.
    std::uniform_real_distribution<float> across(-20, options.size.width + 20);
    std::uniform_real_distribution<float> up(-20, options.size.height + 20);
    Vec2 where;
    do {
        where = {std::floor(across(random)), std::floor(up(random))};
    } while (isKeptOff(where));
    return textOf(where);
}

bool Monkey::isKeptOff(Vec2 point) const {
    return std::ranges::any_of(options.keepOff, [&](const Rect& box) { return box.contains(point); });
}

std::optional<Vec2> Monkey::hintTip() {
    std::vector<Vec2> tips;
    for (const Replay::Seen& seen : replay.dump()) {
        const auto* hand = std::ranges::find(hintHands, seen.what, &HintHand::picture);
        if (hand == hintHands.end() || seen.opacity == 0 || !seen.box.intersects(Rect::of(options.size))) continue;
        tips.push_back(seen.box.centre() + Vec2{hand->tip.x * seen.box.width(), hand->tip.y * seen.box.height()});
    }
    if (tips.empty()) return std::nullopt;
    return tips.at(std::uniform_int_distribution<size_t>(0, tips.size() - 1)(random));
}

// A child who cannot read does what the hand shows, more or less where it shows it: taps where it points, or puts a
// finger there and goes where it goes.
std::optional<std::string> Monkey::copyTheHand() {
    const std::optional<Vec2> tip = hintTip();
    std::uniform_real_distribution<float> near(-25, 25);
    const Vec2 at = tip.value_or(Vec2{}) + Vec2{near(random), near(random)};
    if (!tip || isKeptOff(at)) return std::nullopt;
    if (std::uniform_int_distribution(0, 1)(random) == 0) return "tap " + textOf(at);
    for (int finger = 0; finger < 5; ++finger) {
        if (std::ranges::find(heldFingers, finger) != heldFingers.end()) continue;
        heldFingers.push_back(finger);
        followingFinger = finger;
        following = std::uniform_int_distribution(20, 80)(random);
        return "down " + textOf(at) + " " + std::to_string(finger);
    }
    return std::nullopt;
}

// A frame at a time, until the hand is gone or the child has had enough of it.
std::string Monkey::followTheHand() {
    const std::string finger = std::to_string(followingFinger);
    const std::optional<Vec2> tip = --following > 0 ? hintTip() : std::nullopt;
    if (!tip || isKeptOff(*tip)) {
        following = 0;
        std::erase(heldFingers, followingFinger);
        return "up " + textOf(replay.fingerAt(followingFinger)) + " " + finger;
    }
    return "move " + textOf(*tip) + " " + finger + "\nwait " + std::to_string(1.0 / 60);
}

std::string Monkey::nextLine() {
    const auto chance = [&](int percent) { return std::uniform_int_distribution(1, 100)(random) <= percent; };
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };

    if (following > 0) return followTheHand();
    if (chance(3)) {
        if (std::optional<std::string> copied = copyTheHand()) return *copied;
    }

    if (!options.staysInScene && chance(1)) {
        // Another scene now and then: the one the monkey was set on, or any.
        if (!options.scene.empty() && chance(70)) return "open " + options.scene;
        const auto routes = SceneManager::routes();
        return "open " + std::string(routes[pick(static_cast<int>(routes.size()))].sceneClass);
    }
    if (chance(2)) {
        if (pick(2) == 0 && !options.staysInScene) return "back";
        if (chance(50)) return "pause\nresume";
        // A while in the background, with a finger on the dark screen meanwhile.
        std::ostringstream away;
        away << "pause\ntap " << point() << "\nwait " << (1 + pick(30)) / 10.0 << "\nresume";
        return away.str();
    }
    if (chance(3)) {
        // The device stalls: one frame of up to the longest step that the host gives.
        std::ostringstream stall;
        stall << "frame " << (3 + pick(4)) * Machine::longestStep / 6;
        return stall.str();
    }
    if (chance(25)) {
        std::ostringstream wait;
        wait << "wait " << (chance(10) ? 2.0 + pick(40) / 10.0 : (1 + pick(30)) / 60.0);
        return wait.str();
    }
    if (chance(10)) return "drag " + point() + " " + std::to_string((1 + pick(30)) / 60.0);
    if (chance(30)) {
        const std::string where = point();
        return chance(20) ? "tap " + where + "\ntap " + where : "tap " + where;
    }
    // One of five fingers lands, moves or lifts.
    const int finger = pick(5);
    const bool held = std::ranges::find(heldFingers, finger) != heldFingers.end();
    if (!held) {
        heldFingers.push_back(finger);
        return "down " + point() + " " + std::to_string(finger);
    }
    if (chance(70)) return "move " + point() + " " + std::to_string(finger);
    std::erase(heldFingers, finger);
    return "up " + point() + " " + std::to_string(finger);
}

}  // namespace kiboo
