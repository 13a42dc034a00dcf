#include "engine/Arrival.h"

#include <utility>

namespace kiboo {
namespace {

struct Held {
    std::shared_ptr<const bool> cancelled;  ///< null for what no set-up did
    std::function<void()> effect;
};

Arrival* gathering = nullptr;
std::vector<Held> held;

}  // namespace

Arrival::Gathering::Gathering(Arrival& arrival) : outer(std::exchange(gathering, &arrival)) {}

Arrival::Gathering::~Gathering() {
    gathering = outer;
}

void Arrival::whenArrived(std::function<void()> effect) {
    if (gathering) {
        held.push_back({gathering->cancelled, std::move(effect)});
    } else if (!held.empty()) {
        held.push_back({nullptr, std::move(effect)});  // after what is held, as it came after it
    } else {
        effect();
    }
}

void Arrival::ifCancelled(std::function<void()> undo) {
    if (gathering) gathering->undos.push_back(std::move(undo));
}

void Arrival::release() {
    while (!held.empty()) {
        const auto taken = std::exchange(held, {});
        for (const Held& each : taken) {
            if (!each.cancelled || !*each.cancelled) each.effect();
        }
    }
}

void Arrival::forget() {
    held.clear();
}

void Arrival::cancel() {
    *cancelled = true;
    // The latest change is taken back first, so that each key and flag ends as it was before the first.
    while (!undos.empty()) {
        const auto undo = std::move(undos.back());
        undos.pop_back();
        undo();
    }
}

}  // namespace kiboo
