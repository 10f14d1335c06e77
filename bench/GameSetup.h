#pragma once

// What a benchmark of a game screen stands on: a fresh store, the shipped assets and the
// font alias, a clean director and globals as at launch on the phone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/render/FontCache.h"
#include "engine/runtime/Director.h"
#include "kit/globals.h"

namespace qm::bench {

// For the length of one benchmark.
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

}  // namespace qm::bench
