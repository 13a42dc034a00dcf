/*
 * Runs queued jobs one by one on the worker: the front one becomes a task whose future stands in
 * current, and its result must be passed to done before the next is taken from the queue.
 */
#include "platform/Errands.h"

#include <chrono>

namespace kiboo {

Errands::~Errands() {
    waitForWork();
    for (Errand& errand : waiting) worker.add([job = std::move(errand.job)] { job(); });
    worker.waitUntilIdle();
}

void Errands::add(std::function<bool()> job, std::function<void(bool)> done) {
    waiting.push_back({std::move(job), std::move(done)});
    if (!current) beginNext();
}

void Errands::beginNext() {
    if (current || waiting.empty()) return;
    Errand next = std::move(waiting.front());
    waiting.pop_front();
    auto task = std::make_shared<std::packaged_task<bool()>>(std::move(next.job));
    current = UnderWay{task->get_future(), std::move(next.done)};
    ++begunCount;
    worker.add([task] { (*task)(); });
}

void Errands::tellEnded() {
    if (current && current->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) tell();
}

void Errands::finishOne() {
    if (current) tell();
}

void Errands::waitForWork() const {
    if (current) current->result.wait();
}

void Errands::tell() {
    // Current is emptied before done runs, so that done may itself call add, which begins the next
    // errand; the beginNext below then finds current set and returns.
    UnderWay ended = std::move(*current);
    current.reset();
    ended.done(ended.result.get());
    beginNext();
}

}  // namespace kiboo
