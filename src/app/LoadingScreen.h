#pragma once

#include "common/SceneTemplate.h"

namespace kiboo {

/// The game's name pulses for a moment, and then the title screen opens.
class LoadingScreen final : public SceneTemplate {
    void setUp() override;
    static void CallMainMenu() { SceneManager::OnMainMenu(); }
};

}  // namespace kiboo
