#pragma once

#include <iosfwd>

#include "replay/Replay.h"

namespace kiboo {

/// Plays a script, printing one line an event; docs/architecture.md has the language. A bad line, or a missing or
/// damaged asset, is thrown as a `std::runtime_error` that names it.
void playScript(Replay& replay, std::istream& script, std::ostream& out);

}  // namespace kiboo
