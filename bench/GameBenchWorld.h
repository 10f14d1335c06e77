#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "app/FontAliases.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"
#include "kit/globals.h"

namespace qm::bench {

// The bundled assets, a scratch store, seeded random sources and the phone class, as the
// game has them, with an empty scene running, for the length of one benchmark.
class GameBenchWorld {
  public:
    static constexpr float kDt = 1.0f / 60;

    explicit GameBenchWorld(const std::string& name, uint64_t seed = 7) {
        qe::FileUtils::getInstance().setAssetRoot(QM_SOURCE_ASSETS);
        qm::registerFontAliases();
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("qm-" + name + "-bench-" + std::to_string(rd()) + std::to_string(rd()));
        qe::UserDefault::getInstance().open((dir_ / "progress.sqlite").string());
        qm::resetGlobals();
        qm::Scale_XY = 0.76f;
        qe::seedRandomSources(seed);
        qe::Director::getInstance().reset();
        qe::Director::getInstance().runWithScene(qe::Scene::create());
        frames(1);
    }
    ~GameBenchWorld() {
        qe::Director::getInstance().setDrawList(nullptr);
        qe::Director::getInstance().reset();
        qe::UserDefault::getInstance().close();
        qe::resetRandomSources();
        qm::resetGlobals();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    GameBenchWorld(const GameBenchWorld&) = delete;
    GameBenchWorld& operator=(const GameBenchWorld&) = delete;

    static void frames(int n) {
        for (int i = 0; i < n; ++i) qe::Director::getInstance().mainLoop(kDt);
    }
    // A scene that never runs must be cleaned up by hand: the action manager keeps the
    // nodes with pending actions until their actions stop.
    static void discard(qe::Scene* scene) {
        scene->cleanup();
        qe::AutoreleasePool::drain();
    }
    // Times pushing the scene `make` builds and running its first frame (label images
    // drawn); the pop afterwards is off the clock.
    template <class Make>
    static void timeBuildAndEnter(benchmark::State& state, Make make) {
        auto& director = qe::Director::getInstance();
        qe::DrawList list;
        director.setDrawList(&list);
        for (auto _ : state) {
            director.pushScene(make());
            director.mainLoop(kDt);
            benchmark::DoNotOptimize(list.size());
            state.PauseTiming();
            director.popScene();
            director.mainLoop(kDt);
            state.ResumeTiming();
        }
        director.setDrawList(nullptr);
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace qm::bench
