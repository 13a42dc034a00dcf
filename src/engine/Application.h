#pragma once

#include <string>

namespace kiboo {

struct SurfaceAttributes {
    std::string title;
    int redBits, greenBits, blueBits, alphaBits;
    int depthBits, stencilBits;
    int multisamples;
};

/// The hooks through which the engine calls a game.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the drawing surface exists.
    virtual SurfaceAttributes surfaceAttributes() const = 0;
    virtual bool launch() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

}  // namespace kiboo
