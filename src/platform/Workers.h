#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kiboo {

/// Threads that take slow work off the game's thread. A single one does its jobs in order.
class Workers {
public:
    explicit Workers(unsigned count);

    void add(std::function<void()> job);
    /// Puts the job before all that wait.
    void addUrgent(std::function<void()> job);
    void waitUntilIdle();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> jobs;
    int busy = 0;
    std::vector<std::jthread> threads;
};

}  // namespace kiboo
