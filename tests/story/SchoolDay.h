#pragma once

// Plays chapters two and three as a child does: by touching what she sees, and waiting for the hint to come back.

#include <functional>

#include "engine/Director.h"
#include "story/StoryScene.h"
#include "support/Play.h"

namespace kiboo::schoolday {

/// The story scene on screen.
inline StoryScene& running() {
    return static_cast<StoryScene&>(director().runningScene()->layer());
}

inline void awaitStep(Play& play, int step, Seconds limit = 12) {
    play.waitUntil([&] { return !director().isChangingScene() && running().step == step; },
                   "step " + std::to_string(step), limit);
}

/// Waits for the step, and for its hint to show.
inline void awaitTask(Play& play, int step, const std::string& hint = "Hand.png", Seconds limit = 12) {
    play.waitUntil([&] { return !director().isChangingScene() && running().step == step && play.sees(hint); },
                   "the hint of step " + std::to_string(step), limit);
}

/// The back button, the same on every window.
inline Vec2 backOf(const Play& play) {
    return play.space().raw(45, 595);
}

/// With the finger already down, rubs to and fro over a point, one move event a frame.
inline void rubOver(Play& play, Vec2 point, int events) {
    for (int event = 0; event < events; ++event) {
        play.move(point + Vec2{play.fingerAt().x > point.x ? -6 : 6, 0});
        play.frame();
    }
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

/// One thing the child does, once the scene awaits it.
using Move = std::function<void(Play&)>;
using Moves = std::vector<Move>;

inline void playAll(Play& play, const Moves& moves) {
    for (const Move& move : moves) move(play);
}

inline Moves bathMoves() {
    return {
        [](Play& play) {
            play.waitForScene("Bathroom");
            awaitTask(play, 1);
            rub(play, play.centreOf("Tool_Shop1_1.png"), play.centreOf("Body_shop.png"));
        },
        [](Play& play) {
            awaitTask(play, 2);
            play.tapAt(showerOf(play));
        },
        [](Play& play) {
            awaitTask(play, 3);
            rub(play, play.centreOf("Tool_Sampoo3.png"), play.centreOf("Hair_sampoo.png"));
        },
        [](Play& play) {
            awaitTask(play, 4);
            play.tapAt(showerOf(play));
        },
        [](Play& play) {
            awaitTask(play, 5);
            rub(play, play.centreOf("Tool_Sampoo4.png"), play.centreOf("Face_Shop.png"));
        },
        [](Play& play) {
            awaitTask(play, 6);
            play.tapAt(showerOf(play));
        },
        [](Play& play) {
            awaitStep(play, 7);
            play.tapAt(nextArrowOf(play));
        },
        [](Play& play) {
            awaitTask(play, 9);
            play.down(play.centreOf("Bath_Towal1.png"));
            play.frame();
            for (int zone = 0; zone < 3; ++zone) rubOver(play, wetZoneOf(play, zone), 30);
            play.up(wetZoneOf(play, 2));
            play.frame();
        },
        [](Play& play) {
            awaitTask(play, 10);
            play.carry(play.centreOf("Towal_baby.png"), wetZoneOf(play, 1));
        },
    };
}

inline Moves dressUpMoves() {
    const auto carryTo = [](int step, std::string item, Vec2 target) -> Move {
        return [=](Play& play) {
            awaitTask(play, step);
            play.carry(play.centreOf(item), dressingSpace(play).P(target.x, target.y));
        };
    };
    return {
        [](Play& play) {
            play.waitForScene("DressUp");
            awaitTask(play, 1);
            play.tapOn("Baby_dreeup_cubord1.png");
        },
        carryTo(2, "Hair_tool.png", {597, 579}),
        carryTo(3, "Dressup.png", {597, 385}),
        carryTo(4, "Shose.png", {597, 100}),
        carryTo(5, "Cmplt_Bag_Empty.png", {1017, 300}),
        [](Play& play) {
            awaitTask(play, 6);
            play.tapAt(dressingSpace(play).P(406, 559));
        },
    };
}

/// Carries the next piece of a plate to her mouth, and waits while she chews.
inline void feed(Play& play, const std::string& plate) {
    play.carry(play.centreOf(plate), mouthOf(play));
    play.wait(1.6);
}

inline Moves breakfastMoves() {
    Moves moves{[](Play& play) {
        play.waitForScene("Breakfast");
        awaitTask(play, 5);
    }};
    for (int piece = 0; piece < 3; ++piece) moves.emplace_back([](Play& play) { feed(play, "Dish2.png"); });
    for (int piece = 0; piece < 2; ++piece) {
        moves.emplace_back([](Play& play) {
            awaitTask(play, 10);
            feed(play, "Dish.png");
        });
    }
    moves.emplace_back([](Play& play) {
        awaitTask(play, 2);
        play.carry(play.centreOf("Milk1.png"), mouthOf(play));
    });
    moves.emplace_back([](Play& play) {
        awaitStep(play, 4);
        play.tapAt(breakfastNextOf(play));
    });
    return moves;
}

inline constexpr std::array<const char*, 6> packedItems{"Bag_Book1.png",     "Bag_Book2.png",     "Bag_Book3.png",
                                                        "Bag_Pencile_1.png", "Bag_Pencile_2.png", "Bag_Pencile_3.png"};

inline Moves bagMoves() {
    const auto tapAt = [](int step, Vec2 target) -> Move {
        return [=](Play& play) {
            awaitTask(play, step, "Hand1.png");
            play.tapAt(bagSpace(play).P(target.x, target.y));
        };
    };
    Moves moves{[](Play& play) {
                    play.waitForScene("BagScene");
                    awaitTask(play, 100, "Hand1.png");
                    play.tapOn("Cmplt_Bag_1.png");
                },
                tapAt(101, {486, 395})};
    for (int item = 1; item <= 6; ++item) {
        moves.emplace_back([item](Play& play) {
            awaitTask(play, item, "Hand1.png");
            play.tapOn(packedItems.at(item - 1));
        });
    }
    moves.push_back(tapAt(7, {406, 507}));
    moves.emplace_back([](Play& play) {
        awaitTask(play, 9, "Hand1.png");
        play.tapOn("Cmplt_Bag_2.png");
    });
    moves.emplace_back([](Play& play) {
        awaitTask(play, 16);
        play.carry(play.centreOf("Cmplt_Bag_Full.png"), bagSpace(play).P(566, 405));
    });
    return moves;
}

inline Moves vanMoves() {
    return {
        [](Play& play) {
            play.waitForScene("SchoolVan");
            awaitStep(play, 1);
            play.tapOn("baby_beg_body.png");
        },
        [](Play& play) {
            awaitTask(play, 5);
            play.tapAt(vanSpace(play).P(452, 413));
        },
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
