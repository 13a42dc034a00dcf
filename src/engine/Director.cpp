/*
 * Takes a scene from request to view. beginFrame makes the swap and delivers input, advance moves
 * either the scene or the fade, and drawing lays the fade's black over the scene. A single
 * countdown, fadeLeft, drives the fade: the old scene stays for the first half and the new one is
 * brought in at the middle.
 */
#include "engine/Director.h"

#include "engine/Services.h"

namespace kiboo {
namespace {

Director* current = nullptr;

}  // namespace

Director& director() {
    return *current;
}

Director::Director() : list(services().graphics.windowSize()) {
    current = this;
}

Director::~Director() {
    Arrival::forget();
    current = nullptr;
}

void Director::replaceScene(std::unique_ptr<Scene> scene, Seconds fade, Arrival arrival) {
    // Must come before the assignment below, which overwrites the arrival that holds the earlier
    // request's undo steps.
    if (requested) requestedArrival.cancel();
    requested = std::move(scene);
    requestedArrival = std::move(arrival);
    requestedFade = running ? fade : 0;
    if (!running) swapScenes();
}

void Director::swapScenes() {
    Arrival::release();
    services().audio.stopAllLoops();
    fadeLength = fadeLeft = requestedFade;
    fadingIn = std::move(requested);
    if (fadeLength > 0) return;
    bringIn(std::move(fadingIn));
    startClock();
}

void Director::bringIn(std::unique_ptr<Scene> scene) {
    running = std::move(scene);
    services().textures.keepWithinBudget();
}

void Director::startClock() {
    // Set to exactly zero, as advance compares with zero and the countdown may end slightly off
    // it.
    fadeLeft = 0;
    services().journal("scene", running->name());
}

void Director::beginFrame() {
    if (requested && !stopped) swapScenes();
    deliverInput();
}

void Director::deliverInput() {
    for (const InputQueue::Event& event : input.take()) {
        // Tested for each event, since handling one may request a scene or stop the frames; the
        // rest of the batch is then dropped.
        if (running && !stopped && !isChangingScene()) running->layer().receive(event);
    }
}

void Director::advance(Seconds time) {
    constexpr Seconds tolerance = 1e-6;
    if (stopped || !running) return;
    if (fadeLeft == 0) {
        running->advance(time);
        // The frame's last request is the one that will be shown: the world outside hears of it now.
        Arrival::release();
        return;
    }
    fadeLeft -= time;
    // Comes before startClock, which needs the new scene in `running` even when one long step
    // passes both the middle and the end.
    if (fadingIn && fadeLeft <= fadeLength / 2) bringIn(std::move(fadingIn));
    if (fadeLeft <= tolerance) startClock();
}

const DrawList& Director::drawing() {
    list.clear();
    if (running) running->render(list);
    // For a fade of 1 second, 0.75 left gives opacity 127, 0.5 gives 255 and 0.25 gives 127 again.
    if (fadeLeft > 0) list.wash(black, static_cast<uint8_t>(255 * (1 - std::abs(2 * fadeLeft / fadeLength - 1))));
    return list;
}

}  // namespace kiboo
