#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Problems.h"
#include "engine/Services.h"
#include "engine/Skeleton.h"
#include "support/Geometry.h"

namespace kiboo {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// A page of 200 x 100 units, and a figure of three bones: a body, an arm on it and a hand on the arm.
constexpr const char* atlas = R"({"page": "Page.png", "regions": {"body": [0, 0, 50, 25], "hand": [100, 50, 20, 10]}})";
constexpr const char* figure = R"({
  "bones": [
    {"name": "hand", "parent": "arm", "x": 10},
    {"name": "body", "x": 100, "y": 50, "rotation": 90, "scaleX": 2},
    {"name": "arm", "parent": "body", "x": 10}
  ],
  "pictures": [
    {"bone": "body", "region": "body", "pivot": [25, 25]},
    {"bone": "hand", "region": "hand", "pivot": [10, 5]}
  ],
  "animations": {
    "wave": {
      "duration": 2,
      "bones": {
        "hand": {"move": [[0.5, 0, 0], [1.5, 10, 20]]},
        "arm": {"turn": [[0, 0, "smooth"], [1, 90], [1, -90]]}
      }
    },
    "blink": {"duration": 1, "bones": {"hand": {"scale": [[0, 0, 0]]}}}
  }
})";

// The engine alone, on the devices of a machine that has none, which know the page and the figure's files.
struct Skeletons : testing::Test {
    Skeletons() {
        listenForProblems([this](const Problem& problem) { problems.push_back(problem.line); });
    }
    ~Skeletons() override { listenForProblems(nullptr); }

    std::unique_ptr<Skeleton> load() { return std::make_unique<Skeleton>(Skeleton::Source{"Fig.json", "Fig.atlas"}); }

    NullGraphics graphics{{1136, 640}, {{"Page.png", {200, 100}}}};
    NullSpeaker speaker;
    NullStorage storage{{{"Fig.atlas", atlas}, {"Fig.json", figure}}};
    NullBackground background;
    // What `services()` and `director()` find.
    Services found{graphics, speaker, storage, background, 0, {}};
    Director directing;
    std::vector<std::string> problems;
};

// The body's frame: its x points down, stretched twice, and its y points right.
Vec2 fromBody(Vec2 point) {
    return {100 + point.y, 50 - 2 * point.x};
}

TEST_F(Skeletons, HangsEachBoneOnItsParentWhateverOrderTheyAreListedIn) {
    const auto skeleton = load();
    ASSERT_THAT(problems, IsEmpty());
    EXPECT_THAT(skeleton->jointOf("body"), IsNear(Vec2{100, 50}, 1e-4));
    EXPECT_THAT(skeleton->jointOf("arm"), IsNear(Vec2{100, 30}, 1e-4));
    EXPECT_THAT(skeleton->jointOf("hand"), IsNear(Vec2{100, 10}, 1e-4));
    // The body's picture stands on its joint; turned a quarter clockwise it lies to the right, 50 x 25 grown to 100.
    const Rect box = skeleton->bounds();
    EXPECT_NEAR(box.left, 95, 1e-4);  // the hand's picture, 20 x 10 round its joint, reaches further left
    EXPECT_NEAR(box.right, 125, 1e-4);
    EXPECT_NEAR(box.top, 100, 1e-4);
    EXPECT_NEAR(box.bottom, -10, 1e-4);
}

TEST_F(Skeletons, MovesAndTurnsBetweenKeysAndLoops) {
    const auto skeleton = load();
    skeleton->play("wave");
    const auto smooth = [](double share) { return (1 - std::cos(std::numbers::pi * share)) / 2; };
    struct Moment {
        Seconds wait;
        Vec2 move;     ///< of the hand on the arm
        Degrees turn;  ///< of the arm on the body
    };
    const Moment moments[] = {
        {0.0, {0, 0}, 0},
        {0.25, {0, 0}, 90 * smooth(0.25)},  // before its first key a list holds that key's value
        {0.25, {0, 0}, 45},
        {0.5, {5, 10}, -90},  // two keys at one time: the later counts from then on
        {0.5, {10, 20}, -90},
        {0.5, {0, 0}, 0},  // 2 s: the loop begins again
        {0.25, {0, 0}, 90 * smooth(0.25)},
    };
    for (const auto& [wait, move, turn] : moments) {
        skeleton->advance(wait);
        const Vec2 onArm{10 + move.x, move.y};
        const double cosine = std::cos(radians(turn));
        const double sine = std::sin(radians(turn));
        const Vec2 onBody{10 + onArm.x * cosine + onArm.y * sine, -onArm.x * sine + onArm.y * cosine};
        EXPECT_THAT(skeleton->jointOf("hand"), IsNear(fromBody(onBody), 1e-3)) << "turned " << turn;
    }
}

