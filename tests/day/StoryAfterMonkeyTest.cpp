#include <sstream>

#include "day/Day.h"
#include "monkey/Monkey.h"
#include "replay/Script.h"

namespace kiboo::day {
namespace {

struct AtTask {
    size_t route;
    size_t task;
    friend void PrintTo(const AtTask& at, std::ostream* out) {
        *out << "task " << at.task + 1 << " of route " << at.route + 1;
    }
};

std::vector<AtTask> everyTask() {
    std::vector<AtTask> all;
    const std::vector<StoryRoute> routes = storyRoutes();
    for (size_t route = 0; route < routes.size(); ++route) {
        for (size_t task = 0; task < routes[route].tasks.size(); ++task) all.push_back({route, task});
    }
    return all;
}

/// The story scene's own back button, with a margin: the monkey is to stay in the scene.
Rect backButtonOf(const Play& play) {
    const Vec2 back = backOf(play);
    for (const Play::Seen& button : play.all("BT_Back.png")) {
        if (button.box.contains(back)) {
            const Rect& box = button.box;
            return {box.left - 10, box.bottom - 10, box.right + 10, box.top + 10};
        }
    }
    throw std::runtime_error("no back button at " + std::to_string(back.x) + ", " + std::to_string(back.y));
}

class MonkeyAtTask : public testing::TestWithParam<AtTask> {};

// However a child has played at a task, with up to five fingers, pauses and stalls, the scene can still be finished
// by touches, and the next one starts.
TEST_P(MonkeyAtTask, LeavesTheSceneFinishable) {
    const std::vector<StoryRoute> routes = storyRoutes();
    const auto [routeIndex, task] = GetParam();
    const StoryRoute& route = routes.at(routeIndex);
    const Size window = everyWindow.at((routeIndex + task) % everyWindow.size());
    Play play({.size = window});
    std::ostringstream played;
    play.record(&played);
    play.open(route.scene);
    playStory(play, route, task);

    std::ostringstream script;
    Monkey monkey({.seed = static_cast<uint32_t>(100 * routeIndex + task + 1),
                   .size = window,
                   .staysInScene = true,
                   .keepOff = {backButtonOf(play)}},
                  script, play);
    // The monkey may finish the scene itself.
    const auto stillThere = [&] { return play.scene() == route.scene && !director().isChangingScene(); };
    try {
        for (int event = 0; event < 500 && stillThere(); ++event) monkey.playOne();
        monkey.liftFingers();
        if (stillThere()) playStory(play, route);
        play.waitForScene(route.next, 12);
    } catch (const std::exception& fault) {
        play.flushRecording();
        FAIL() << fault.what() << "\nafter the monkey played at step " << route.tasks[task].step << "; "
               << keepToRepeat(played.str(), window);
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyAtTask, testing::ValuesIn(everyTask()),
                         [](const testing::TestParamInfo<AtTask>& info) {
                             return storyRoutes().at(info.param.route).scene + "_Task" +
                                    std::to_string(info.param.task + 1);
                         });

std::vector<std::string> heardIn(const Replay& game) {
    std::vector<std::string> heard;
    for (const auto& [time, kind, what] : game.events) heard.push_back(std::to_string(time) + " " + kind + " " + what);
    return heard;
}

// A failed test's recording is what repeats it: played again, the teeth are brushed and the face washed and dried as
// the test did it, rubs of small strokes included, every sound in the same frame.
TEST(Recording, PlaysAgainWhatATestPlayed) {
    const Size window{2400, 1080};
    std::ostringstream recording;
    std::vector<std::string> heard;
    {
        Play play({.size = window});
        play.record(&recording);
        play.open("PlayArea");
        playStory(play, storyRoutes().at(2));
        play.flushRecording();
        heard = heardIn(play);
    }
    Replay again({.size = window});
    std::istringstream script(recording.str());
    std::ostringstream ignored;
    playScript(again, script, ignored);
    EXPECT_THAT(heard, testing::Contains(testing::HasSubstr(" scene Bathroom")));
    EXPECT_THAT(heardIn(again), testing::ElementsAreArray(heard));
}

}  // namespace
}  // namespace kiboo::day
