#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "app/HostBridge.h"
#include "common/GameIndices.h"
#include "study/ColouringBook.h"
#include "support/Play.h"

namespace kiboo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color red{231, 29, 20};
constexpr Color cyan{1, 238, 251};
constexpr const char* tapSound = "sound 10 - tools selcet.mp3";

// What the device may round a painted colour to.
bool isNear(Color seen, Color expected) {
    return kiboo::isNear(seen, expected, 3);
}

// A colouring book in a window that is really drawn, so that its pixels can be read.
struct Book : Play {
    explicit Book(Size window, const std::string& book = "PlayArea_Fruit", const std::filesystem::path& data = {})
        : Play(book, {.size = window, .screen = Machine::Screen::Offscreen, .dataFolder = data}) {}

    // A point of the page, in design units from the middle of the board's opening.
    Vec2 onPage(double x, double y) const { return space().raw(568, 340) + Vec2{x, y} * space().m; }
    Vec2 pencil(int k) const { return space().raw(k <= 6 ? 955 : 181, 612 - 70 * ((k - 1) % 6)); }
    Vec2 button(double y) const { return space().raw(1073, y); }

    void stroke(Vec2 from, Vec2 to, Seconds duration = 0.3) {
        down(from);
        drag(to, duration);
        up(to);
        frame();
    }
    Shot look() { return machine().shot(); }
};

TEST(ColouringBrush, GrowsAsTheKnobGoesDownInBandsWhoseUpperEndWins) {
    const std::vector<std::pair<float, float>> knobAndScale{{360, 0.6F}, {340, 0.6F}, {320, 0.7F}, {300, 0.8F},
                                                            {190, 1.4F}, {120, 1.7F}, {100, 1.8F}, {80, 1.8F},
                                                            {79, 1.9F},  {40, 2.0F},  {27, 2.1F}};
    for (const auto& [knob, scale] : knobAndScale) EXPECT_FLOAT_EQ(ColouringBook::brushScaleAt(knob), scale) << knob;
}

using ColouringInEveryWindow = InEveryWindow;
INSTANTIATE_IN_EVERY_WINDOW(ColouringInEveryWindow);

// The stroke is drawn under the finger, whole, and its soft edge blends into the white without a darker fringe.
TEST_P(ColouringInEveryWindow, PaintsUnderTheFingerWithoutGapsOrFringe) {
    Book book(GetParam());
    const Shot before = book.look();
    // Across the page within one frame, which is one painting event and one draw; then slowly, in many events.
    const Vec2 from = book.onPage(-180, 200);
    const Vec2 to = book.onPage(180, 200);
    book.down(from);
    book.frame();
    const size_t draws = book.machine().drawCalls();
    book.move(to);
    book.frame();
    EXPECT_EQ(book.machine().drawCalls() - draws, 1U);
    book.up(to);
    book.stroke(book.onPage(180, 120), book.onPage(-180, 120), 0.2);
    const Shot after = book.look();

    const float radius = 12 * book.space().m * 1.4F;
    const int reach = static_cast<int>(radius) + 3;
    int blank = 0;
    for (const float y : {from.y, book.onPage(0, 120).y}) {
        for (int step = 0; from.x + step <= to.x; ++step) {
            for (int across = -reach; across <= reach; ++across) {
                const auto dy = static_cast<float>(across);
                const Vec2 point{from.x + static_cast<float>(step), y + dy};
                if (before.at(point) != white) continue;
                ++blank;
                const Color seen = after.at(point);
                if (std::abs(dy) < radius - 2) {
                    ASSERT_TRUE(isNear(seen, red)) << point << " is " << seen;
                } else {
                    ASSERT_GE(seen.red, red.red - 2) << point << " is " << seen;
                    ASSERT_GE(seen.green, seen.blue) << point << " is " << seen;
                }
            }
        }
    }
    EXPECT_GT(blank, 2000) << "the lines crossed too little of the white page";
}

