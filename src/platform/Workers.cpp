#include "platform/Workers.h"

#include <SDL.h>

namespace kiboo {

Workers::Workers(unsigned count) : threads(count) {
    // SDL works out what the processor can do the first time that it is asked, without a lock: asked from two threads
    // at once, it can keep a list that lacks SSE2, and then its audio converters refuse every sound for the rest of
    // the run. Asked here first, before any thread of ours starts, it is settled once.
    SDL_SIMDGetAlignment();
    for (std::jthread& thread : threads) thread = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

void Workers::add(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_all();
}

void Workers::addUrgent(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_front(std::move(job));
    changed.notify_all();
}

void Workers::waitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty() && busy == 0; });
}

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        ++busy;
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        --busy;
        changed.notify_all();
    }
    lock.unlock();
    // SDL keeps an error message for each thread that it never started itself until it is told.
    SDL_TLSCleanup();
}

}  // namespace kiboo
