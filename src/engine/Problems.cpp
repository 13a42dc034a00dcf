/*
 * Passes each problem to the listener, or to standard error while there is none, one at a time
 * under a lock.
 */
#include "engine/Problems.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace kiboo {
namespace {

std::mutex mutex;
std::function<void(const Problem&)> currentListener;
std::set<std::string> assetsNamed;

void report(const Problem& problem) {
    const std::scoped_lock lock(mutex);
    if (currentListener) {
        // Called with the lock held, so a listener must not report a problem or replace the
        // listener itself: the mutex is not recursive.
        currentListener(problem);
    } else if (!problem.isAsset || assetsNamed.insert(problem.line).second) {
        std::fprintf(stderr, "kiboo: %s\n", problem.line.c_str());
    }
}

}  // namespace

void reportProblem(const std::string& line) {
    report({line});
}

void reportBadAsset(const std::string& file, const std::string& why) {
    report({"cannot load \"" + file + "\": " + why, true});
}

void listenForProblems(std::function<void(const Problem&)> listener) {
    const std::scoped_lock lock(mutex);
    currentListener = std::move(listener);
}

}  // namespace kiboo
