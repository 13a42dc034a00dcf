#pragma once

#include <deque>
#include <functional>
#include <future>
#include <optional>

#include "engine/Devices.h"
#include "platform/Workers.h"

namespace kiboo {

/// Slow work for the player's files, one errand at a time on a thread of its own. The end of each is told on the game's
/// thread, and the next begins only after that: each finds the files as the one before left them, and the host has
/// been told of them.
class Errands final : public Background {
public:
    Errands() = default;
    /// Every errand given is carried out, though no more ends are told.
    ~Errands() override;
    Errands(const Errands&) = delete;
    Errands& operator=(const Errands&) = delete;

    void add(std::function<bool()> job, std::function<void(bool)> done) override;

    /// Whether an errand is at work, or has ended and not yet been told.
    bool isUnderWay() const { return current.has_value(); }
    /// How many have begun so far.
    size_t begun() const { return begunCount; }
    /// Tells the end of the errand under way, if it has ended, and begins the next. It never waits.
    void tellEnded();
    /// Waits for the errand under way to end, tells it and begins the next.
    void finishOne();
    /// Returns when the errand under way has done its work, without telling it.
    void waitForWork() const;

private:
    struct Errand {
        std::function<bool()> job;
        std::function<void(bool)> done;
    };
    struct UnderWay {
        std::future<bool> result;
        std::function<void(bool)> done;
    };

    void beginNext();
    void tell();

    std::deque<Errand> waiting;
    std::optional<UnderWay> current;
    size_t begunCount = 0;
    Workers worker{1};
};

}  // namespace kiboo