TEST_P(ColouringInEveryWindow, SavesThePictureUprightAtTheWindowsSizeWithoutTheControls) {
    Book book(GetParam());
    book.stroke(book.onPage(-150, 250), book.onPage(150, 250));
    const Shot window = book.look();
    book.news();
    book.tapAt(book.button(150));
    EXPECT_THAT(book.news(), ElementsAre(tapSound)) << "the host is told once the file is whole, not in the tap";
    book.tapAt(book.pencil(3));
    EXPECT_THAT(book.news(), ElementsAre("sound BtnSound.mp3")) << "the game answers while it saves";
    book.waitUntil([&] { return book.count("host ImageAddInJava") == 1; }, "the picture handed over", 1);

    const Shot saved = Shot::load(book.dataFolder() / "screeshot.png");
    ASSERT_EQ(saved.size, GetParam());
    for (const Vec2 page : {book.onPage(0, 250), book.onPage(0, -250), book.onPage(0, -285), book.onPage(235, 0)}) {
        EXPECT_EQ(saved.at(page), window.at(page)) << "paint, frame or outline at " << page;
    }
    EXPECT_TRUE(isNear(saved.at(book.onPage(0, 250)), red));
    EXPECT_FALSE(isNear(saved.at(book.onPage(0, -250)), red)) << "upside down";
    const DesignSpace space = book.space();
    for (const Vec2 control : {book.pencil(1), book.pencil(12), book.button(490), book.button(320), book.button(150),
                               space.raw(72, 590), space.raw(230, 135), space.raw(900, 135), space.raw(70, 350)}) {
        EXPECT_NE(saved.at(control), window.at(control)) << "a control at " << control;
    }
    EXPECT_TRUE(book.sees("Share_BT.png"));
    EXPECT_TRUE(book.sees("Color_Pencil1.png"));
}

// Strokes that leap from each edge of the window onto the page paint from the edge, and the board hides that paint and
// the white canvas up to every edge: the saved picture, which leaves out the pencil cases, shows the board all round.
TEST_P(ColouringInEveryWindow, HidesTheCanvasAndStrayPaintUpToEveryEdgeOfTheWindow) {
    const Size window = GetParam();
    Book book(window);
    const float right = window.width - 1;
    const float top = window.height - 1;
    for (const Vec2 edge : {Vec2{window.width / 2, 0}, Vec2{window.width / 2, top}, Vec2{0, window.height / 3},
                            Vec2{right, window.height / 3}}) {
        book.down(edge);
        book.frame();
        book.move(book.onPage(0, 0));
        book.frame();
        book.up(book.onPage(0, 0));
        book.frame();
    }
    ASSERT_TRUE(isNear(book.look().at(book.onPage(0, 0)), red)) << "the strokes painted nothing";
    book.tapAt(book.button(150));
    book.waitUntil([&] { return book.count("host ImageAddInJava") == 1; }, "the picture handed over", 1);
    const Shot saved = Shot::load(book.dataFolder() / "screeshot.png");

    std::vector<Vec2> edges;
    for (float x = 0; x <= right; x += 4) edges.insert(edges.end(), {{x, 0}, {x, top}});
    for (float y = 0; y <= top; y += 4) edges.insert(edges.end(), {{0, y}, {right, y}});
    for (const Vec2 point : edges) {
        const Color seen = saved.at(point);
        ASSERT_FALSE(isNear(seen, white) || isNear(seen, red)) << "canvas at " << point << ", " << seen;
    }
}

// No file of this process may grow past a size while it lives, as on a disk that is nearly full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : quiet(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limited{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, quiet);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before{};
    void (*quiet)(int);
};

// The earlier picture stays whole when the new one cannot be written; nothing is handed to the host, and the child
// loses nothing.
TEST(ColouringShare, WhenThePictureCannotBeWrittenSaysWhyKeepsTheEarlierFileAndThePainting) {
    Book book({1136, 640});
    book.stroke(book.onPage(-150, 0), book.onPage(150, 0));
    book.tapAt(book.button(150));
    book.wait(0.5);
    const auto file = book.dataFolder() / "screeshot.png";
    const std::string earlier = readFile(file);
    ASSERT_FALSE(earlier.empty());

    book.tapAt(book.pencil(3));
    book.wait(0.3);
    book.stroke(book.onPage(0, -200), book.onPage(0, 200));
    book.news();
    {
        const FileSizeLimit nearlyFull(1000);
        book.tapAt(book.button(150));
        book.wait(0.5);
        EXPECT_THAT(book.news(), ElementsAre(tapSound));
    }
    const std::vector<Problem> problems = book.takeProblems();
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_THAT(problems.front().line, testing::HasSubstr("File too large"));
    EXPECT_EQ(readFile(file), earlier);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(book.dataFolder()), {}), 2) << "a file left over";
    EXPECT_TRUE(book.sees("Share_BT.png"));
    EXPECT_TRUE(isNear(book.look().at(book.onPage(0, 100)), cyan));
}

