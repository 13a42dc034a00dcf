#pragma once

// Plays chapters two and three as a child does: by touching what she sees, and waiting for the hint to come back.

#include "support/Hints.h"
#include "support/Story.h"

namespace kiboo::schoolday {

/// Waits for the step, and for its hint to show.
inline void awaitTask(Play& play, int step, const std::string& hint = "Hand.png", Seconds limit = 12) {
    play.waitUntil([&] { return !director().isChangingScene() && running().step == step && play.sees(hint); },
                   "the hint of step " + std::to_string(step), limit);
}

/// Where the hint hand that shows points, as a child reads it: the tip of its finger. Chapters two and three draw
/// their hands at 1.2 times m unless said otherwise; positive turns are clockwise.
inline Vec2 tipOf(const Play& play, const std::string& hand = "Hand.png", double scale = 1.2, Degrees turn = 0) {
    return hintTipOf(play, hand, turn, scale);
}

/// A hint that sweeps from a thing towards her is read where the sweep begins.
inline Vec2 sweepStartOf(Play& play, Vec2 start) {
    play.waitUntil([&] { return (play.find("Hand.png").box.centre() - start).length() < 15 * play.space().m; },
                   "the sweep to begin", 2);
    return tipOf(play);
}

/// With the finger already down, rubs to and fro over a point, one move event a frame: in chapters two and three a
/// little wider than in chapter one.
inline void rubOver(Play& play, Vec2 point, int events) {
    play.rubOver(point, events, 6);
}

/// With the finger down, moves it towards a point a little each frame, until something happens. Returns when it did.
inline Seconds moveUntil(Play& play, Vec2 to, const std::function<bool()>& happened) {
    const Vec2 from = play.fingerAt();
    for (int event = 1; event <= 60; ++event) {
        play.move(from + (to - from) * (event / 60.0));
        play.frame();
        if (happened()) return play.now() - 1.0 / 60;
    }
    ADD_FAILURE() << "nothing happened on the way to " << to;
    return play.now();
}

/// Picks a tool, rubs it over a point, and lets it go.
inline void rub(Play& play, Vec2 tool, Vec2 over, int events = 90) {
    play.down(tool);
    play.frame();
    rubOver(play, over, events);
    play.up(over);
    play.frame();
}

// The points of each scene, as the scene maps them.

inline DesignSpace bathSpace(const Play& play) {
    return play.space(0);
}
inline DesignSpace dressingSpace(const Play& play) {
    return play.space(80);
}
inline DesignSpace breakfastSpace(const Play& play) {
    return play.space(71);
}
inline DesignSpace bagSpace(const Play& play) {
    return play.space(0);
}
inline DesignSpace vanSpace(const Play& play) {
    return play.space(71);
}

inline Vec2 showerOf(const Play& play) {
    return bathSpace(play).P(850, 572);
}
inline Vec2 nextArrowOf(const Play& play) {
    return play.space().raw(1080, 590);
}
/// The wet zones of the drying corner: head and shoulders, middle, legs.
inline Vec2 wetZoneOf(const Play& play, int zone) {
    const DesignSpace space = bathSpace(play);
    const float lift = space.IsTabletSize() ? 120 : 0;
    constexpr std::array<Vec2, 3> zones{{{360, 547}, {360, 369}, {354, 140}}};
    return space.P(zones.at(zone).x, zones.at(zone).y + lift);
}

inline Vec2 mouthOf(const Play& play) {
    return breakfastSpace(play).P(569, 445);
}
inline Vec2 breakfastNextOf(const Play& play) {
    const DesignSpace space = breakfastSpace(play);
    return space.IsTabletSize() ? space.P(1000, 710) : space.P(1073, 590);
}

/// The first move of a scene waits for it to open.
inline Move opening(const std::string& scene, const Move& first) {
    return [=](Play& play) {
        play.waitForScene(scene);
        first(play);
    };
}

/// Once the step's hint shows, taps where it points.
inline Move tapTheHint(int step, const std::string& hand = "Hand.png", double scale = 1.2, Degrees turn = 0) {
    return [=](Play& play) {
        awaitTask(play, step, hand);
        play.tapAt(tipOf(play, hand, scale, turn));
    };
}

/// Once the step's hint shows, picks the tool where it points and rubs it over a thing.
inline Move rubTheHintOver(int step, const std::string& over) {
    return [=](Play& play) {
        awaitTask(play, step);
        rub(play, tipOf(play), play.centreOf(over));
    };
}

inline Moves bathMoves() {
    return {
        opening("Bathroom", rubTheHintOver(1, "Body_shop.png")),
        tapTheHint(2),
        rubTheHintOver(3, "Hair_sampoo.png"),
        tapTheHint(4),
        rubTheHintOver(5, "Face_Shop.png"),
        tapTheHint(6),
        [](Play& play) {
            awaitStep(play, 7);
            play.tapAt(nextArrowOf(play));
        },
        [](Play& play) {
            awaitTask(play, 9);
            play.down(sweepStartOf(play, bathSpace(play).P(180, 390)));
            play.frame();
            for (int zone = 0; zone < 3; ++zone) rubOver(play, wetZoneOf(play, zone), 30);
            play.up(wetZoneOf(play, 2));
            play.frame();
        },
        [](Play& play) {
            awaitTask(play, 10);
            const DesignSpace space = bathSpace(play);
            play.carry(sweepStartOf(play, space.IsTabletSize() ? space.P(700, 579) : space.P(700, 459)),
                       wetZoneOf(play, 1));
        },
    };
}

inline Moves dressUpMoves() {
    const auto carryTo = [](int step, Vec2 target) -> Move {
        return [=](Play& play) {
            awaitTask(play, step);
            play.carry(tipOf(play), dressingSpace(play).P(target));
        };
    };
    return {
        opening("DressUp", tapTheHint(1)),
        carryTo(2, {597, 579}),
        carryTo(3, {597, 385}),
        carryTo(4, {597, 100}),
        carryTo(5, {1017, 300}),
        tapTheHint(6, "Hand.png", 1.2, 45),
    };
}

/// Carries the next piece of a plate to her mouth, and waits while she chews.
inline void feed(Play& play) {
    play.carry(tipOf(play), mouthOf(play));
    play.wait(1.6);
}

inline Moves breakfastMoves() {
    Moves moves{[](Play& play) {
        play.waitForScene("Breakfast");
        awaitTask(play, 5);
    }};
    for (int piece = 0; piece < 3; ++piece) moves.emplace_back([](Play& play) { feed(play); });
    for (int piece = 0; piece < 2; ++piece) {
        moves.emplace_back([](Play& play) {
            awaitTask(play, 10);
            feed(play);
        });
    }
    moves.emplace_back([](Play& play) {
        awaitTask(play, 2);
        play.carry(tipOf(play), mouthOf(play));
    });
    moves.emplace_back([](Play& play) {
        awaitStep(play, 4);
        play.tapAt(breakfastNextOf(play));
    });
    return moves;
}

inline Moves bagMoves() {
    // The bag's hand is drawn at m, turned 20 degrees to the left.
    const auto tapAt = [](int step) { return tapTheHint(step, "Hand1.png", 1, -20); };
    Moves moves{opening("BagScene", tapAt(100)), tapAt(101)};
    for (int item = 1; item <= 6; ++item) moves.push_back(tapAt(item));
    moves.push_back(tapAt(7));
    moves.push_back(tapAt(9));
    moves.emplace_back([](Play& play) {
        awaitTask(play, 16);
        play.carry(tipOf(play, "Hand.png", 1), bagSpace(play).P(566, 405));
    });
    return moves;
}

inline Moves vanMoves() {
    return {
        [](Play& play) {
            play.waitForScene("SchoolVan");
            awaitStep(play, 1);
            play.tapAt(tipOf(play, "Hand.png", 1.2, 45));
        },
        tapTheHint(5, "Hand.png", 1.2, 45),
    };
}

inline void playBath(Play& play) {
    playAll(play, bathMoves());
}
inline void playDressUp(Play& play) {
    playAll(play, dressUpMoves());
}
inline void playBreakfast(Play& play) {
    playAll(play, breakfastMoves());
}
inline void playBag(Play& play) {
    playAll(play, bagMoves());
}
inline void playVan(Play& play) {
    playAll(play, vanMoves());
}

}  // namespace kiboo::schoolday
