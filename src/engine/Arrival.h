#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace kiboo {

/// What a scene's set-up does beyond its own nodes: the host's calls, the sounds and music, the stored settings. From
/// the first request of a frame to the frame's end, what the world outside notices is held in order; then it happens,
/// but for what the set-up of a scene replaced by a later request did, which is dropped, while what that set-up
/// changed at once is taken back. At any other time it all happens at once, as usual.
class Arrival {
public:
    Arrival() = default;

    /// Runs `build`, gathering what it does outside into this arrival.
    template <class Build>
    auto gather(Build&& build) {
        const Gathering scope(*this);
        return std::forward<Build>(build)();
    }

    /// The part of a change that the world outside notices: at once, or in its turn when the frame ends.
    static void whenArrived(std::function<void()> effect);
    /// How to take back the part of a change that was made at once, should the scene being built never be shown.
    static void ifCancelled(std::function<void()> undo);
    /// The frame's requests are settled: what is held happens now, in order.
    static void release();
    /// What is held is forgotten, as the game ends.
    static void forget();

    /// The scene will never be shown: what its set-up changed is as it was before, and the world outside hears none
    /// of it.
    void cancel();

private:
    class Gathering {
    public:
        explicit Gathering(Arrival& arrival);
        ~Gathering();
        Gathering(const Gathering&) = delete;
        Gathering& operator=(const Gathering&) = delete;

    private:
        Arrival* outer;
    };

    std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
    std::vector<std::function<void()>> undos;
};

}  // namespace kiboo
