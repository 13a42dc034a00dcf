#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/Skeleton.h"
#include "platform/Files.h"
#include "platform/Machine.h"
#include "support/Hints.h"

namespace kiboo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* nextButton = "BT_Next_Screen.png";
constexpr const char* select = "sound 10 - tools selcet.mp3";
constexpr const char* cheer = "sound cheer_star.mp3";

/// The share of the box's inner part whose colour differs between the two shots.
double changedShare(const Shot& before, const Shot& after, const Rect& box) {
    int changed = 0;
    int all = 0;
    const float stepX = box.width() / 40;
    const float stepY = box.height() / 40;
    for (float x = box.left + box.width() * 0.25F; x < box.right - box.width() * 0.25F; x += stepX) {
        for (float y = box.bottom + box.height() * 0.25F; y < box.top - box.height() * 0.25F; y += stepY) {
            const Color a = before.at({x, y});
            const Color b = after.at({x, y});
            const int difference = std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
            changed += difference > 60 ? 1 : 0;
            ++all;
        }
    }
    return static_cast<double>(changed) / all;
}

/// Waits for the Next button, which is due in `due` seconds, and checks that it can be seen when it comes.
void expectNextToShow(Play& play, Seconds due) {
    play.wait(due - 0.05);
    ASSERT_FALSE(play.sees(nextButton)) << "too soon in " << play.scene();
    const Shot before = play.machine().shot();
    EXPECT_LE(play.waitToSee(nextButton, 0.2), 0.1) << "too late in " << play.scene();
    const Rect box = play.find(nextButton).box;
    EXPECT_TRUE(Rect::of(play.window).contains(box)) << play.scene();
    EXPECT_GT(changedShare(before, play.machine().shot(), box), 0.6)
        << "the Next button is covered in " << play.scene();
}

using Journey = InEveryWindow;
INSTANTIATE_IN_EVERY_WINDOW(Journey);

TEST_P(Journey, ByTouchesAloneTheChildSlidesSwingsSkipsAndReachesTheStudyMenu) {
    Play play("SecLevelScreen", {.size = GetParam(), .screen = Machine::Screen::Offscreen});
    const DesignSpace space = play.space();
    play.wait(3.6);
    // The slide's tap area lies on its picture.
    const Vec2 slide = play.centreOf("DummyBaby.png");
    EXPECT_TRUE(play.find("Lasarpati_level_2.png").box.contains(slide));
    play.tapAt(slide);
    play.waitForScene("Level_2");

    for (int slides = 1; slides <= 3; ++slides) {
        play.waitToSee("Hand1.png", 3.2);
        // She is carried by her face to where the hand lands, at the top of the slide.
        const Vec2 landing = space.P(516, 389) + Vec2{-32, 44} * space.m;
        play.carry(play.centreOf("Baby_dresup_Face.png"), landing, 0.5);
        ASSERT_TRUE(play.sees("Swing_Baby_L.json")) << "not seated after slide " << slides - 1;
        play.wait(0.1);
        play.tapAt(hintTipOf(play, "Hand1.png", -20));
        ASSERT_FALSE(play.sees("Hand1.png"));
        if (slides == 3) expectNextToShow(play, 1.62);
    }
    play.waitToSee("Hand1.png", 1.6);  // she has cheered, and the buttons answer again
    play.tapOn(nextButton);
    play.waitForScene("Level_1");

    for (int swings = 1; swings <= 2; ++swings) {
        play.waitToSee("Hand.png", 0.1);
        play.tapAt(hintTipOf(play, "Hand.png", 0, 1.2));
        ASSERT_FALSE(play.sees("Hand.png")) << "swing " << swings;
        if (swings == 1) play.wait(5.0);
    }
    expectNextToShow(play, 5.0);
    play.tapOn(nextButton);
    play.waitForScene("Level_3");

    play.waitToSee("Hand1.png", 1.6);
    play.tapAt(hintTipOf(play, "Hand1.png", -20));
    ASSERT_TRUE(play.sees("Rope_idl.png"));
    for (int skips = 1; skips <= 3; ++skips) {
        play.waitToSee("Hand1.png", 2.4);
        play.tapAt(hintTipOf(play, "Hand1.png", -20));
        ASSERT_FALSE(play.sees("Hand1.png")) << "skip " << skips;
    }
    expectNextToShow(play, 1.8);
    play.waitToSee("Hand1.png", 0.6);
    play.tapOn(nextButton);
    play.waitForScene("StudyLevelScreen");
}

