#pragma once

// The whole day as a child plays it, by touches and time: the title, the chapter menu, the eight story scenes, the
// playground and every study activity. Each story scene is played from whatever task it awaits, so that it can also be
// finished after someone else has been at it.

#include <map>
#include <optional>

#include "story/Baby_Bed.h"
#include "story/BagScene.h"
#include "story/Bathroom.h"
#include "story/Breakfast.h"
#include "story/ChapterOne.h"
#include "story/DressUp.h"
#include "story/SchoolDay.h"
#include "story/SchoolVan.h"
#include "support/Hints.h"
#include "tracing/Lessons.h"
#include "tracing/WordCard.h"

namespace kiboo::day {

/// What the child does for one task of a story scene.
struct Task {
    int step;          ///< that the scene awaits
    const char* hint;  ///< a picture that shows once the task takes touches; none if it need not be waited for
    Move move;
};

struct StoryRoute {
    std::string scene;
    std::string next;
    std::vector<Task> tasks;
};

inline int stepNow() {
    return running().step;
}

/// The eight story scenes in the order of the day, each with a move for every task it may await. A step that comes
/// round more than once, as each piece of a plate does, has a task for every time.
inline std::vector<StoryRoute> storyRoutes() {
    using namespace chapterone;
    const auto tapHint = [](Play& play) { tapTheHint(play); };
    std::vector<Task> toilet;
    for (int task = ToiletScene::Switch; task <= ToiletScene::WaterOff; ++task) {
        toilet.push_back({task, "Hand.png", [](Play& play) { tapTheHint(play, 1.3); }});
    }
    // The moves of chapters two and three, by the step that each awaits.
    const auto byStep = [](const Moves& moves, const std::vector<std::pair<int, const char*>>& steps) {
        std::vector<Task> tasks;
        for (size_t move = 0; move < steps.size(); ++move) {
            tasks.push_back({steps[move].first, steps[move].second, moves.at(move)});
        }
        return tasks;
    };
    const Moves breakfast = schoolday::breakfastMoves();
    return {
        {"Baby_Bed",
         "ToiletScene",
         {{Baby_Bed::Alarm, "Indication_Hand.png", tapTheClock},
          {Baby_Bed::Blanket, "Indication_Hand.png", tapTheBlanket}}},
        {"ToiletScene", "PlayArea", toilet},
        {"PlayArea",
         "Bathroom",
         {
             {PlayArea::BrushToTap, "Hand.png", brushToTheTap},
             {PlayArea::OpenPaste, "Hand.png", tapHint},
             // The tube is held open, shut before its first pick and squeezed after it.
             {PlayArea::PasteOnBrush, "Hand.png",
              [](Play& play) {
                  const char* tube = play.sees("Toothpaste2.png") ? "Toothpaste2.png" : "Toothpaste1.png";
                  play.carry(play.centreOf(tube), brushing(play, 386, 252));
              }},
             {PlayArea::Brushing, nullptr, rubbing(brushTheTeeth, 40)},
             {PlayArea::RinseBrush, "Hand.png", tapHint},
             {PlayArea::CloseTapOnBrush, "Hand.png", tapHint},
             {PlayArea::TongueCleaning, nullptr, rubbing(cleanTheTongue, 40)},
             {PlayArea::RinseCleaner, "Hand.png", tapHint},
             {PlayArea::CloseTapOnCleaner, "Hand.png", tapHint},
             {PlayArea::Glass, "Hand.png", drinkFromTheGlass},
             // The shower and the towel come in for a second before they answer.
             {PlayArea::Shower, nullptr, rubbing(soapTheFace, 250, 1.0)},
             {PlayArea::Towel, nullptr, rubbing(dryTheFace, 260, 1.0)},
         }},
        {"Bathroom", "DressUp",
         byStep(schoolday::bathMoves(), {{Bathroom::SoapBody, "Hand.png"},
                                         {Bathroom::RinseBody, "Hand.png"},
                                         {Bathroom::ShampooHair, "Hand.png"},
                                         {Bathroom::RinseHair, "Hand.png"},
                                         {Bathroom::WashFace, "Hand.png"},
                                         {Bathroom::RinseFace, "Hand.png"},
                                         {Bathroom::TapNext, nullptr},
                                         {Bathroom::RubDry, "Hand.png"},
                                         {Bathroom::Wrap, "Hand.png"}})},
        {"DressUp", "Breakfast",
         byStep(schoolday::dressUpMoves(), {{DressUp::OpenCupboard, "Hand.png"},
                                            {DressUp::CombHair, "Hand.png"},
                                            {DressUp::PutOnDress, "Hand.png"},
                                            {DressUp::PutOnShoes, "Hand.png"},
                                            {DressUp::PutBagOnChair, "Hand.png"},
                                            {DressUp::CloseCupboard, "Hand.png"}})},
        {"Breakfast",
         "BagScene",
         {{Breakfast::EatFruit, nullptr, breakfast.at(1)},
          {Breakfast::EatFruit, nullptr, breakfast.at(2)},
          {Breakfast::EatFruit, nullptr, breakfast.at(3)},
          {Breakfast::EatSandwich, nullptr, breakfast.at(4)},
          {Breakfast::EatSandwich, nullptr, breakfast.at(5)},
          {Breakfast::DrinkMilk, "Hand.png", breakfast.at(6)},
          {Breakfast::TapNext, nullptr, breakfast.at(7)}}},
        {"BagScene", "SchoolVan",
         byStep(schoolday::bagMoves(), {{BagScene::FetchBag, "Hand1.png"},
                                        {BagScene::OpenBag, "Hand1.png"},
                                        {1, "Hand1.png"},
                                        {2, "Hand1.png"},
                                        {3, "Hand1.png"},
                                        {4, "Hand1.png"},
                                        {5, "Hand1.png"},
                                        {6, "Hand1.png"},
                                        {BagScene::CloseBag, "Hand1.png"},
                                        {BagScene::SendBack, "Hand1.png"},
                                        {BagScene::WearBag, "Hand.png"}})},
        {"SchoolVan", "SecLevelScreen",
         byStep(schoolday::vanMoves(), {{SchoolVan::Board, nullptr}, {SchoolVan::GetOut, "Hand.png"}})},
    };
}

/// Plays the story scene on screen by its tasks until it leaves for the next, which it waits for; or, given a task,
/// only until that task is the one awaited.
inline void playStory(Play& play, const StoryRoute& route, std::optional<size_t> until = std::nullopt) {
    play.waitForScene(route.scene, 5);
    const Seconds began = play.now();
    std::map<int, size_t> movesAt;  ///< by the step that they answered
    const auto ready = [&]() -> const Task* {
        if (director().isChangingScene()) return nullptr;
        std::vector<const Task*> atStep;
        for (const Task& task : route.tasks) {
            if (task.step == stepNow()) atStep.push_back(&task);
        }
        if (atStep.empty()) return nullptr;
        const Task* task = atStep.at(std::min(movesAt[stepNow()], atStep.size() - 1));
        return !task->hint || play.sees(task->hint) ? task : nullptr;
    };
    for (;;) {
        if (director().isChangingScene()) {
            if (until) throw std::runtime_error(route.scene + " left before its task " + std::to_string(*until));
            break;
        }
        const Task* task = ready();
        if (!task) {
            if (play.now() - began > 300) {
                std::string seen;
                for (const Play::Seen& one : play.dump()) {
                    if (one.opacity > 0 && one.box.intersects(Rect::of(play.window))) seen += " " + one.what;
                }
                throw std::runtime_error(route.scene + " awaits step " + std::to_string(stepNow()) +
                                         " and shows no task that the child can do; it shows" + seen);
            }
            play.frame();
            continue;
        }
        if (until && task == &route.tasks.at(*until)) return;
        ++movesAt[task->step];
        task->move(play);
    }
    play.waitForScene(route.next, 12);
}

// ---- The playground: the slide three times, the swing twice, the rope three times.

inline void playPlayground(Play& play) {
    play.waitForScene("SecLevelScreen", 5);
    play.waitToSee("Hand1.png", 6);
    play.tapOn("DummyBaby.png");
    play.waitForScene("Level_2");
    const DesignSpace space = play.space();
    for (int slides = 1; slides <= 3; ++slides) {
        play.waitToSee("Hand1.png", 5);
        play.carry(play.centreOf("Baby_dresup_Face.png"), space.P(516, 389) + Vec2{-32, 44} * space.m, 0.5);
        play.wait(0.1);
        play.tapAt(hintTipOf(play, "Hand1.png", -20));
    }
    play.waitToSee("BT_Next_Screen.png", 5);
    play.waitToSee("Hand1.png", 3);
    play.tapOn("BT_Next_Screen.png");
    play.waitForScene("Level_1");
    for (int swings = 1; swings <= 2; ++swings) {
        play.waitToSee("Hand.png", 8);
        play.tapAt(hintTipOf(play, "Hand.png", 0, 1.2));
    }
    play.waitToSee("BT_Next_Screen.png", 8);
    play.tapOn("BT_Next_Screen.png");
    play.waitForScene("Level_3");
    for (int skips = 0; skips <= 3; ++skips) {
        play.waitToSee("Hand1.png", 5);
        play.tapAt(hintTipOf(play, "Hand1.png", -20));
    }
    play.waitToSee("BT_Next_Screen.png", 5);
    play.waitToSee("Hand1.png", 3);
    play.tapOn("BT_Next_Screen.png");
    play.waitForScene("StudyLevelScreen");
}

// ---- Study time: each activity opened from the study menu, played a little, and left by its own button.

/// Opens an activity by its card in the study menu, turning the page to it first if need be.
inline void openActivity(Play& play, const std::string& card, const std::string& sceneClass) {
    play.waitForScene("StudyLevelScreen", 5);
    if (!play.sees(card)) {
        std::vector<Play::Seen> arrows = play.all("Arrow_11.png");
        std::ranges::sort(arrows, {}, [](const Play::Seen& arrow) { return arrow.box.left; });
        play.tapAt(arrows.at(play.sees("Level_Flashcard.png") ? 1 : 0).box.centre());
        play.wait(0.5);
    }
    play.tapOn(card);
    play.waitForScene(sceneClass, 3);
}

/// Traces the glyph that the lesson shows to its word card, and goes home from the card.
inline void traceOne(Play& play, const Lesson& lesson) {
    traceGlyph(play, lesson, *lesson.index);
    play.waitToSee(WordCard::panelPicture, 3);
    play.wait(2.2);
    play.tapOn("BT_Home.png");
}

inline void turnTwoCards(Play& play) {
    for (int card = 0; card < 2; ++card) {
        play.wait(2.2);
        play.tapAt(play.all("BT_Next_Screen.png").back().box.centre());
    }
    play.wait(2.2);
    play.tapAt(play.space().raw(45, 595));
}

inline void colourAStroke(Play& play) {
    const DesignSpace space = play.space();
    play.tapAt(space.raw(955, 612 - 70 * 2));
    play.wait(0.5);
    const Vec2 from = space.raw(568, 340) + Vec2{-150, 100} * space.m;
    play.down(from);
    play.drag(from + Vec2{300, -150} * space.m, 0.5);
    play.up(play.fingerAt());
    play.wait(0.5);
    play.tapAt(space.raw(72, 590));
}

struct Activity {
    const char* card;
    const char* sceneClass;
    void (*play)(Play&);
};

inline const std::array<Activity, 8> activities{{
    {"Level_Flashcard.png", "Learn_Part1",
     [](Play& play) {
         play.wait(2.2);
         play.tapAt(play.space().raw(1120, 300));
         play.wait(2.2);
         play.tapOn("BT_Back.png");
     }},
    {"Level_Alphabet.png", "Learn_Alphabet_Trace", [](Play& play) { traceOne(play, capitalLesson); }},
    {"Level_Alphabet_Small.png", "Small_Alphabet_Tracing", [](Play& play) { traceOne(play, smallLetterLesson); }},
    {"Level_Number.png", "Learn_Part2_Trace", [](Play& play) { traceOne(play, numberLesson); }},
    {"Level_Animal.png", "AnimalSound", turnTwoCards},
    {"Level_Vehicle_Color.png", "PlayArea_Vehicle", colourAStroke},
    {"Level_Fruit.png", "FruiteSound", turnTwoCards},
    {"Level_Fruit_Color.png", "PlayArea_Fruit", colourAStroke},
}};

/// From the chapter menu's first card, through the story and the playground, to every study activity and back to the
/// study menu.
inline void playTheDay(Play& play) {
    play.waitForScene("LevelScreen", 5);
    play.tapOn("Level_1.png");
    for (const StoryRoute& route : storyRoutes()) playStory(play, route);
    playPlayground(play);
    for (const Activity& activity : activities) {
        openActivity(play, activity.card, activity.sceneClass);
        activity.play(play);
        play.waitForScene("StudyLevelScreen", 3);
    }
}

}  // namespace kiboo::day
