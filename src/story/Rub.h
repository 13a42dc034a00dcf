#pragma once

#include <vector>

#include "common/LoopSound.h"
#include "story/StoryScene.h"

namespace kiboo {

/// How a rub steps its overlays' opacity, one move event at a time: up to foam, or down to dry.
struct RubRule {
    int stepBy;            ///< a move event's change of opacity: up for foam, down for wiping
    int capAt;             ///< an overlay that has come this far is set to its end at once, before any stepping
    int rewardAt;          ///< the event whose step comes this far gives the reward, once
    bool capEndsEvent;     ///< the capping event steps no follower, tries no later zone and leaves the sound alone
    bool soundsWhileHeld;  ///< the loop plays from the first move on, also off the target, until the tool is let go
    const char* loop;
    bool praises;  ///< a spoken praise follows the reward's star

    bool fills() const { return stepBy > 0; }
    int end() const { return fills() ? 255 : 0; }
    bool hasCome(int opacity, int mark) const { return fills() ? opacity >= mark : opacity <= mark; }
};

/// A part of the baby that a rub works on. Its lead overlay alone decides; its followers are stepped after it.
struct RubZone {
    Node* target;  ///< whose box the tool must meet; a fill rub's is its overlay, transparent as it starts
    Node* lead;
    std::vector<Node*> followers{};
    Vec2 rewardPoint{};  ///< of the window, where the star bursts
    bool done = false;   ///< set once, when the reward comes or the lead is capped
};

/// The child rubs a tool over the baby until foam has built up or the water is wiped off. The scene picks the tool,
/// calls `rub` on each move of the finger and `stop` when it lifts, and goes on once `isDone`.
class Rub {
public:
    /// `targetHint` is hidden when a lead is capped.
    Rub(StoryScene& scene, const RubRule& rule, std::vector<RubZone> zones, Node* targetHint = nullptr);

    /// One move event of the tool whose box is `probe`'s (the tool, or a hit box that follows it). The zones are tried
    /// in order. Returns whether `probe` met any.
    bool rub(const Node& probe);
    /// The tool is let go: its sound ends.
    void stop() { sound.stop(); }
    bool isDone() const;

    RubZone& zone(size_t index) { return zones.at(index); }

private:
    /// Returns whether the event ends here.
    bool rubZone(RubZone& zone);
    void stepFollower(Node* follower) const;

    StoryScene& scene;
    RubRule rule;
    std::vector<RubZone> zones;
    Node* targetHint;
    LoopSound sound;
};

}  // namespace kiboo