// Visit after visit the menu's hint points at the swing, the slide and the rope in turn, and a tap where its finger
// points opens that game, wherever the hand is on its way.
TEST_P(Journey, ATapWhereTheMenusHintPointsOpensEachGameInTurn) {
    const TemporaryFolder data;
    std::vector<std::string> opened;
    for (const Seconds along : {0.0, 0.3, 0.6}) {
        Play play("SecLevelScreen", {.size = GetParam(), .dataFolder = data.path});
        play.waitToSee("Hand1.png", 4);
        play.wait(along);
        play.tapAt(hintTipOf(play, "Hand1.png"));
        play.wait(0.1);
        opened.push_back(play.scene());
    }
    EXPECT_THAT(opened, testing::UnorderedElementsAre("Level_1", "Level_2", "Level_3"));
}

struct WayBack {
    std::string scene;
    std::string to;
};

void PrintTo(const WayBack& way, std::ostream* out) {
    *out << way.scene << " to " << way.to;
}

class BackInEveryWindow : public testing::TestWithParam<std::tuple<WayBack, Size>> {};

// Once the playground menu or a game takes taps, its back button lies whole inside the window and leads back: from the
// menu to the chapter menu, from a game to the playground menu.
TEST_P(BackInEveryWindow, LiesInsideTheWindowAndLeadsBack) {
    const auto& [way, window] = GetParam();
    Play play(way.scene, {.size = window});
    play.wait(4.0);  // past the menu's banner
    const Rect button = play.find("BT_Back.png").box;
    EXPECT_TRUE(Rect::of(play.window).contains(button));
    EXPECT_LT(button.right, play.window.width / 5) << "in the top left corner";
    EXPECT_GT(button.bottom, play.window.height * 4 / 5) << "in the top left corner";
    play.tapAt(button.centre());
    play.waitForScene(way.to, 1);
}

INSTANTIATE_TEST_SUITE_P(
    , BackInEveryWindow,
    testing::Combine(testing::Values(WayBack{"SecLevelScreen", "LevelScreen"}, WayBack{"Level_1", "SecLevelScreen"},
                                     WayBack{"Level_2", "SecLevelScreen"}, WayBack{"Level_3", "SecLevelScreen"}),
                     testing::ValuesIn(everyWindow)),
    [](const auto& info) {
        return std::get<0>(info.param).scene + "_" + testing::PrintToString(std::get<1>(info.param));
    });

TEST(PlaygroundMenu, PointsAtTheSwingTheSlideAndTheRopeInTurnAcrossVisitsAndLaunches) {
    const TemporaryFolder data;
    const auto visit = [&](Play& play, const std::string& game) {
        play.open("SecLevelScreen");
        play.frame();
        play.wait(3.4);
        EXPECT_FALSE(play.sees("Hand1.png"));
        play.wait(0.15);
        EXPECT_THAT(play.centreOf("Hand1.png"), IsNear(play.centreOf(game), 10)) << game;
        play.wait(0.6);
        EXPECT_THAT(play.centreOf("Hand1.png"), IsNear(play.centreOf(game) + Vec2{60, 0}, 10)) << game;
    };
    {
        Play play(Replay::Options{.dataFolder = data.path});
        visit(play, "Hichko_level_1.png");
        visit(play, "Lasarpati_level_2.png");
    }
    EXPECT_THAT(readFile(data.path / "settings.json"), testing::HasSubstr("\"level1\": 3"));
    Play play(Replay::Options{.dataFolder = data.path});
    visit(play, "Rope_level_3.png");
    visit(play, "Hichko_level_1.png");
    EXPECT_EQ(services().settings.getInt("level1"), 2);
}

TEST(PlaygroundMenu, KeepsAStoredValueThatNamesNoGameAndShowsNoHint) {
    for (const int stored : {7, -1}) {
        const TemporaryFolder data;
        writeFile(data.path / "settings.json", "{\"level1\": " + std::to_string(stored) + "}");
        {
            Play play("SecLevelScreen", {.dataFolder = data.path});
            play.wait(6);
            EXPECT_FALSE(play.sees("Hand1.png")) << stored;
        }
        EXPECT_THAT(readFile(data.path / "settings.json"), testing::HasSubstr("\"level1\": " + std::to_string(stored)));
    }
}

