#pragma once

// What the game screens' benchmarks share: a fresh store and the shipped assets for the
// length of one benchmark, and a built scene let go off the clock.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <random>

#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontCache.h"
#include "engine/runtime/Director.h"
#include "games/wheel/LetterWheel.h"
#include "kit/globals.h"

namespace qm::bench {

class GameSetup {
  public:
    GameSetup() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("qm-bench-" + std::to_string(rd()));
        qe::UserDefault::getInstance().open((dir_ / "progress.sqlite").string());
        qe::FileUtils::getInstance().setAssetRoot(QM_SOURCE_ASSETS);
        qe::FontCache::getInstance().setAlias("calibrib.ttf", "fonts/Carlito-Bold.ttf");
        qe::Director::getInstance().reset();
        resetGlobals();
        Scale_XY = 0.76f;
    }
    ~GameSetup() {
        qe::Director::getInstance().reset();
        qe::UserDefault::getInstance().close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        resetGlobals();
    }
    GameSetup(const GameSetup&) = delete;
    GameSetup& operator=(const GameSetup&) = delete;

  private:
    std::filesystem::path dir_;
};

// Lets a built scene go, off the clock: the autorelease pool frees it at the frame's end.
inline void discard(benchmark::State& state, qe::Scene* scene) {
    state.PauseTiming();
    benchmark::DoNotOptimize(scene);
    qe::Director::getInstance().mainLoop(0);
    state.ResumeTiming();
}

// A swipe on the level `scene` shows: the finger goes down on a letter, then moves round
// the wheel's empty middle. Each iteration is one move event (band turned and stretched,
// every letter hit-tested) and one frame (update of every action and emitter, visit into
// draw commands). `wheelOf` finds the wheel in the scene's main layer.
inline void swipeFrames(benchmark::State& state, qe::Scene* scene,
                        const std::function<LetterWheel*(qe::Node*)>& wheelOf) {
    if (!scene) {
        state.SkipWithError("the level does not load");
        return;
    }
    qe::Director& director = qe::Director::getInstance();
    director.runWithScene(scene);
    qe::DrawList list;
    director.setDrawList(&list);
    for (int i = 0; i < 70; ++i) director.mainLoop(1.0f / 60);
    LetterWheel* wheel = wheelOf(director.getRunningScene()->getMainLayer());
    const qe::Rect box = wheel->letters().front()->getWorldBoundingBox();
    auto& input = director.getEventDispatcher();
    input.touchBegan({box.midX(), box.midY()});
    director.mainLoop(1.0f / 60);
    if (!wheel->isTracing()) {
        state.SkipWithError("the trace did not start");
        director.setDrawList(nullptr);
        return;
    }
    const qe::Vec2 ring[] = {{384, 290}, {414, 310}, {424, 340}, {404, 364},
                             {364, 364}, {344, 340}, {354, 310}};
    size_t step = 0;
    for (auto _ : state) {
        input.touchMoved(ring[step++ % std::size(ring)]);
        director.mainLoop(1.0f / 60);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["drawCommands"] = static_cast<double>(list.size());
    input.touchEnded(ring[0]);
    director.setDrawList(nullptr);
}

}  // namespace qm::bench
