#pragma once

// A game of one screen that counts what reaches it, for the tests of how the director and the machine run scenes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Problems.h"

namespace kiboo {

/// What the counters have heard, in order.
inline std::vector<std::string> heard;

// A screen that counts what reaches it, and leaves for another on every tap.
class Counter : public Layer {
public:
    explicit Counter(std::string name) : name(std::move(name)) {
        schedule(0.25, [this] { heard.push_back(this->name + " tick"); });
    }

    void onTouchBegan(const Touch& /*touch*/) override {
        heard.push_back(name + " tap");
        holdGesture();
        director().replaceScene(std::make_unique<Scene>(std::make_unique<Counter>(name + "+")), fade);
    }
    void onGestureEnded(const Touch& /*touch*/) override { heard.push_back(name + " lift"); }

    std::string name;
    Seconds fade = 0;
};

class Stage final : public Application {
public:
    SurfaceAttributes surfaceAttributes() const override { return {}; }
    bool launch() override {
        director().replaceScene(std::make_unique<Scene>(std::make_unique<Counter>("first")));
        return true;
    }
    void pause() override { director().stopFrames(); }
    void resume() override { director().startFrames(); }
};

/// Hears nothing at first, and takes every problem.
struct Counted : testing::Test {
    Counted() {
        heard.clear();
        listenForProblems([](const Problem&) {});
    }
    ~Counted() override { listenForProblems(nullptr); }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director().beginFrame();
            director().advance(1.0 / 60);
        }
    }
    static Counter& running() { return static_cast<Counter&>(director().runningScene()->layer()); }

    Stage stage;
};

}  // namespace kiboo