// Links planted in the data folder, at the names of the files that it writes and of their unfinished copies, never
// lead the game to write anywhere else: the settings and the picture are written as files of their own.
TEST(ColouringShare, WritesThroughNoLinkPlantedInTheDataFolder) {
    namespace fs = std::filesystem;
    const TemporaryFolder data;
    const TemporaryFolder outside;
    const auto unfinished = [&](const std::string& file) {
        return data.path / (file + "." + std::to_string(getpid()) + ".part");
    };
    const std::vector<fs::path> links{unfinished("settings.json"), unfinished("screeshot.png"),
                                      data.path / "screeshot.png"};
    for (size_t i = 0; i < links.size(); ++i) {
        writeFile(outside.path / std::to_string(i), "someone else's");
        fs::create_symlink(outside.path / std::to_string(i), links[i]);
    }

    Book book({1136, 640}, "PlayArea_Fruit", data.path);
    book.stroke(book.onPage(-150, 0), book.onPage(150, 0));
    book.news();
    book.tapAt(book.button(150));
    book.waitUntil([&] { return book.count("host ImageAddInJava") == 1; }, "the picture handed over", 1);
    EXPECT_THAT(book.news(), ElementsAre(tapSound, "host ImageAddInJava"));
    EXPECT_THAT(book.takeProblems(), IsEmpty());

    for (size_t i = 0; i < links.size(); ++i) {
        EXPECT_TRUE(readFile(outside.path / std::to_string(i)) == "someone else's") << "written through " << links[i];
    }
    for (const char* file : {"settings.json", "screeshot.png"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data.path / file))) << file;
    }
    EXPECT_TRUE(isNear(Shot::load(data.path / "screeshot.png").at(book.onPage(0, 0)), red));
    EXPECT_THAT(readFile(data.path / "settings.json"), testing::HasSubstr("\"SoundOn\": true"));
    EXPECT_TRUE(fs::is_symlink(links[0]) && fs::is_symlink(links[1])) << "a link that was there is gone";
}

TEST(ColouringShare, FollowedAtOnceByBackOrResetStillSaves) {
    for (const double leaveBy : {590.0, 320.0}) {
        Book book({1136, 640});
        book.stroke(book.onPage(-150, 0), book.onPage(150, 0));
        book.tap(book.button(150));
        book.tap(leaveBy == 590 ? book.space().raw(72, 590) : book.button(320));
        book.wait(0.5);
        EXPECT_EQ(book.count("host ImageAddInJava"), 1);
        EXPECT_TRUE(isNear(Shot::load(book.dataFolder() / "screeshot.png").at(book.onPage(0, 0)), red));
        EXPECT_EQ(book.scene(), leaveBy == 590 ? "StudyLevelScreen" : "PlayArea_Fruit");
    }
}

// The app may be closed while it is in the background: the picture is on the disk before it goes there.
TEST(ColouringShare, IsOnTheDiskBeforeTheGameGoesToTheBackground) {
    Book book({2048, 1536});
    book.stroke(book.onPage(-150, 0), book.onPage(150, 0));
    book.tapAt(book.button(150));
    book.pause();
    EXPECT_TRUE(isNear(Shot::load(book.dataFolder() / "screeshot.png").at(book.onPage(0, 0)), red));
    book.resume();
    book.wait(0.5);
    EXPECT_EQ(book.count("host ImageAddInJava"), 1);
}

// Each picture is whole when the host is told of it and takes it, and a second share waits for the first: none is lost,
// and the file ends as the last picture.
TEST(ColouringShare, SharedAgainAtOnceHandsTheHostEachPictureWhole) {
    std::vector<Shot> handedOver;
    Book book({1136, 640});
    const auto file = book.dataFolder() / "screeshot.png";
    setNativeHost([&](const std::string& method) {
        if (method == "ImageAddInJava") handedOver.push_back(Shot::load(file));
    });
    book.stroke(book.onPage(-150, 0), book.onPage(150, 0), 0.05);
    book.tapAt(book.button(150));
    book.stroke(book.onPage(-150, 200), book.onPage(150, 200), 0.05);
    book.tapAt(book.button(150));
    EXPECT_THAT(handedOver, IsEmpty());
    book.wait(1);
    ASSERT_EQ(handedOver.size(), 2U);
    EXPECT_TRUE(isNear(handedOver[0].at(book.onPage(0, 0)), red));
    EXPECT_FALSE(isNear(handedOver[0].at(book.onPage(0, 200)), red)) << "the first share is the first picture";
    EXPECT_TRUE(isNear(handedOver[1].at(book.onPage(0, 200)), red));
    EXPECT_TRUE(isNear(Shot::load(file).at(book.onPage(0, 200)), red));
}

