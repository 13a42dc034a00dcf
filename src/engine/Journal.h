#pragma once

#include <functional>
#include <string>

namespace kiboo {

/// Tells a replay what the player would notice: ("scene", "MainMenu"), ("sound", "next.mp3"), ("music", "pause").
using Journal = std::function<void(const std::string& kind, const std::string& what)>;

}  // namespace kiboo
