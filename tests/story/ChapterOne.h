#pragma once

// Chapter one played as a child plays it: each task by a touch where the hint points, or by carrying and rubbing.

#include "engine/Director.h"
#include "story/Baby_Bed.h"
#include "story/PlayArea.h"
#include "story/ToiletScene.h"
#include "support/Hints.h"
#include "support/Story.h"

namespace kiboo::chapterone {

/// When an event first happened.
inline Seconds firstTimeOf(const Play& play, const std::string& event) {
    const auto first =
        std::ranges::find_if(play.events, [&](const Replay::Event& one) { return one.kind + " " + one.what == event; });
    if (first == play.events.end()) throw std::runtime_error("never happened: " + event);
    return first->time;
}

/// Where a "Hand.png" hint points, drawn at `factor` times m.
inline Vec2 tipOf(const Play& play, double factor = 1) {
    return hintTipOf(play, "Hand.png", 0, factor);
}

/// Waits for a "Hand.png" hint and taps where it points.
inline void tapTheHint(Play& play, double factor = 1) {
    play.waitToSee("Hand.png");
    play.wait(0.1);
    play.tapAt(tipOf(play, factor));
}

/// Lifts finger 0 where it is.
inline void lift(Play& play) {
    play.up(play.fingerAt());
    play.frame();
}

// ---- Waking up.

/// Waits for the ringing clock to take taps, and taps where the hand points.
inline void tapTheClock(Play& play) {
    play.waitToSee("Indication_Hand.png", 10);
    play.wait(0.1);
    play.tapAt(play.space(150).P(635, 285));
}

inline void tapTheBlanket(Play& play) {
    play.waitToSee("Indication_Hand.png", 5);
    play.wait(0.1);
    play.tapAt(play.space(150).P(620, 495));
}

// ---- The tooth brushing: points of its design space.

inline Vec2 brushing(const Play& play, double x, double y) {
    return play.space(18).P(x, y);
}

/// Carries the brush from where the hint points onto the tap.
inline void brushToTheTap(Play& play) {
    play.waitToSee("Hand.png");
    play.carry(tipOf(play), play.centreOf("Water_nul.png"));
}

/// Opens the paste and squeezes it onto the brush.
inline void pasteOnTheBrush(Play& play) {
    tapTheHint(play);
    play.wait(1.1);
    play.carry(play.centreOf("Toothpaste1.png"), brushing(play, 386, 252));
}

/// Picks a tool where the hint points (or at its middle where none does), and rubs with it held so that its hit box
/// is over `target`, a design point.
inline void rubWith(Play& play, const std::string& tool, Vec2 target, Vec2 offset, int events) {
    play.down(play.sees("Hand.png") ? tipOf(play) : play.centreOf(tool));
    play.frame();
    const Vec2 finger = brushing(play, target.x, target.y) - offset * play.space().m;
    play.move(finger);  // one move to the target
    play.frame();
    play.rubOver(finger, events);
}

inline void brushTheTeeth(Play& play, int events = 40) {
    rubWith(play, "Brush_1.png", {568, 400}, {-115, 3}, events);
}

inline void cleanTheTongue(Play& play, int events = 40) {
    rubWith(play, "Brush_4.png", {568, 403}, {0, 0}, events);
}

/// Opens the tap and, when the hint comes back, closes it.
inline void rinseUnderTheTap(Play& play) {
    tapTheHint(play);
    play.wait(3.1);
    tapTheHint(play);
}

/// Carries the glass from where the hint points to where the next hint points, at her mouth.
inline void drinkFromTheGlass(Play& play) {
    play.waitToSee("Hand.png");
    play.wait(0.1);
    play.down(tipOf(play));
    play.frame();
    play.drag(tipOf(play), 0.3);  // the hint at the mouth
    lift(play);
}

inline void soapTheFace(Play& play, int events = 250) {
    rubWith(play, "Sawer_1.png", {568, 470}, {50, 45}, events);
}

inline void dryTheFace(Play& play, int events = 260) {
    rubWith(play, "Towal1.png", {568, 470}, {0, 0}, events);
}

}  // namespace kiboo::chapterone

namespace kiboo::chapterone {

/// A rub of the tooth brushing, `events` moves long after a wait of `first`, and the finger lifted after it.
inline Move rubbing(void (*rub)(Play&, int), int events, Seconds first = 0) {
    return [=](Play& play) {
        play.wait(first);
        rub(play, events);
        lift(play);
    };
}

/// A task of the tooth brushing: what the child does, the task the scene awaits next within a limit, and how long
/// she waits after that.
struct BrushingTask {
    Move move;
    int next;
    Seconds limit;
    Seconds settle = 0;
};

/// Plays the tooth brushing from its start until it awaits `step`.
inline void brushUntil(Play& play, int step) {
    const std::vector<BrushingTask> tasks{
        {brushToTheTap, PlayArea::OpenPaste, 2},
        {pasteOnTheBrush, PlayArea::Brushing, 3},
        {rubbing(brushTheTeeth, 40), PlayArea::RinseBrush, 4},
        {rinseUnderTheTap, PlayArea::TongueCleaning, 4},
        {rubbing(cleanTheTongue, 40), PlayArea::RinseCleaner, 2},
        {rinseUnderTheTap, PlayArea::Glass, 4},
        // The shower and the towel come in for a second before they answer.
        {drinkFromTheGlass, PlayArea::Shower, 9, 1.0},
        {rubbing(soapTheFace, 250), PlayArea::Towel, 2, 1.0},
    };
    for (const BrushingTask& task : tasks) {
        if (running().step == step) return;
        task.move(play);
        awaitStep(play, task.next, task.limit);
        play.wait(task.settle);
    }
}

/// Plays the toilet scene from its start until it awaits `task`.
inline void washUntil(Play& play, int task) {
    for (int next = ToiletScene::Switch; next < task; ++next) {
        awaitStep(play, next, 15);
        tapTheHint(play, 1.3);
    }
    awaitStep(play, task, 15);
}

}  // namespace kiboo::chapterone
