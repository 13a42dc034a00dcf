#pragma once

#include "engine/Arrival.h"
#include "engine/Scene.h"

namespace kiboo {

/// Runs one scene at a time, a frame at a time. One exists at a time, and `director()` finds it.
class Director {
public:
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    /// The first scene starts at once. Later ones are swapped in at the start of the next frame, by a cut or through
    /// black; of two requests the later wins, and the earlier one's arrival is cancelled. From the request until the
    /// new scene starts there is no input.
    void replaceScene(std::unique_ptr<Scene> scene, Seconds fade = 0, Arrival arrival = {});
    /// The scene in view.
    Scene* runningScene() const { return running.get(); }
    bool isChangingScene() const { return requested || fadeLeft > 0; }

    /// Makes the swap that was asked for, and delivers the input that has gathered.
    void beginFrame();
    void deliverInput();
    void advance(Seconds time);
    const DrawList& drawing();

    void stopFrames() { stopped = true; }
    void startFrames() { stopped = false; }
    bool isStopped() const { return stopped; }

    InputQueue input;
    Seconds frameInterval = 1.0 / 60;

private:
    void swapScenes();
    void bringIn(std::unique_ptr<Scene> scene);
    void startClock();

    std::unique_ptr<Scene> running;
    std::unique_ptr<Scene> requested;
    Arrival requestedArrival;
    std::unique_ptr<Scene> fadingIn;  ///< waits for the window to be black
    Seconds requestedFade = 0;
    Seconds fadeLength = 0;
    Seconds fadeLeft = 0;
    DrawList list;
    bool stopped = false;
};

Director& director();

}  // namespace kiboo
