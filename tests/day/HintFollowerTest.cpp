// A child who cannot read does only what the hints show: she touches where a hand's finger points, puts her finger
// where a hand starts and goes where it goes, rubs a little where it stops, and touches what pulses when no hand shows.
// Every scene must lead on so, at every window, whether she goes by the hand at rest or at the far end of its bob.

#include <map>
#include <ranges>
#include <sstream>

#include "engine/Director.h"
#include "story/StoryScene.h"
#include "support/Hints.h"
#include "tracing/WordCard.h"

namespace kiboo {
namespace {

/// A scene and what shows once the child has done what it asks: the next scene, or a picture.
struct Row {
    const char* scene;
    const char* until;
    Seconds limit;  ///< virtual seconds: half as long again as the hints take, where a patient child gives up
};

void PrintTo(const Row* row, std::ostream* out) {
    *out << row->scene;
}

constexpr std::array<Row, 15> rows{{
    {"Baby_Bed", "ToiletScene", 35},
    {"ToiletScene", "PlayArea", 55},
    {"PlayArea", "Bathroom", 90},
    {"Bathroom", "DressUp", 90},
    {"DressUp", "Breakfast", 45},
    {"Breakfast", "BagScene", 50},
    {"BagScene", "SchoolVan", 60},
    {"SchoolVan", "SecLevelScreen", 30},
    // A first visit's hint points at the swing.
    {"SecLevelScreen", "Level_1", 12},
    {"Level_2", "Level_1", 50},
    {"Level_1", "Level_3", 25},
    {"Level_3", "StudyLevelScreen", 25},
    {"Learn_Alphabet_Trace", WordCard::panelPicture, 30},
    {"Small_Alphabet_Tracing", WordCard::panelPicture, 50},
    {"Learn_Part2_Trace", WordCard::panelPicture, 15},
}};

std::vector<const Row*> everyRow() {
    std::vector<const Row*> all;
    for (const Row& row : rows) all.push_back(&row);
    return all;
}

/// Which end of a hand's bob the child goes by.
enum class Pose { AtRest, FarEnd };

using Param = std::tuple<const Row*, Size, Pose>;

std::string nameOf(const testing::TestParamInfo<Param>& info) {
    const auto& [row, window, pose] = info.param;
    std::ostringstream name;
    name << row->scene << '_' << window << (pose == Pose::AtRest ? "_AtRest" : "_FarEnd");
    return name.str();
}

/// Where the child touches: a finger's path. A hand that stays in one place gives a path of one point at each end.
struct Hint {
    std::string what;      ///< the hand's picture, or the pulsing thing's
    std::vector<Vec2> at;  ///< window points, in the order the hand goes through them
    bool moves = false;    ///< from a thing to its target, rather than bobbing in place
};

std::ostream& operator<<(std::ostream& out, const Hint& hint) {
    out << hint.what << (hint.moves ? " going from " : " at ") << hint.at.front();
    if (hint.moves) out << " to " << hint.at.back();
    return out;
}

class HintFollower {
public:
    HintFollower(Play& play, Pose pose) : play(play), pose(pose), m(play.space().m) {}

    /// Until `done`, or throws with where it got stuck once `limit` has passed.
    void follow(const std::function<bool()>& done, Seconds limit) {
        const Seconds began = play.now();
        while (!done()) {
            if (play.now() - began > limit) throw std::runtime_error("stuck " + where());
            if (director().isChangingScene()) {
                play.frame();
                continue;
            }
            std::vector<Hint> hints = watch();
            if (hints.empty() || done()) continue;
            // What shows besides a hand, such as a pulsing button, is tried in its turn: the least tried first.
            const Hint& hint = *std::ranges::min_element(hints, {}, [&](const Hint& one) { return acted[one.what]; });
            ++acted[hint.what];
            last = hint;
            act(hint);
        }
    }

    std::string where() const {
        std::ostringstream text;
        text << "in " << play.scene() << " at " << play.now() << " s";
        if (const auto* story = dynamic_cast<const StoryScene*>(&director().runningScene()->layer())) {
            text << ", step " << story->step;
        }
        if (last) text << ", after following " << *last;
        return text.str();
    }

private:
    /// Where one hand's finger was, frame by frame; none while it was not shown.
    using Samples = std::vector<std::optional<Vec2>>;

