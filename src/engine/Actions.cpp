/*
 * Turns changes of a node into actions, all resting on `tween`. The starting state is read when an
 * action begins on a node, not when it is built, so the same action fits nodes in different
 * states. Each frame then sets an absolute value worked out from that start, so of two actions
 * that change the same property at once, the later in turn wins.
 */
#include "engine/Actions.h"

#include "engine/Services.h"
#include "engine/Sprite.h"

namespace kiboo {
namespace {

Action atOnce(void (*change)(Node&)) {
    // A tween of no length finishes on its first step, so the change is made once and the frame's
    // time is passed on whole.
    return tween(0, [change](Node& node) { return [change, &node](double) { change(node); }; });
}

Vec2 between(Vec2 from, Vec2 to, double progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

auto turning(Node& node, Degrees from, Degrees turn) {
    return [&node, from, turn](double progress) { node.setRotation(from + turn * progress); };
}

}  // namespace

Action show() {
    return atOnce([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return atOnce([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return atOnce([](Node& node) { node.removeFromParent(); });
}

Action moveTo(Seconds duration, Vec2 target) {
    // With a height of 0 the arc adds nothing, which leaves a straight line.
    return jumpTo(duration, target, 0);
}

Action moveBy(Seconds duration, Vec2 distance) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.position()](double progress) { node.setPosition(from + distance * progress); };
    });
}

Action jumpTo(Seconds duration, Vec2 target, double height, int jumps) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.position()](double progress) {
            // Each jump runs from 0 to 1. With two jumps, progress 0.25 gives an arc of 0.5 and
            // the full height; at progress 1 the arc is 0, so the node lands on the target.
            const double arc = std::fmod(progress * jumps, 1);
            node.setPosition(between(from, target, progress) + Vec2{0, height * 4 * arc * (1 - arc)});
        };
    });
}

Action scaleTo(Seconds duration, Scale target) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.scale()](double progress) {
            node.setScale({std::lerp(from.x, target.x, progress), std::lerp(from.y, target.y, progress)});
        };
    });
}

Action rotateTo(Seconds duration, Degrees target) {
    return tween(duration, [=](Node& node) {
        const Degrees from = std::fmod(node.rotation(), 360);
        Degrees turn = target - from;
        // Takes the shorter way round: from 350 to 10 the turn of -340 becomes 20, and the node
        // ends at 370. One correction suffices while the difference is at most 540.
        if (std::abs(turn) > 180) turn -= std::copysign(360, turn);
        return turning(node, from, turn);
    });
}

Action rotateBy(Seconds duration, Degrees turn) {
    // The turn is not reduced, so 720 makes two full rounds.
    return tween(duration, [=](Node& node) { return turning(node, node.rotation(), turn); });
}

Action fadeTo(Seconds duration, int opacity) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.opacity()](double progress) {
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, progress))));
        };
    });
}

Action animate(Seconds perFrame, const std::vector<std::string>& files) {
    std::vector<Action> steps;
    steps.reserve(files.size());
    for (const std::string& file : files) {
        // The picture is fetched while the action is built and held by it. The node has to be a
        // `Sprite`, or the cast throws when the step starts.
        steps.push_back(tween(perFrame, [picture = services().textures.picture(file)](Node& node) {
            // Set once, as its turn begins, so that a picture that the scene gives in between stays until the next.
            return [picture, &sprite = dynamic_cast<Sprite&>(node), shown = false](double) mutable {
                if (!shown) sprite.setPicture(picture);
                shown = true;
            };
        }));
    }
    return sequence(std::move(steps));
}

}  // namespace kiboo
