#pragma once

#include <SDL.h>

#include "engine/Input.h"

namespace kiboo {

/// Passes on an event of a finger, the mouse or the back key; one that SDL made up from another is left out.
void translateInput(const SDL_Event& event, Size window, InputQueue& input);

}  // namespace kiboo