    /// The hands in sight, each watched until it has shown all it shows, and what pulses.
    std::vector<Hint> watch() {
        std::map<std::string, Samples> hands;  // by picture: one of each shows at a time
        std::map<std::pair<std::string, int>, std::vector<Play::Seen>> sprites;
        for (size_t frames = 1; frames <= 12 * 60; ++frames) {
            for (const ShownHand& hand : shownHands(play)) {
                Samples& samples = hands[hand.picture];
                samples.resize(frames);
                samples.back() = hand.tip;
            }
            for (auto& [picture, samples] : hands) samples.resize(frames);
            std::map<std::string, int> seenOf;
            for (const Play::Seen& seen : play.dump()) {
                if (seen.kind == "sprite" && seen.opacity > 0)
                    sprites[{seen.what, seenOf[seen.what]++}].push_back(seen);
            }
            play.frame();
            const bool seenAll = std::ranges::all_of(hands, [&](const auto& hand) { return hasShownAll(hand.second); });
            if (hands.empty() ? frames >= 40 : seenAll) break;
        }
        std::vector<Hint> hints;
        for (const auto& [picture, samples] : hands) {
            const Run run = lastRun(samples);
            if (run.tips.size() >= 20) hints.push_back(hintOf(picture, run.tips, run.fromItsStart && run.toItsEnd));
        }
        for (const auto& [key, seen] : sprites) {
            if (isPulsing(seen)) hints.push_back({key.first, {seen.back().box.centre()}});
        }
        return hints;
    }

    /// The last time a hand was in sight.
    struct Run {
        std::vector<Vec2> tips;
        bool fromItsStart;  ///< it was seen coming into sight
        bool toItsEnd;      ///< and going
        size_t goneFor;     ///< frames since
    };

    static Run lastRun(const Samples& samples) {
        const auto shown = [](const std::optional<Vec2>& tip) { return tip.has_value(); };
        const auto end = std::find_if(samples.rbegin(), samples.rend(), shown);
        const auto begin = std::find_if_not(end, samples.rend(), shown);
        Run run{{}, begin != samples.rend(), end != samples.rbegin(), static_cast<size_t>(end - samples.rbegin())};
        for (auto tip = begin.base(); tip != end.base(); ++tip) run.tips.push_back(**tip);
        return run;
    }

    /// It went out of sight after showing a whole way, or for good; or it has begun to go the same way again, or it
    /// stays in place.
    bool hasShownAll(const Samples& samples) const {
        const Run run = lastRun(samples);
        if (run.toItsEnd) return run.fromItsStart || run.goneFor >= 60;
        const std::vector<Vec2>& tips = run.tips;
        if (tips.size() < 60) return false;
        float farthest = 0;
        for (const Vec2 tip : tips) farthest = std::max(farthest, (tip - tips.front()).length());
        if (farthest < 30 * m) return true;
        // Its last few places are those of some while ago, after it had gone far from them.
        constexpr size_t few = 10;
        for (size_t lag = 30; lag + few <= tips.size(); ++lag) {
            const auto same = [&](size_t k) {
                const size_t now = tips.size() - 1 - k;
                return (tips[now] - tips[now - lag]).length() < 2;
            };
            bool wentFar = false;
            for (size_t k = tips.size() - lag; k < tips.size(); ++k) {
                wentFar = wentFar || (tips[k] - tips.back()).length() > 30 * m;
            }
            bool repeats = wentFar;
            for (size_t k = 0; repeats && k < few; ++k) repeats = same(k);
            if (repeats) return true;
        }
        return false;
    }

    /// It grows and shrinks where it stands (turning is not pulsing), in the window, and is not the whole background.
    bool isPulsing(const std::vector<Play::Seen>& seen) const {
        if (seen.size() < 30) return false;
        const std::span last(seen.end() - 30, seen.end());
        const auto scaleOf = [](const Play::Seen& one) { return one.toWindow.across.length(); };
        const auto [least, most] = std::ranges::minmax(last | std::views::transform(scaleOf));
        // It grows about its anchor, which need not be its centre.
        const Rect& now = last.back().box;
        const bool inPlace =
            std::ranges::all_of(last, [&](const Play::Seen& one) { return one.box.contains(now.centre()); });
        const bool small = now.width() < play.window.width * 0.8F;
        return inPlace && small && least > 0 && most > least * 1.04F && Rect::of(play.window).contains(now.centre());
    }

