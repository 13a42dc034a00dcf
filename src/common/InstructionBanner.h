#pragma once

#include "common/SceneTemplate.h"

namespace kiboo {

/// Covers the scene with a line of text for 4.4 s. Input is locked for the first 3.5 s; then `onReady` runs.
void showInstructionBanner(SceneTemplate& scene, const std::string& words, Action onReady);

}  // namespace kiboo
