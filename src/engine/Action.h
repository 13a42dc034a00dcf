#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace kiboo {

class Node;

/// One run of an action on one node.
struct Run {
    /// Spends up to the given time. Returns what is left of it once finished, and nothing while it goes on.
    using Stepper = std::function<std::optional<Seconds>(Seconds)>;

    Node* node = nullptr;
    Stepper step;
    uint64_t order = 0;  ///< runs take their turns in the order in which they were started
    bool isTimer = false;
    bool stopped = false;
};

/// Something that a node can do over time. It is a value: it may be kept, and run on many nodes. Any function without
/// arguments is an action that takes no time. Actions.h has the others.
class Action {
public:
    using Starter = std::function<Run::Stepper(const Run&)>;

    explicit Action(Starter starter) : starter(std::move(starter)) {}
    template <std::invocable Callback>
    Action(Callback callback) : Action(calling(std::move(callback))) {}  // NOLINT(google-explicit-constructor)

    Run::Stepper start(const Run& run) const { return starter(run); }

private:
    static Action calling(std::function<void()> callback);

    Starter starter;
};

/// One after the other; time left over from a step goes into the next.
Action sequence(std::vector<Action> steps);
template <class... Steps>
Action sequence(Steps... steps) {
    return sequence(std::vector<Action>{Action(std::move(steps))...});
}

/// Side by side, until the longest ends.
Action together(std::vector<Action> actions);
template <class... Actions>
Action together(Actions... actions) {
    return together(std::vector<Action>{Action(std::move(actions))...});
}

Action repeat(uint64_t times, Action action);
template <class... Steps>
Action forever(Steps... steps) {
    return repeat(UINT64_MAX, sequence(std::move(steps)...));
}

/// Moves a node from where it is when the action begins: `begin` returns what sets its state for a progress of 0 to 1.
Action tween(Seconds duration, std::function<std::function<void(double)>(Node&)> begin);

Action wait(Seconds duration);

}  // namespace kiboo
