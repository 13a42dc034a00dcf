/*
 * Supplies the story that the frame's tests play, in three variants that differ in their table
 * row, with helpers to open it and bring it to its second task. The frame calls build, then
 * InstructionCallAfter once tasks may start, and passes touches to touchOnTask, dragMoved and
 * dragEnded. Two values steer these: step says which task is open, and dragItem which way the soap
 * is being held, 1 for the carry and 2 for the rubbing. The rows' exit raises exits, which open
 * sets back to zero.
 */
#pragma once

#include <optional>

#include "engine/Director.h"
#include "story/Drag.h"
#include "story/RubRules.h"
#include "support/Story.h"

namespace kiboo::storytest {

inline int exits = 0;

// A story of two tasks on the frame: carry the soap onto the tub, then rub it on the body until the foam is up.
class Story : public StoryScene {
public:
    static constexpr int Carry = 1;
    static constexpr int Foam = 2;
    // The code 1 is what dragMoved and dragEnded look for in dragItem. The home and drop points
    // repeat the numbers build uses for the soap and the body, so they must change together.
    static constexpr DragItem soapItem{.code = 1,
                                       .awaitedStep = Carry,
                                       .home = {200, 300},
                                       .homeZ = 2,
                                       .homeScale = 1,
                                       .liftZ = 15,
                                       .liftScale = 1.3,
                                       .dropPoint = {800, 300},
                                       .hintPoint = {230, 330}};
    explicit Story(const StoryFrame& frame) : StoryScene(frame) {}

    void build() override {
        soap = add("Tool_Shop1_1.png", {.at = P(200, 300), .scale = m, .z = 2});
        body = add("Body_shop.png", {.at = P(800, 300), .scale = m, .z = 3, .opacity = 0});
        hintHand = add("Hand.png", {.at = P(230, 330), .scale = m, .z = 20, .hidden = true});
        targetHand = add("Hand.png", {.at = P(830, 330), .scale = m, .z = 20, .hidden = true});
        // Drag and Rub are given the sprites made above, so they can be filled in only here;
        // optional lets them stay empty until then.
        drag.emplace(*this, Drag::addDropZone(*this, {3 * m, 2.5 * m}), hintHand, targetHand);
        foam.emplace(*this, rubs::bathFoam,
                     std::vector<RubZone>{{.target = body, .lead = body, .rewardPoint = P(800, 300)}}, targetHand);
    }
    void InstructionCallAfter() override {
        step = Carry;
        drag->hintAt(soapItem.hintPoint);
    }
    void touchOnTask() override {
        if (step == Carry && drag->answers(soap, soapItem)) drag->pick(soap, soapItem);
        if (step == Foam && touched(soap)) {
            lift(2, soap);
            targetHand->setVisible(true);
        }
    }
    void dragMoved(Vec2 point) override {
        if (dragItem == 1 && drag->follow(point)) {
            // The step changes in this callback and not at the moment of the drop, which is why
            // carrySoap has to wait for Foam.
            drag->drop({800, 300}, [this] {
                soap->setPosition(P(800, 300));
                soap->setVisible(true);
                step = Foam;
            });
        }
        if (dragItem == 2) {
            // Moved first, because rub is handed the soap itself and should meet it at the
            // finger's new place.
            soap->setPosition(point);
            foam->rub(*soap);
        }
    }
    void dragEnded(Vec2 /*point*/) override {
        if (dragItem == 1) drag->putBack();
        if (dragItem == 2) {
            letGo();
            soap->setPosition(P(800, 300));
            foam->stop();
            // Let go too early, the soap lies on the tub with step still at Foam, so it can be
            // lifted again for more rubbing. Once done, touches go off before the end chain
            // starts.
            if (foam->isDone()) {
                TouchEnable(false);
                runEndChain();
            }
        }
    }

    Sprite* soap = nullptr;
    Sprite* body = nullptr;
    Sprite* hintHand = nullptr;
    Sprite* targetHand = nullptr;
    std::optional<Drag> drag;
    std::optional<Rub> foam;
};

// The rows of the table that the frame's tests play, each leaving through a counter instead of a scene.
inline constexpr StoryFrame withBanner = [] {
    StoryFrame row = storyFrame<Baby_Bed>;
    row.exit = [] { ++exits; };
    return row;
}();
inline constexpr StoryFrame withoutBanner = [] {
    StoryFrame row = storyFrame<PlayArea>;
    row.exit = [] { ++exits; };
    return row;
}();
inline constexpr StoryFrame lockedToTheEnd = [] {
    StoryFrame row = storyFrame<BagScene>;
    row.exit = [] { ++exits; };
    return row;
}();

class BannerStory final : public Story {
public:
    BannerStory() : Story(withBanner) {}
};
class QuickStory final : public Story {
public:
    QuickStory() : Story(withoutBanner) {}
};
class LockedStory final : public Story {
public:
    LockedStory() : Story(lockedToTheEnd) {}
};

// Old events are dropped before the scene changes, so the next news() holds the opening alone. The
// frame begun here lets the director take up the new scene before its name is read. The cast is
// unchecked and relies on Screen being the scene now running.
template <class Screen>
Screen& open(Play& play) {
    exits = 0;
    play.news();
    SceneManager::go(SceneTemplate::create<Screen>());
    director().beginFrame();
    play.waitForScene(director().runningScene()->name(), 2);
    return static_cast<Screen&>(director().runningScene()->layer());
}

// Carries the soap onto the tub and waits for the foam task.
inline void carrySoap(Play& play, Story& story) {
    play.carry(play.centreOf("Tool_Shop1_1.png"), story.P(800, 300));
    play.waitUntil([&] { return story.step == Story::Foam; }, "the foam task", 3);
}

}  // namespace kiboo::storytest