TEST(ColouringPencils, SlideOutWhenChosenAndBackWhenTappedAgainWhileTheEraserLeavesThemOut) {
    Book book({1136, 640});
    const auto pencilAt = [&](int k) { return book.centreOf("Color_Pencil" + std::to_string(k) + ".png"); };
    const Vec2 rest = pencilAt(3);
    book.tapAt(book.pencil(1));
    EXPECT_EQ(book.count("sound BtnSound.mp3"), 1);
    book.wait(0.3);
    EXPECT_EQ(pencilAt(1), book.space().raw(1000, 612)) << "the first pencil is chosen where it lies";

    book.tapAt(book.pencil(3));
    book.tapAt(book.pencil(5));  // during the slide
    book.wait(0.3);
    EXPECT_THAT(pencilAt(3), IsNear(rest - Vec2{20, 0}, 0.01));
    EXPECT_EQ(book.count("sound BtnSound.mp3"), 2);
    book.stroke(book.onPage(-150, 0), book.onPage(150, 0));
    EXPECT_TRUE(isNear(book.look().at(book.onPage(0, 0)), cyan));

    book.tapAt(book.button(490));
    book.stroke(book.onPage(-150, 0), book.onPage(150, 0));
    EXPECT_EQ(book.look().at(book.onPage(0, 0)), white) << "the eraser paints white";
    EXPECT_THAT(pencilAt(3), IsNear(rest - Vec2{20, 0}, 0.01));

    book.tapAt(book.pencil(3));
    EXPECT_EQ(pencilAt(3), rest);
    book.stroke(book.onPage(-150, 50), book.onPage(150, 50));
    EXPECT_NE(book.look().at(book.onPage(0, 50)), cyan) << "a pencil put back paints nothing";
    book.tapAt(book.pencil(3));
    book.wait(0.3);
    book.stroke(book.onPage(-150, 50), book.onPage(150, 50));
    EXPECT_TRUE(isNear(book.look().at(book.onPage(0, 50)), cyan));
}

TEST(ColouringSlider, FollowsTheFingerAlongItsTrackAndStopsAtTheLastPointInside) {
    Book book({1366, 768});
    const auto knob = [&] { return book.centreOf("Playarea_bar1_1.png"); };
    const Vec2 start = knob();
    book.down(start);
    book.drag(start - Vec2{0, 60}, 0.2);
    EXPECT_THAT(knob(), IsNear(start - Vec2{0, 60}, 0.5));
    book.drag(start - Vec2{0, 1000}, 2.0);
    book.up(start - Vec2{0, 1000});
    book.frame();
    const Vec2 bottom = knob();
    EXPECT_LT(bottom.y, start.y - 60);
    EXPECT_GE(bottom.y, book.space().raw(70, 350).y + (27 - 194) * book.space().m);

    // The thickest brush.
    book.stroke(book.onPage(-150, 0), book.onPage(150, 0));
    const float thick = 12 * 2.1F * book.space().m;
    EXPECT_TRUE(isNear(book.look().at(book.onPage(0, 0) + Vec2{0, thick - 3}), red));
}

TEST(ColouringCanvas, KeepsItsPaintThroughAPauseAndALostDevice) {
    Book book({1024, 768});
    book.stroke(book.onPage(-150, 0), book.onPage(150, 0));
    book.pause();
    book.machine().recoverGraphics();
    book.resume();
    book.frame();
    EXPECT_TRUE(isNear(book.look().at(book.onPage(0, 0)), red));
}

TEST(ColouringCanvas, IsPaintedOnlyByAMoveOverThePage) {
    Book book({1136, 640});
    const Shot before = book.look();
    book.tapAt(book.onPage(0, 0));
    book.stroke(book.onPage(-700, 0), book.onPage(-300, 0));  // beside the page
    const Shot after = book.look();
    for (const Vec2 point : {book.onPage(0, 0), book.onPage(-220, 0)}) EXPECT_EQ(after.at(point), before.at(point));
}

