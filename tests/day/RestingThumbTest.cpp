#include "day/Day.h"

namespace kiboo::day {
namespace {

using Lands = Play::Thumb::Lands;

/// For every scene of the day, a spot of its room, floor or sky where a tap answers nothing, in plainly scaled design
/// units; the lessons' rooms are beside the glyph.
const std::map<std::string, Vec2> restingSpots{
    {"MainMenu", {600, 30}},          {"LevelScreen", {1000, 560}},   {"Baby_Bed", {1080, 40}},
    {"ToiletScene", {350, 30}},       {"PlayArea", {150, 330}},       {"Bathroom", {1060, 60}},
    {"DressUp", {1110, 100}},         {"Breakfast", {560, 25}},       {"BagScene", {1100, 150}},
    {"SchoolVan", {400, 610}},        {"SecLevelScreen", {560, 60}},  {"Level_2", {1050, 200}},
    {"Level_1", {560, 60}},           {"Level_3", {1000, 200}},       {"StudyLevelScreen", {1000, 560}},
    {"Learn_Part1", {300, 610}},      {"AnimalSound", {1090, 40}},    {"FruiteSound", {1090, 40}},
    {"PlayArea_Vehicle", {278, 240}}, {"PlayArea_Fruit", {278, 240}},
};

Vec2 restingSpot(Play& play) {
    for (const Lesson* lesson : {&capitalLesson, &smallLetterLesson, &numberLesson}) {
        if (play.scene() == lesson->sceneClass) return besideTheGlyph(play);
    }
    const auto spot = restingSpots.find(play.scene());
    if (spot == restingSpots.end()) throw std::runtime_error("no resting spot for " + play.scene());
    return play.space().raw(spot->second);
}

/// What was seen and heard, each line with its time.
std::vector<std::string> timeline(const Play& play) {
    std::vector<std::string> lines;
    for (const Replay::Event& event : play.events) {
        std::ostringstream line;
        line << event.time << ' ' << event.kind << ' ' << event.what;
        lines.push_back(line.str());
    }
    return lines;
}

/// The day from the title to the last study activity, with the thumb resting as it says, or with none.
std::vector<std::string> playTheDayFromTheTitle(Size window, std::optional<Lands> thumb) {
    Play play({.size = window});
    play.waitForScene("MainMenu", 3);
    if (thumb) play.restThumb({*thumb, restingSpot});
    play.tapOn("PLay_BT.png");
    playTheDay(play);
    return timeline(play);
}

/// The first line where the two differ, with the one before it, or nothing.
std::string firstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& seen) {
    for (size_t line = 0; line < std::max(expected.size(), seen.size()); ++line) {
        const auto at = [&](const std::vector<std::string>& lines) {
            return line < lines.size() ? lines[line] : std::string("(the end)");
        };
        if (at(expected) == at(seen)) continue;
        return "after \"" + (line > 0 ? expected[line - 1] : "") + "\" expected \"" + at(expected) + "\" but saw \"" +
               at(seen) + "\"";
    }
    return "";
}

class RestingThumb : public InEveryWindow {};
INSTANTIATE_IN_EVERY_WINDOW(RestingThumb);

// A thumb that rests on a spot that answers nothing, and wobbles a pixel or two, changes nothing of the day: landed on
// each scene before the playing finger, or after each of its landings and lifted before it, every scene is finished
// by the same touches, with every sound, scene and host call at the same moment as without it. Tapped there just
// before each landing of the finger, when the scene awaits it, the spot is seen to answer nothing.
TEST_P(RestingThumb, ChangesNothingOfTheWholeDay) {
    const std::vector<std::string> alone = playTheDayFromTheTitle(GetParam(), std::nullopt);
    for (const Lands lands : {Lands::First, Lands::After, Lands::Taps}) {
        SCOPED_TRACE(testing::PrintToString(lands));
        std::vector<std::string> withThumb;
        try {
            withThumb = playTheDayFromTheTitle(GetParam(), lands);
        } catch (const std::runtime_error& stuck) {
            ADD_FAILURE() << stuck.what();
            continue;
        }
        EXPECT_EQ(firstDifference(alone, withThumb), "");
    }
}

}  // namespace
}  // namespace kiboo::day
