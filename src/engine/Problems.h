#pragma once

#include <functional>
#include <string>

namespace kiboo {

/// Something that went wrong and that the game carries on through.
struct Problem {
    std::string line;
    bool isAsset = false;  ///< one of the game's own files is missing or damaged
};

/// These two may be called from any thread.
void reportProblem(const std::string& line);
void reportBadAsset(const std::string& file, const std::string& why);

/// Sends problems to `listener`. Without one each goes to standard error, and a bad asset only once.
void listenForProblems(std::function<void(const Problem&)> listener);

}  // namespace kiboo
