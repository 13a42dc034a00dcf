#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Problems.h"
#include "engine/Services.h"
#include "platform/Machine.h"
#include "support/Play.h"

namespace kiboo {
namespace {

std::vector<std::string> heard;

// A screen that counts what reaches it, and leaves for another on every tap.
class Counter : public Layer {
public:
    explicit Counter(std::string name) : name(std::move(name)) {
        schedule(0.25, [this] { heard.push_back(this->name + " tick"); });
    }

    void onTouchBegan(const Touch& /*touch*/) override {
        heard.push_back(name + " tap");
        holdGesture();
        director().replaceScene(std::make_unique<Scene>(std::make_unique<Counter>(name + "+")), fade);
    }
    void onGestureEnded(const Touch& /*touch*/) override { heard.push_back(name + " lift"); }

    std::string name;
    Seconds fade = 0;
};

class Stage final : public Application {
public:
    SurfaceAttributes surfaceAttributes() const override { return {}; }
    bool launch() override {
        director().replaceScene(std::make_unique<Scene>(std::make_unique<Counter>("first")));
        return true;
    }
    void pause() override { director().stopFrames(); }
    void resume() override { director().startFrames(); }
};

struct Directed : testing::Test {
    Directed() {
        heard.clear();
        listenForProblems([](const Problem&) {});
    }
    ~Directed() override { listenForProblems(nullptr); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director().beginFrame();
            director().advance(1.0 / 60);
        }
    }
    Counter& running() const { return static_cast<Counter&>(director().runningScene()->layer()); }

    TemporaryFolder data;
    Stage stage;
    std::vector<std::pair<std::string, std::string>> journal;
    Machine machine{
        stage,
        {.screen = Machine::Screen::None,
         .assetFolder = data.path,
         .dataFolder = data.path,
         .journal = [this](const std::string& kind, const std::string& what) { journal.emplace_back(kind, what); }}};
};

// Else a double tap on a chapter card opens it twice.
TEST_F(Directed, AScreenThatAskedToLeaveHearsNoMoreAndItsTimersStopAtTheSwap) {
    frames(10);
    director().input.down(0, {1, 1});
    director().input.up(0, {1, 1});
    director().input.down(0, {1, 1});
    frames(1);
    EXPECT_EQ(running().name, "first");  // the swap comes with the next frame
    frames(1);
    EXPECT_EQ(running().name, "first+");
    frames(15);
    EXPECT_THAT(heard, testing::ElementsAre("first tap", "first+ tick"));
}

TEST_F(Directed, TakesNoInputDuringAFadeAndStartsTheNewClockWhenItEnds) {
    running().fade = 1.0;
    director().input.down(0, {1, 1});
    frames(1);
    for (int frame = 0; frame < 50; ++frame) {
        director().input.down(0, {1, 1});
        director().input.up(0, {1, 1});
        frames(1);
    }
    EXPECT_THAT(heard, testing::ElementsAre("first tap"));
    EXPECT_TRUE(director().isChangingScene());
    frames(10);
    EXPECT_FALSE(director().isChangingScene());
    EXPECT_EQ(running().name, "first+");
    frames(15);
    EXPECT_THAT(heard, testing::ElementsAre("first tap", "first+ tick"));
}

// Else water runs on in the menu.
TEST_F(Directed, EndsTheLoopsOfAScreenThatIsReplaced) {
    services().audio.playLoop("Shower.mp3");
    services().audio.playEffect("next.mp3");
    director().input.down(0, {1, 1});
    frames(2);
    EXPECT_THAT(journal, testing::Contains(std::pair<std::string, std::string>("stop", "Shower.mp3")));
    EXPECT_FALSE(services().audio.isLooping(1));
}

TEST_F(Directed, OfTwoRequestsInOneFrameShowsTheLater) {
    director().replaceScene(std::make_unique<Scene>(std::make_unique<Counter>("early")));
    director().replaceScene(std::make_unique<Scene>(std::make_unique<Counter>("late")));
    frames(1);
    EXPECT_EQ(running().name, "late");
}

TEST_F(Directed, APausedGameStandsStillAndCancelsItsTouches) {
    director().input.down(0, {1, 1});
    frames(1);
    heard.clear();
    machine.pause();
    frames(60);
    EXPECT_THAT(heard, testing::IsEmpty());
    machine.resume();
    frames(15);
    EXPECT_THAT(heard, testing::ElementsAre("first+ tick"));
}

}  // namespace
}  // namespace kiboo