// A thumb resting on the frame beside the page, landed before the painting finger or after it, paints nothing and
// leaves the stroke to that finger.
TEST(ColouringCanvas, IsPaintedByTheFingerOnThePageAndNotByAThumbOnTheFrame) {
    for (const Play::Thumb::Lands lands : {Play::Thumb::Lands::First, Play::Thumb::Lands::After}) {
        SCOPED_TRACE(testing::PrintToString(lands));
        Book book({1136, 640});
        const Vec2 frame = book.space().raw(278, 240);
        const Color wood = book.look().at(frame);
        book.restThumb({lands, [&](Play& /*play*/) { return frame; }});
        book.stroke(book.onPage(-150, 0), book.onPage(150, 0));
        EXPECT_TRUE(isNear(book.look().at(book.onPage(0, 0)), red));
        EXPECT_EQ(book.look().at(frame), wood);
    }
}

// The tap on a pencil lifts while the pencil slides out and touches are off; a later finger that lands on the frame
// and slides onto the page still paints with it.
TEST(ColouringCanvas, IsPaintedFromTheFrameOnceAPencilsTapHasLiftedDuringItsSlide) {
    Book book({1136, 640});
    book.tapAt(book.pencil(3));
    book.wait(0.3);
    const Vec2 frame = book.space().raw(278, 240);
    const Vec2 end = book.onPage(150, 0);
    book.down(frame, 1);
    book.frame();
    for (int event = 1; event <= 10; ++event) {
        book.move(frame + (end - frame) * (event / 10.0F), 1);
        book.frame();
    }
    book.up(end, 1);
    book.frame();
    EXPECT_TRUE(isNear(book.look().at(frame + (end - frame) * 0.8F), cyan));
}

// Every page of both books by taps on the arrows, each on a blank canvas, with the books keeping their own places.
TEST_P(ColouringInEveryWindow, PagesThroughBothBooksByTheirArrows) {
    for (const auto& [book, pageFormat, pages] :
         {std::tuple{"PlayArea_Fruit", "Fruit_Line_", 25}, std::tuple{"PlayArea_Vehicle", "Animal_Line_", 18}}) {
        Play play(book, {.size = GetParam()});
        EXPECT_THAT(play.news(),
                    ElementsAre("host BannerShow_Footer", "host ImagePermission", std::string("scene ") + book));
        const DesignSpace space = play.space();
        const Vec2 previous = space.raw(230, 135);
        const Vec2 next = space.raw(900, 135);
        const auto arrows = [&] {
            std::vector<int> opacities;
            for (const auto& arrow : play.all("Arrow_1.png")) opacities.push_back(arrow.opacity);
            return opacities;
        };
        EXPECT_THAT(arrows(), ElementsAre(150, 255));
        play.tapAt(previous);
        play.wait(0.1);
        EXPECT_THAT(play.news(), IsEmpty());

        for (int page = 2; page <= pages; ++page) {
            play.tapAt(next);
            play.frame();
            EXPECT_THAT(play.news(), ElementsAre(tapSound, "host BannerShow_Footer", "host ImagePermission",
                                                 std::string("scene ") + book));
            EXPECT_TRUE(play.sees(pageFormat + std::to_string(page) + ".png")) << page;
        }
        EXPECT_THAT(arrows(), ElementsAre(255, 150));
        play.tapAt(next);
        play.wait(0.1);
        EXPECT_THAT(play.news(), IsEmpty());

        play.tapAt(previous);
        play.frame();
        EXPECT_TRUE(play.sees(pageFormat + std::to_string(pages - 1) + ".png"));
        EXPECT_THAT(arrows(), ElementsAre(255, 255));
        play.tapAt(play.space().raw(1073, 320));
        play.frame();
        EXPECT_TRUE(play.sees(pageFormat + std::to_string(pages - 1) + ".png")) << "reset keeps the page";
        EXPECT_EQ(play.count(std::string("scene ") + book), pages + 2);
        play.news();
        play.tapAt(space.raw(72, 590));
        play.frame();
        EXPECT_THAT(play.news(), ElementsAre(tapSound, "host IntertialCall", "music pause", "host BannerHide",
                                             "scene StudyLevelScreen"));
        EXPECT_EQ(book == std::string("PlayArea_Fruit") ? Level_Index_Pic_Animal : Level_Index_Pic, 1);
    }
}

TEST(ColouringPages, OpenAtTheLastPageWhenTheIndexIsBeyondIt) {
    Play play;
    Level_Index_Pic = 30;
    play.open("PlayArea_Fruit");
    play.waitForScene("PlayArea_Fruit");
    EXPECT_TRUE(play.sees("Fruit_Line_25.png"));
    EXPECT_EQ(Level_Index_Pic, 25);
}

}  // namespace
}  // namespace kiboo