TEST(PlaygroundMenu, WaitsForItsBannerAndOpensEachGameOrGoesBack) {
    Play play("SecLevelScreen");
    EXPECT_THAT(play.news(), ElementsAre("host IntertialCall", "host BannerHide", "scene SecLevelScreen"));
    EXPECT_TRUE(play.sees("Now baby playing time.."));
    play.tapOn("Hichko_level_1.png");
    play.wait(3.5);
    EXPECT_THAT(play.news(), IsEmpty());
    EXPECT_TRUE(play.sees("Now baby playing time.."));  // still, but the games answer

    // Beside the slide's own tap area its picture does nothing.
    const Rect slide = play.find("Lasarpati_level_2.png").box;
    const Rect area = play.find("DummyBaby.png").box;
    if (slide.right > area.right + 4) {
        play.tapAt({slide.right - 2, slide.centre().y});
        EXPECT_THAT(play.news(), IsEmpty());
    }
    struct Choice {
        const char* picture;
        const char* scene;
    };
    for (const auto& [picture, scene] : {Choice{"Hichko_level_1.png", "Level_1"}, Choice{"DummyBaby.png", "Level_2"},
                                         Choice{"Rope_level_3.png", "Level_3"}}) {
        play.open("SecLevelScreen");
        play.frame();
        play.wait(3.5);
        play.news();
        play.tapOn(picture);
        EXPECT_THAT(play.news(), ElementsAre(select));  // and no advertisement
        play.waitForScene(scene);
    }
    play.open("SecLevelScreen");
    play.frame();
    play.wait(3.5);
    play.news();
    play.tapOn("BT_Back.png");
    EXPECT_THAT(play.news(), ElementsAre("sound PlayButton.mp3", "host BannerHide", "host IntertialCall"));
    play.waitForScene("LevelScreen");
}

TEST(CloudDrift, CrossesTheSkyFromRightToLeftAndFliesHigherOnATablet) {
    struct Sky {
        const char* scene;
        Size window;
        float cloud4Y;  ///< design units
        float lift;     ///< window pixels, of the scene's tablet offset
    };
    const Sky skies[] = {
        {"SecLevelScreen", {1136, 640}, 600, 0},  {"SecLevelScreen", {2048, 1536}, 450 + 212, 0},
        {"SecLevelScreen", {1536, 1152}, 662, 0}, {"Level_1", {2048, 1536}, 450 + 162, 50},
        {"Level_1", {2400, 1080}, 600, 0},        {"Level_3", {1024, 768}, 662, 0},
    };
    for (const auto& [scene, window, cloud4Y, lift] : skies) {
        Play play(scene, {.size = window});
        const float m = play.space().m;
        EXPECT_NEAR(play.centreOf("Cloud4.png").y, cloud4Y * m + lift, 0.5) << scene << " in " << window;
        // Cloud 2 leaves on the left after 4 s, and comes back in from beyond the right edge at the same height.
        const Rect start = play.find("Cloud2.png").box;
        play.wait(4 - 1 / 60.0);
        EXPECT_LE(play.find("Cloud2.png").box.right, 4 * m) << scene << " in " << window;
        play.wait(2 / 60.0);
        const Rect back = play.find("Cloud2.png").box;
        EXPECT_GE(back.left, play.window.width - 2 * m) << scene << " in " << window;
        EXPECT_NEAR(back.bottom, start.bottom, 0.01);
        play.wait(1);
        EXPECT_LT(play.find("Cloud2.png").box.left, back.left);
    }
}