    /// A hand that goes a long way shows a path, the whole of it when it was seen from coming into sight to going;
    /// one that bobs, a point at either end of its bob.
    Hint hintOf(const std::string& picture, std::vector<Vec2> tips, bool whole) const {
        // A hand that goes round and jumps back is read from where it jumps to.
        size_t jump = 0;
        for (size_t k = 1; k < tips.size(); ++k) {
            if ((tips[k] - tips[k - 1]).length() > (tips[jump] - tips[jump == 0 ? 0 : jump - 1]).length()) jump = k;
        }
        const bool jumps = jump > 0 && (tips[jump] - tips[jump - 1]).length() >= 40 * m;
        if (!whole && jumps && (tips.back() - tips.front()).length() < 3) {
            std::ranges::rotate(tips, tips.begin() + static_cast<ptrdiff_t>(jump));
        }
        // Else the path is the longest stretch without a jump, between its two ends.
        size_t from = 0;
        size_t to = 0;
        float farthest = -1;
        size_t start = 0;
        for (size_t k = 1; k <= tips.size(); ++k) {
            if (k < tips.size() && (tips[k] - tips[k - 1]).length() < 40 * m) continue;
            for (size_t i = start; i < k; ++i) {
                for (size_t j = i; j < k; ++j) {
                    const float apart = (tips[j] - tips[i]).length();
                    if (apart > farthest) std::tie(farthest, from, to) = std::tuple(apart, i, j);
                }
            }
            start = k;
        }
        if (farthest < 30 * m) return {picture, {pose == Pose::AtRest ? tips[from] : tips[to]}};
        if (whole) return {picture, tips, true};
        const auto at = [&](size_t index) { return tips.begin() + static_cast<ptrdiff_t>(index); };
        return {picture, {at(from), at(to) + 1}, true};
    }

    void act(const Hint& hint) {
        std::vector<Vec2> path = hint.at;
        // A hand that goes to and fro may start at either end: every other try goes the other way.
        if (hint.moves && ++tries[hint.what] % 2 == 0) std::ranges::reverse(path);
        play.down(path.front());
        play.frame();
        for (const Vec2 point : path) {
            play.move(point);
            play.frame();
        }
        if (!hint.moves) {
            // A tap; or a pick, when another hand now shows where to carry it.
            play.wait(0.1);
            const std::optional<Vec2> target = newHand(hint);
            if (!target) {
                play.up(play.fingerAt());
                play.frame();
                return;
            }
            play.drag(*target, 0.4);
        }
        rub();
        play.up(play.fingerAt());
        play.frame();
    }

    /// A hand that shows far from where the finger went down.
    std::optional<Vec2> newHand(const Hint& pressed) {
        std::map<std::string, std::vector<Vec2>> hands;
        for (int frames = 0; frames < 40; ++frames) {
            for (const ShownHand& hand : shownHands(play)) {
                if ((hand.tip - pressed.at.front()).length() > 40 * m) hands[hand.picture].push_back(hand.tip);
            }
            play.frame();
        }
        for (const auto& [picture, tips] : hands) {
            if (tips.size() >= 20) return hintOf(picture, tips, false).at.back();
        }
        return std::nullopt;
    }

    /// A few units to and fro around the finger, for as long as it sounds like rubbing and no other hint comes.
    void rub() {
        const Vec2 centre = play.fingerAt();
        const std::vector<std::string> handsBefore = pictures();
        constexpr std::array<Vec2, 4> wiggle{{{4, 0}, {0, 4}, {-4, 0}, {0, -4}}};
        for (int frame = 0; frame < 6 * 60; ++frame) {
            play.move(centre + wiggle.at(frame % wiggle.size()) * m);
            play.frame();
            if (pictures() != handsBefore) return;
            if (frame >= 30 && play.loops().empty()) return;
        }
    }

    std::vector<std::string> pictures() const {
        std::vector<std::string> names;
        for (const ShownHand& hand : shownHands(play)) names.push_back(hand.picture);
        return names;
    }

    Play& play;
    Pose pose;
    double m;
    std::map<std::string, int> acted;  ///< how often each picture was followed
    std::map<std::string, int> tries;
    std::optional<Hint> last;
};

class FollowingTheHints : public testing::TestWithParam<Param> {};

TEST_P(FollowingTheHints, LeadsOn) {
    const auto& [row, window, pose] = GetParam();
    Play play({.size = window});
    std::ostringstream script;
    play.record(&script);
    play.open(row->scene);
    play.waitForScene(row->scene, 2);
    HintFollower child(play, pose);
    const std::string until = row->until;
    try {
        child.follow([&] { return (play.scene() == until && !director().isChangingScene()) || play.sees(until); },
                     row->limit);
    } catch (const std::runtime_error& stuck) {
        play.flushRecording();
        ADD_FAILURE() << stuck.what() << "; " << keepToRepeat(script.str(), window);
    }
}

INSTANTIATE_TEST_SUITE_P(, FollowingTheHints,
                         testing::Combine(testing::ValuesIn(everyRow()), testing::ValuesIn(everyWindow),
                                          testing::Values(Pose::AtRest, Pose::FarEnd)),
                         nameOf);

}  // namespace
}  // namespace kiboo
