#pragma once

#include <functional>
#include <iosfwd>

#include "replay/Replay.h"
#include "replay/Watch.h"

namespace kiboo {

/// Plays a script, printing one line an event; docs/architecture.md has the language. A bad line, or a missing or
/// damaged asset, is thrown as a `std::runtime_error` that names it, and so is a fault that the watch finds, if one
/// is kept. Other problems go to `other`, or are printed to the standard error.
void playScript(Replay& replay, std::istream& script, std::ostream& out,
                const std::function<void(const Problem&)>& other = {}, Watch* watch = nullptr);

}  // namespace kiboo