TEST(SwingGame, SwingsForFiveSecondsToACheerAndShowsNextAfterTheSecondSwing) {
    Play play("Level_1");
    EXPECT_TRUE(play.sees("Hand.png"));
    EXPECT_FALSE(play.sees(nextButton));
    // The hand rests on the swing for 0.3 s, and then bobs up and to the left of it.
    const DesignSpace space = play.space();
    play.wait(0.25);
    EXPECT_THAT(play.centreOf("Hand.png"), IsNear(space.P(697, 357), 0.5));
    play.wait(0.35);
    EXPECT_THAT(play.centreOf("Hand.png"), IsNear(space.P(687, 347), 1));
    // At rest she only breathes; on the swing she travels far.
    const auto travel = [&] {
        float least = INFINITY;
        float most = -INFINITY;
        for (int frame = 0; frame < 150; ++frame, play.frame()) {
            const float x = play.find("PSD BABy_S3wip.json").box.centre().x;
            least = std::min(least, x);
            most = std::max(most, x);
        }
        return (most - least) / play.space().m;
    };
    EXPECT_LT(travel(), 20);

    play.news();
    play.tapOn("DummyBaby.png");
    EXPECT_THAT(play.news(), ElementsAre(select, cheer));
    EXPECT_FALSE(play.sees("Hand.png"));
    EXPECT_GT(travel(), 60);
    play.tapOn("DummyBaby.png");
    play.tapOn("BT_Back.png");
    EXPECT_THAT(play.news(), IsEmpty());

    play.wait(2.5 - 2 / 60.0);
    EXPECT_TRUE(play.sees("Hand.png"));
    EXPECT_FALSE(play.sees(nextButton));
    const Seconds tapped = play.now();
    play.tapOn("DummyBaby.png");
    play.waitToSee(nextButton);
    EXPECT_NEAR(play.now() - tapped, 5.0, 0.02);

    play.tapOn("DummyBaby.png");  // a third swing leaves it
    play.wait(5.1);
    EXPECT_TRUE(play.sees(nextButton));
    play.news();
    play.tapOn("BT_Back.png");
    EXPECT_THAT(play.news(),
                ElementsAre("sound PlayButton.mp3", "host IntertialCall", "host BannerHide", "host IntertialCall"));
}

/// The slide as Use_Tool.png draws it: the top of its deck and of its chute's bed, in window pixels, to its foot.
std::vector<Vec2> chuteOf(const DesignSpace& space) {
    const auto bend = [](double u, double a, double b, double c, double d) {
        const double v = 1 - u;
        return v * v * v * a + 3 * v * v * u * b + 3 * v * u * u * c + u * u * u * d;
    };
    std::vector<Vec2> line{space.P(400, 640 - 214)};
    for (int step = 0; step <= 100; ++step) {
        const double u = step / 100.0;
        line.push_back(space.P(bend(u, 520, 610, 660, 790), 640 - bend(u, 214, 214, 470, 498)));
    }
    line.push_back(space.P(945, 640 - 502));
    return line;
}

/// How far a point lies above the chute, or below it if less than 0, in design units.
float aboveChute(const std::vector<Vec2>& chute, Vec2 point, float m) {
    float nearest = INFINITY;
    float side = 1;
    for (size_t at = 1; at < chute.size(); ++at) {
        const Vec2 a = chute[at - 1];
        const Vec2 along = chute[at] - a;
        const Vec2 from = point - a;
        const float share =
            std::clamp((from.x * along.x + from.y * along.y) / (along.x * along.x + along.y * along.y), 0.0F, 1.0F);
        const Vec2 foot = a + along * share;
        const float distance = (point - foot).length();
        if (distance < nearest) {
            nearest = distance;
            side = point.y >= foot.y ? 1.0F : -1.0F;
        }
    }
    return side * nearest / m;
}

/// Where a bone of the slide's figure is now, in window pixels.
Vec2 jointOnTheSlide(const std::string& bone) {
    std::optional<Vec2> joint;
    director().runningScene()->visitVisible([&](const Node& node) {
        const auto* figure = dynamic_cast<const Skeleton*>(&node);
        if (figure && figure->file() == "Swing_Baby_L.json") joint = figure->toWindow()(figure->jointOf(bone));
    });
    if (!joint) throw std::runtime_error("the slide's figure is not seen");
    return *joint;
}

