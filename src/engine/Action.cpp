/*
 * Builds the combinators from which longer actions are made. Starting an action yields a stepper
 * with its own progress, so one action can serve several runs. Each frame hands the stepper some
 * time; it returns the unused rest when it finishes, or nothing while it goes on. Steppers of the
 * combinators refer to their `Run`, which has to outlive them, and look at `stopped` because a
 * step may end the run it belongs to.
 */
#include "engine/Action.h"

#include <memory>

namespace kiboo {
namespace {

using Left = std::optional<Seconds>;

// Sixty sixtieths make a second, whatever the rounding.
constexpr Seconds tolerance = 1e-6;

}  // namespace

Action Action::calling(std::function<void()> callback) {
    return Action([callback = std::move(callback)](const Run&) -> Run::Stepper {
        return [callback](Seconds time) -> Left {
            callback();
            // Uses no time, so in a sequence the next step begins within the same frame.
            return time;
        };
    });
}

Action sequence(std::vector<Action> steps) {
    if (steps.size() == 1) return std::move(steps.front());
    return Action([steps = std::make_shared<const std::vector<Action>>(std::move(steps))](const Run& run) {
        return [steps, &run, next = size_t{0}, current = Run::Stepper{}](Seconds time) mutable -> Left {
            while (!run.stopped) {
                if (!current && next == steps->size()) return time;
                // A step is started only when its turn comes, so it begins from the state the
                // earlier ones left.
                if (!current) current = (*steps)[next++].start(run);
                const Left left = current(time);
                if (!left) break;
                // After waits of 0.5 and 0.3, a frame of 0.6 leaves 0.1 from the first, which the
                // second spends at once.
                time = *left;
                current = nullptr;
            }
            return std::nullopt;
        };
    });
}

Action together(std::vector<Action> actions) {
    return Action([actions = std::move(actions)](const Run& run) {
        std::vector<Run::Stepper> going;
        going.reserve(actions.size());
        for (const Action& action : actions) going.push_back(action.start(run));
        return [&run, going](Seconds time) mutable -> Left {
            Seconds leftByAll = time;
            for (Run::Stepper& step : going) {
                if (const Left left = run.stopped ? std::nullopt : step(time)) {
                    // The longest action leaves the least: with 0.5 and 0.8 in a frame of 1.0, the
                    // rests are 0.5 and 0.2, and 0.2 is passed on.
                    leftByAll = std::min(leftByAll, *left);
                    step = nullptr;
                }
            }
            std::erase(going, nullptr);
            return going.empty() ? Left(leftByAll) : std::nullopt;
        };
    });
}

Action repeat(uint64_t times, Action action) {
    return Action([times, action = std::move(action)](const Run& run) {
        return [action, &run, passesLeft = times, pass = Run::Stepper{}](Seconds time) mutable -> Left {
            while (passesLeft > 0 && !run.stopped) {
                const bool fresh = !pass;
                if (fresh) pass = action.start(run);
                const Left left = pass(time);
                if (!left) break;
                pass = nullptr;
                // A pass that takes no time would never let the frame end.
                if (--passesLeft > 0 && fresh && *left >= time) break;
                time = *left;
            }
            return passesLeft == 0 ? Left(time) : std::nullopt;
        };
    });
}

Action tween(Seconds duration, std::function<std::function<void(double)>(Node&)> begin) {
    return Action([duration, begin = std::move(begin)](const Run& run) {
        return [duration, apply = begin(*run.node), elapsed = 0.0](Seconds time) mutable -> Left {
            elapsed += time;
            // Summed frames may fall just short of the duration; without the tolerance the tween
            // would need one more frame.
            const bool finished = elapsed >= duration - tolerance;
            // The last call gets exactly 1, and a duration of 0 never reaches the division.
            apply(finished ? 1 : elapsed / duration);
            return finished ? Left(std::max(elapsed - duration, 0.0)) : std::nullopt;
        };
    });
}

Action wait(Seconds duration) {
    return tween(duration, [](Node&) { return [](double) {}; });
}

}  // namespace kiboo
