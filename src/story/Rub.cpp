/*
 * Turns moves of a tool into opacity steps on overlays, until every zone has its `done` flag.
 * `rub` tries the zones the probe meets, `rubZone` steps or caps a lead and then its followers,
 * and `isDone` reads the flags. One loop sound serves all zones.
 */
#include "story/Rub.h"

namespace kiboo {

Rub::Rub(StoryScene& scene, const RubRule& rule, std::vector<RubZone> zones, Node* targetHint)
    : scene(scene), rule(rule), zones(std::move(zones)), targetHint(targetHint) {}

bool Rub::rub(const Node& probe) {
    if (rule.soundsWhileHeld) sound.start(rule.loop);
    bool met = false;
    for (RubZone& zone : zones) {
        if (!probe.meets(*zone.target)) continue;
        met = true;
        if (rubZone(zone)) return true;
    }
    if (!met && !rule.soundsWhileHeld) sound.stop();
    return met;
}

bool Rub::rubZone(RubZone& zone) {
    const int before = zone.lead->opacity();
    if (rule.hasCome(before, rule.capAt)) {
        zone.lead->setOpacity(rule.end());
        if (targetHint) targetHint->setVisible(false);
        zone.done = true;
        if (rule.capEndsEvent) return true;
    } else {
        zone.lead->setOpacity(before + rule.stepBy);
        // True just for the event that crosses the mark, so the reward comes once: with
        // `brushing`, the 35th move from 0 takes the lead from 238 to 245, past 240, and the 36th
        // caps it at 255.
        if (!rule.hasCome(before, rule.rewardAt) && rule.hasCome(zone.lead->opacity(), rule.rewardAt)) {
            zone.done = true;
            const Action star = scene.sparkle(zone.rewardPoint);
            scene.run(wait(0), rule.praises ? sequence(star, scene.praise()) : star);
        }
    }
    for (Node* follower : zone.followers) stepFollower(follower);
    sound.start(rule.loop);
    return false;
}

void Rub::stepFollower(Node* follower) const {
    const int opacity = follower->opacity();
    follower->setOpacity(rule.hasCome(opacity, rule.capAt) ? rule.end() : opacity + rule.stepBy);
}

bool Rub::isDone() const {
    return std::ranges::all_of(zones, &RubZone::done);
}

}  // namespace kiboo