TEST_F(Skeletons, ANewAnimationStartsAtItsBeginningAndScaleNoughtHidesAPicture) {
    const auto skeleton = load();
    skeleton->play("blink");
    // Without the hand, nothing lies beyond the body's own box.
    EXPECT_NEAR(skeleton->bounds().bottom, 0, 1e-4);
    EXPECT_NEAR(skeleton->bounds().left, 100, 1e-4);

    skeleton->play("wave");
    skeleton->advance(1.2);
    skeleton->play("wave");
    EXPECT_THAT(skeleton->jointOf("hand"), IsNear(Vec2{100, 10}, 1e-4));
    EXPECT_EQ(skeleton->animation(), "wave");
}

TEST_F(Skeletons, DrawsEachPictureFromItsRegionOfThePageAtItsJoint) {
    auto skeleton = load();
    skeleton->play("blink");  // only the body shows
    DrawList list({400, 200});
    skeleton->render(list);
    ASSERT_EQ(list.quads().size(), 1);
    const DrawList::Quad& quad = list.quads().front();
    // The region is the page's top left eighth of each side.
    EXPECT_THAT(quad[3].texel, IsNear(Vec2{0, 0}, 1e-5));
    EXPECT_THAT(quad[1].texel, IsNear(Vec2{0.25, 0.25}, 1e-5));
    // Its top left corner, 25 left of the joint and 25 above it, and its bottom right one, 25 right of it; the view
    // counts y down from 200.
    EXPECT_THAT(quad[3].position, IsNear(Vec2{125, 200 - 100}, 1e-3));
    EXPECT_THAT(quad[1].position, IsNear(Vec2{100, 200 - 0}, 1e-3));
}

TEST_F(Skeletons, NamesTheFileOfEveryFaultAndThenDrawsNothing) {
    struct Fault {
        const char* file;
        std::string from, to;
        const char* why;
    };
    const std::string json = figure;
    const Fault faults[] = {
        {"Fig.json", "\"bones\": [", "\"bones\": [[", "not JSON"},
        {"Fig.json", R"("x": 100)", R"("x": 60e7777777)", "not JSON"},
        {"Fig.json", R"("parent": "arm", "x": 10},)", R"("parent": "elbow"},)", "unknown bone \"elbow\""},
        {"Fig.json", R"("region": "hand")", R"("region": "foot")", "\"foot\""},
        {"Fig.json", R"({"name": "body", )", R"({"name": "body", "parent": "hand", )", "loop"},
        {"Fig.json", R"({"name": "body", )", R"({"name": "body", "parent": "body", )", "hangs on itself"},
        {"Fig.json", R"("arm": {"turn")", R"("leg": {"turn")", "unknown bone \"leg\""},
        {"Fig.json", "[[0.5, 0, 0], [1.5, 10, 20]]", "[[1.5, 0, 0], [0.5, 10, 20]]", "out of order"},
        {"Fig.json", "\"duration\": 1,", "\"duration\": 0,", "duration"},
        {"Fig.json", "\"pivot\": [25, 25]", "\"pivot\": 25", "pivot"},
        {"Fig.atlas", "[0, 0, 50, 25]", "[0, 0, 50]", "\"body\""},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.why);
        problems.clear();
        storage.assets["Fig.json"] = figure;
        storage.assets["Fig.atlas"] = atlas;
        const std::string& original = std::string(fault.file) == "Fig.json" ? json : std::string(atlas);
        ASSERT_NE(original.find(fault.from), std::string::npos);
        std::string spoilt = original;
        spoilt.replace(spoilt.find(fault.from), fault.from.size(), fault.to);
        storage.assets[fault.file] = spoilt;

        auto skeleton = load();
        skeleton->play("wave");
        skeleton->advance(0.5);
        DrawList list({400, 200});
        skeleton->render(list);
        EXPECT_THAT(list.quads(), IsEmpty());
        EXPECT_TRUE(skeleton->bounds().isEmpty());
        ASSERT_EQ(problems.size(), 1);
        EXPECT_THAT(problems[0], HasSubstr(std::string("\"") + fault.file + "\""));
        EXPECT_THAT(problems[0], HasSubstr(fault.why));
    }
}

TEST_F(Skeletons, ReportsAMissingAnimationAndAMissingFileAndKeepsStill) {
    auto skeleton = load();
    const Vec2 hand = skeleton->jointOf("hand");
    skeleton->play("dance");
    skeleton->advance(0.7);
    EXPECT_THAT(skeleton->jointOf("hand"), IsNear(hand, 1e-5));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_THAT(problems[0], HasSubstr("\"Fig.json\""));
    EXPECT_THAT(problems[0], HasSubstr("no animation \"dance\""));

    problems.clear();
    Skeleton absent({"Gone.json", "Fig.atlas"});
    absent.play("wave");
    EXPECT_TRUE(absent.bounds().isEmpty());
    EXPECT_THAT(problems, testing::ElementsAre(HasSubstr("\"Gone.json\"")));
}

}  // namespace
}  // namespace kiboo
