/*
 * Launching puts the run into a known state and hands the screen to the loading scene; after that
 * only the director's frames are stopped and restarted, on pause and resume.
 */
#include "app/Game.h"

#include "app/LoadingScreen.h"
#include "common/GameIndices.h"
#include "common/Music.h"
#include "engine/Director.h"
#include "platform/Machine.h"

namespace kiboo {

SurfaceAttributes Game::surfaceAttributes() const {
    return {.title = "Kiboo",
            .redBits = 8,
            .greenBits = 8,
            .blueBits = 8,
            .alphaBits = 8,
            .depthBits = 24,
            .stencilBits = 8,
            .multisamples = 0};
}

bool Game::launch() {
    resetGameIndices();
    // Each launch stores the music switch as on, whatever was saved before.
    services().settings.set(soundOnSetting, true);
    services().settings.flush();
    services().audio.playMusic(mainTune);
    director().frameInterval = 1.0 / 60;
    director().replaceScene(SceneTemplate::createScene<LoadingScreen>());
    return true;
}

void Game::pause() {
    director().stopFrames();
}

void Game::resume() {
    director().startFrames();
}

// A static pointer owns the game, so the reference holds until the next call, which replaces that
// game.
Application& startGame() {
    static std::unique_ptr<Game> game;
    logDebug("main", "Kiboo " KIBOO_VERSION " starts");
    game = std::make_unique<Game>();
    return *game;
}

}  // namespace kiboo