TEST(SlideGame, SheSitsOnTheChuteAllTheWayDownAndLandsAtItsFoot) {
    Play play("Level_2");
    const DesignSpace space = play.space();
    const std::vector<Vec2> chute = chuteOf(space);
    play.wait(1.5);
    const Vec2 top = play.centreOf("DummyBaby.png");
    play.carry(play.centreOf("Baby_dresup_Face.png"), top, 0.5);
    play.frame();
    play.tapAt(top);
    // Her seat, and her knees at the front of her lap, ride on the chute's bed: they lie about 10 above its top edge
    // where she sits on it, up to about 20 where her straight lap bridges the hollow at the bottom, and further where
    // her lap leaves it.
    float highestSeat = -INFINITY;
    float highestKnees = -INFINITY;
    float lowest = INFINITY;
    for (Seconds slid = 0; slid < 1.12 - 1 / 60.0; slid += 1 / 60.0, play.frame()) {
        const float seat = aboveChute(chute, jointOnTheSlide("girl"), space.m);
        const float knees = aboveChute(chute, jointOnTheSlide("kneeNear"), space.m);
        highestSeat = std::max(highestSeat, seat);
        highestKnees = std::max(highestKnees, knees);
        lowest = std::min({lowest, seat, knees});
    }
    EXPECT_LT(highestSeat, 26) << "her seat leaves the chute";
    EXPECT_LT(highestKnees, 24) << "her lap leaves the chute";
    EXPECT_GT(lowest, 3) << "she sinks into it";
    play.waitUntil([&] { return !play.sees("Swing_Baby_L.json"); }, "she stands up", 1);
}

TEST(SlideGame, TakesHerUpByHerFaceOrBodyAndSendsHerDownAlongTheSlide) {
    Play play("Level_2");
    const DesignSpace space = play.space();
    const Vec2 face = play.centreOf("Baby_dresup_Face.png");
    const Vec2 top = play.centreOf("DummyBaby.png");
    EXPECT_TRUE(play.sees("Dress_LeftHand.png"));  // she cheers
    EXPECT_TRUE(play.sees("Baby_dresup_bodyWith_shose.png"));
    EXPECT_FALSE(play.sees("Baby_dresup_bodyWithout_shose.png")) << "barefoot at the slide, shod on it";
    play.carry(face, top, 0.5);
    EXPECT_FALSE(play.sees("Swing_Baby_L.json"));  // not yet

    play.wait(1.0);
    EXPECT_TRUE(play.sees("Baby_dresup_Hand_1.png"));  // she rests
    EXPECT_FALSE(play.sees("Dress_LeftHand.png"));
    // Her head keeps 99 above the finger; let go short of the top, she is back at the foot at once.
    const Vec2 shortOfTop = face + (top - face) * 0.25;
    const Vec2 faceOffset = face - space.P(247, 357);
    play.down(face);
    play.drag(shortOfTop, 0.3);
    EXPECT_THAT(play.centreOf("Baby_dresup_Face.png"), IsNear(shortOfTop + Vec2{0, 99 * space.m} + faceOffset, 3));
    play.up(shortOfTop);
    play.frame();
    EXPECT_THAT(play.centreOf("Baby_dresup_Face.png"), IsNear(face, 3));
    EXPECT_FALSE(play.sees("Swing_Baby_L.json"));
    EXPECT_TRUE(play.sees("Hand1.png"));

    // At the top she sits on the slide, before the finger is lifted.
    play.down(face);
    play.drag(top, 0.5);
    EXPECT_TRUE(play.sees("Swing_Baby_L.json"));
    EXPECT_FALSE(play.sees("Baby_dresup_Face.png"));
    const Rect seated = play.find("Swing_Baby_L.json").box;
    EXPECT_TRUE(seated.contains(top)) << "she does not sit where she was carried";
    play.up(top);
    play.frame();
    play.tapAt({top.x + 200 * space.m, top.y});
    EXPECT_TRUE(play.sees("Swing_Baby_L.json"));

    // Down the slide in 1.12 s, steadily, and then at its foot without a jump.
    play.news();
    play.tapAt(top);
    EXPECT_THAT(play.news(), ElementsAre(select, cheer));
    Vec2 last = play.find("Swing_Baby_L.json").box.centre();
    const Vec2 first = last;
    for (int frame = 1; frame <= 95; ++frame) {
        play.frame();
        const Vec2 now = play.find("Swing_Baby_L.json").box.centre();
        EXPECT_LT((now - last).length() / space.m, 25) << "a jump at frame " << frame;
        EXPECT_LT(now.y, first.y + 10 * space.m) << "back up at frame " << frame;
        last = now;
    }
    EXPECT_LT(last.y, first.y - 150 * space.m) << "she did not get down";
    EXPECT_TRUE(play.sees("Swing_Baby_L.json"));
    play.wait(0.1);
    EXPECT_TRUE(play.sees("Dress_LeftHand.png"));  // back beside the slide, cheering
    EXPECT_FALSE(play.sees("Swing_Baby_L.json"));
    EXPECT_THAT(play.centreOf("Baby_dresup_Face.png"), IsNear(face, 3));
    play.carry(face, top, 0.3);
    EXPECT_FALSE(play.sees("Swing_Baby_L.json"));  // input is back only 3.12 s after the tap
    play.wait(1.5);
    EXPECT_TRUE(play.sees("Hand1.png"));
}

