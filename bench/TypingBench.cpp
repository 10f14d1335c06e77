// The typing game's frame and scene-building costs, with the bundled assets.
//   TypingFrame       one frame mid-play (update of the seven tiles, hearts and keyboard,
//                     then the visit into draw commands). Target: median at most 0.2 ms.
//   TypingBuildScene  Typing::createScene() with the word file already read (the words
//                     are read once per process; loadOne/Galaxy in ContentLoadBench is
//                     that first read). Target: median at most 8 ms.
//   TypingBuildAndEnter  the same, pushed and run for its first frame (label images drawn).
//   build/bench/benchmarks --benchmark_filter=Typing --benchmark_repetitions=9
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/FontAliases.h"
#include "engine/base/Random.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"
#include "games/typing/Typing.h"
#include "kit/globals.h"

namespace {

constexpr float kDt = 1.0f / 60;

// The bundled assets, a scratch store and the phone class, as the game has them.
class TypingBenchWorld {
  public:
    TypingBenchWorld() {
        qe::FileUtils::getInstance().setAssetRoot(QM_SOURCE_ASSETS);
        qm::registerFontAliases();
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("qm-typing-bench-" + std::to_string(rd()) + std::to_string(rd()));
        qe::UserDefault::getInstance().open((dir_ / "progress.sqlite").string());
        qm::resetGlobals();
        qm::Scale_XY = 0.76f;
        qe::seedRandomSources(7);
        qe::Director::getInstance().reset();
        qe::Director::getInstance().runWithScene(qe::Scene::create());
        frames(1);
    }
    ~TypingBenchWorld() {
        qe::Director::getInstance().setDrawList(nullptr);
        qe::Director::getInstance().reset();
        qe::UserDefault::getInstance().close();
        qe::resetRandomSources();
        qm::resetGlobals();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) qe::Director::getInstance().mainLoop(kDt);
    }

  private:
    std::filesystem::path dir_;
};

// Seconds of play measured per game: from 10 s (all seven tiles out, recycling under
// way) to 28 s (five halves lost; the sixth would end the game at about 31 s).
constexpr int kFirstFrame = 10 * 60;
constexpr int kLastFrame = 28 * 60;

void TypingFrame(benchmark::State& state) {
    TypingBenchWorld world;
    auto& director = qe::Director::getInstance();
    auto startGame = [&] {
        director.pushScene(qm::Typing::createScene());
        TypingBenchWorld::frames(kFirstFrame);
    };
    qe::DrawList list;
    director.setDrawList(&list);
    startGame();
    int frame = kFirstFrame;
    for (auto _ : state) {
        director.mainLoop(kDt);
        benchmark::DoNotOptimize(list.size());
        if (++frame == kLastFrame) {
            state.PauseTiming();
            director.popScene();
            TypingBenchWorld::frames(1);
            startGame();
            frame = kFirstFrame;
            state.ResumeTiming();
        }
    }
    state.counters["commands"] = static_cast<double>(list.size());
}
BENCHMARK(TypingFrame)->Unit(benchmark::kMicrosecond);

// A scene that never runs must be cleaned up by hand: the action manager keeps the nodes
// with pending actions (the tiles' falls, the keys' entrance) until their actions stop.
void discard(qe::Scene* scene) {
    scene->cleanup();
    qe::AutoreleasePool::drain();
}

void TypingBuildScene(benchmark::State& state) {
    TypingBenchWorld world;
    discard(qm::Typing::createScene());  // reads the word file once
    for (auto _ : state) {
        qe::Scene* scene = qm::Typing::createScene();
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        discard(scene);
        state.ResumeTiming();
    }
}
BENCHMARK(TypingBuildScene)->Unit(benchmark::kMillisecond);

void TypingBuildAndEnter(benchmark::State& state) {
    TypingBenchWorld world;
    auto& director = qe::Director::getInstance();
    qe::DrawList list;
    director.setDrawList(&list);
    discard(qm::Typing::createScene());
    for (auto _ : state) {
        director.pushScene(qm::Typing::createScene());
        director.mainLoop(kDt);
        benchmark::DoNotOptimize(list.size());
        state.PauseTiming();
        director.popScene();
        director.mainLoop(kDt);
        state.ResumeTiming();
    }
}
BENCHMARK(TypingBuildAndEnter)->Unit(benchmark::kMillisecond);

}  // namespace
