#pragma once

#include "engine/Application.h"

namespace kiboo {

/// Kiboo, as the engine sees it.
class Game final : public Application {
public:
    SurfaceAttributes surfaceAttributes() const override;
    bool launch() override;
    void pause() override;
    void resume() override;
};

/// The native start entry: a host calls it once it has loaded the library, and gives the result to a `Machine`.
Application& startGame();

}  // namespace kiboo
