#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nodes/Scene.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TextureCache.h"

namespace qe::test {

// A clean director, seeded random sources and frame helpers at 60 frames per second.
class EngineTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60;

    void SetUp() override {
        Director::getInstance().reset();
        seedRandomSources(1);
        setLogSink([this](LogLevel, const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        Director::getInstance().reset();
        TextureCache::getInstance().removeAllTextures();
        resetLogSink();
        resetRandomSources();
    }

    Director& director() { return Director::getInstance(); }
    EventDispatcher& dispatcher() { return director().getEventDispatcher(); }

    // Runs `scene` and lets it enter (one frame).
    template <class S>
    S* run(S* scene) {
        director().runWithScene(scene);
        frames(1);
        return scene;
    }
    Scene* runEmptyScene() { return run(Scene::create()); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            beforeFrame();
            director().mainLoop(kDt);
        }
    }
    // Runs before each frame (a game fixture advances the simulated ad kit here).
    virtual void beforeFrame() {}
    void advance(float seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

    // Input, one frame per event, as the headless driver does.
    void down(float x, float y) {
        dispatcher().touchBegan({x, y});
        frames(1);
    }
    void move(float x, float y) {
        dispatcher().touchMoved({x, y});
        frames(1);
    }
    void up(float x, float y) {
        dispatcher().touchEnded({x, y});
        frames(1);
    }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }
    void back() {
        dispatcher().keyPressed(KeyCode::Back);
        dispatcher().keyReleased(KeyCode::Back);
        frames(1);
    }

    std::vector<std::string> logLines;
};

}  // namespace qe::test
