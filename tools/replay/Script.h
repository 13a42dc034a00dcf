#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "replay/Replay.h"
#include "replay/Watch.h"

namespace kiboo {

/// What one line of a script does to the game; none for a blank line or a comment.
using Step = std::function<void(Replay&, std::ostream&)>;

/// Reads a line to its end before anything is done. A bad line is thrown as a `std::runtime_error` that says what is
/// wrong with it.
Step readLine(const std::string& line);

/// Plays a script, printing one line an event; docs/architecture.md has the language. A bad line, or a missing or
/// damaged asset, is thrown as a `std::runtime_error` that names it, and so is a fault that the watch finds, if one
/// is kept. Other problems go to `other`, or are printed to the standard error.
void playScript(Replay& replay, std::istream& script, std::ostream& out,
                const std::function<void(const Problem&)>& other = {}, Watch* watch = nullptr);

}  // namespace kiboo