using SlideInWindow = InEveryWindow;
INSTANTIATE_IN_EVERY_WINDOW(SlideInWindow);

// A second finger that lands beside her and moves neither pulls her under it nor, as it lifts, drops her; the finger
// that picked her still carries her to the top.
TEST_P(SlideInWindow, OnlyTheFingerThatPickedHerCarriesHer) {
    Play play("Level_2", {.size = GetParam()});
    const DesignSpace space = play.space();
    play.wait(1.5);
    const Vec2 face = play.centreOf("Baby_dresup_Face.png");
    const Vec2 top = play.centreOf("DummyBaby.png");
    const Vec2 shortOfTop = face + (top - face) * 0.25;
    play.down(face);
    play.drag(shortOfTop, 0.3);
    const Vec2 carried = play.centreOf("Baby_dresup_Face.png");
    const Vec2 beside = space.P(900, 150);
    play.down(beside, 1);
    play.frame();
    play.move(beside + Vec2{-80, 40} * space.m, 1);
    play.frame();
    EXPECT_THAT(play.centreOf("Baby_dresup_Face.png"), IsNear(carried, 1)) << "the second finger pulled her";
    play.up(beside + Vec2{-80, 40} * space.m, 1);
    play.frame();
    EXPECT_THAT(play.centreOf("Baby_dresup_Face.png"), IsNear(carried, 1)) << "the second finger's lift dropped her";
    play.drag(top, 0.3);
    EXPECT_TRUE(play.sees("Swing_Baby_L.json")) << "she is not seated at the top";
}

// A spoilt skeleton is named, the girl is missing from the slide, and the game goes on.
TEST(SlideGame, NamesASpoiltSkeletonAndGoesOn) {
    const std::string json = readFile(usualAssetFolder() / "Swing_Baby_L.json");
    const std::string lastAnimation = "\"IDL Doun\"";
    ASSERT_NE(json.find(lastAnimation), std::string::npos);
    struct Spoil {
        std::string bytes;
        const char* why;
    };
    const Spoil spoils[] = {
        {json.substr(0, json.size() / 2), "not JSON"},
        {std::string(json).replace(json.find(lastAnimation), lastAnimation.size(), "\"IDL Down\""), "IDL Doun"},
    };
    for (const auto& [bytes, why] : spoils) {
        const SpoilableAssets assets;
        assets.replace("Swing_Baby_L.json", bytes);
        Replay game({.assetFolder = assets.path});
        game.open("Level_2");
        game.wait(1.6);
        const DesignSpace space({1136, 640}, 0);
        game.down(space.P(247, 409));
        game.drag(space.P(480, 470), 0.5);
        game.up(space.P(480, 470));
        game.wait(0.2);
        game.tap(space.P(480, 480));
        game.wait(3.5);
        std::vector<std::string> lines;
        for (const Problem& problem : game.takeProblems()) lines.push_back(problem.line);
        EXPECT_THAT(lines,
                    ElementsAre(testing::AllOf(testing::HasSubstr("\"Swing_Baby_L.json\""), testing::HasSubstr(why))));
        EXPECT_EQ(std::ranges::count(game.events, "cheer_star.mp3", &Replay::Event::what), 1) << why;
    }
}

/// Where her left shoe's sole and the rope under it are, along a line down through that foot of the rope figure, in
/// design units from the bottom of the picture; the rope is the first seen below the sole, if any.
struct Feet {
    float sole = 0;
    std::optional<float> rope;
};

Feet feetIn(Play& play, const std::string& figure) {
    const Shot shot = play.machine().shot();
    const float m = play.space().m;
    const Rect box = play.find(figure).box;
    const float x = box.centre().x - 29 * m;  // her left foot: the picture is 640 wide round her middle
    const auto shoe = [](Color c) { return c.blue > 140 && c.red < 175 && c.green < 140 && c.blue - c.green > 50; };
    const auto rope = [](Color c) { return c.red > 190 && c.green < 160 && c.blue > 90 && c.red - c.green > 80; };
    Feet feet;
    std::optional<float> sole;
    const int top = static_cast<int>(box.centre().y - 100 * m);  // from her knees down
    for (int row = top; row > box.bottom; --row) {
        const auto y = static_cast<float>(row);
        const Color c = shot.at({x, y});
        if (shoe(c)) sole = y;
        if (sole && rope(c)) {
            feet.rope = (y - box.bottom) / m;
            break;
        }
    }
    if (sole) feet.sole = (*sole - box.bottom) / m;
    return feet;
}

TEST(RopeGame, SheIsUpWithTheRopeUnderHerFeetAndBackOnTheGroundAsItPassesOverHerHead) {
    Play play("Level_3", {.screen = Machine::Screen::Offscreen});
    play.wait(1.5);
    play.tapOn("DummyBaby.png");
    const Feet standing = feetIn(play, "Rope_idl.png");
    ASSERT_TRUE(standing.rope.has_value());
    EXPECT_LT(standing.sole - *standing.rope, 20) << "the resting rope lies at her feet";
    play.wait(1.0);
    play.tapOn("DummyBaby.png");

    play.waitToSee("RopeAnima_7.png", 1);
    const Feet up = feetIn(play, "RopeAnima_7.png");
    EXPECT_GT(up.sole - standing.sole, 40) << "she is up";
    ASSERT_TRUE(up.rope.has_value()) << "the rope passes under her feet";
    EXPECT_GT(up.sole - *up.rope, 40) << "clear of them";
    EXPECT_LT(*up.rope - *standing.rope, 10) << "near the ground";

    for (const char* overHead : {"RopeAnima_3.png", "RopeAnima_4.png"}) {
        play.waitToSee(overHead, 1);
        const Feet down = feetIn(play, overHead);
        EXPECT_NEAR(down.sole, standing.sole, 3) << "she has landed in " << overHead;
        EXPECT_FALSE(down.rope.has_value()) << "the rope is over her head in " << overHead;
    }
}

TEST(RopeGame, TheFirstTapHandsHerTheRopeAndEveryLaterTapIsASkip) {
    Play play("Level_3");
    EXPECT_TRUE(play.sees("Dress_LeftHand.png"));
    play.tapOn("DummyBaby.png");
    EXPECT_FALSE(play.sees("Rope_idl.png"));
    play.wait(1.5);
    EXPECT_TRUE(play.sees("Baby_dresup_Hand_1.png"));

    play.news();
    play.tapOn("DummyBaby.png");
    EXPECT_THAT(play.news(), ElementsAre(select));  // no cheer and no count
    EXPECT_TRUE(play.sees("Rope_idl.png"));
    EXPECT_FALSE(play.sees("Baby_dresup_Face.png"));
    EXPECT_FALSE(play.sees("Baby_dresup_Hand_1.png"));
    play.wait(1.0);

    for (int skip = 1; skip <= 4; ++skip) {
        play.news();
        play.tapOn("DummyBaby.png");
        EXPECT_THAT(play.news(), ElementsAre(select, cheer));
        EXPECT_FALSE(play.sees("Rope_idl_eye2.png") || play.sees("Rope_idl_eye1.png"));
        std::vector<std::string> frames;
        for (int frame = 0; frame < 7; ++frame, play.wait(0.1))
            frames.push_back(play.all("RopeAnima_1.png").empty() ? "other" : "RopeAnima_1.png");
        EXPECT_EQ(std::ranges::count(frames, "RopeAnima_1.png"), 1);
        play.tapOn("DummyBaby.png");  // during the skip
        play.wait(1.8 - 0.7 - 1 / 60.0 + 0.01);
        EXPECT_TRUE(play.sees("Rope_idl.png"));
        EXPECT_EQ(play.sees(nextButton), skip >= 3);
        play.tapOn("DummyBaby.png");  // still too soon
        EXPECT_EQ(play.count(cheer), skip);
        play.wait(0.5);
    }
    play.news();
    play.tapOn(nextButton);
    EXPECT_THAT(play.news(), ElementsAre(select, "music pause", "host BannerHide"));
    play.waitForScene("StudyLevelScreen");
}

}  // namespace
}  // namespace kiboo
