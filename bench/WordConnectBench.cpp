// Word Connect screens: building a level, one frame of a swipe, building the episode list.
//   make bench   (or build/bench/benchmarks --benchmark_filter=WordConnect
//   --benchmark_repetitions=9)
// Assets as shipped; the busiest level (episode 23, level 12: 7 letters, 5 answers, 24
// bonus words). Every figure is taken after one warm-up build, so image files and the
// level file are read once, as they are in play.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/LevelSceneWordConnect.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontCache.h"
#include "engine/runtime/Director.h"
#include "games/wheel/WordConnect.h"
#include "kit/globals.h"

namespace {

using namespace qm;

// A fresh store and the shipped assets for the length of one benchmark.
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
        extraWordBaseCount = 5;
        whichLevel = 22;
        whichSubLevel = 11;
    }
    ~GameSetup() {
        qe::Director::getInstance().reset();
        qe::UserDefault::getInstance().close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        resetGlobals();
    }

  private:
    std::filesystem::path dir_;
};

// Lets a built scene go, off the clock: the autorelease pool frees it at the frame's end.
void discard(benchmark::State& state, qe::Scene* scene) {
    state.PauseTiming();
    benchmark::DoNotOptimize(scene);
    qe::Director::getInstance().mainLoop(0);
    state.ResumeTiming();
}

void WordConnectBuildLevelScene(benchmark::State& state) {
    GameSetup setup;
    qe::Scene* warmUp = WordConnect::createScene();
    if (!warmUp) {
        state.SkipWithError("the level does not load");
        return;
    }
    qe::Director::getInstance().mainLoop(0);
    for (auto _ : state) discard(state, WordConnect::createScene());
}
BENCHMARK(WordConnectBuildLevelScene)->Unit(benchmark::kMillisecond);

// What the player waits for between two levels: the build, the scene change (the old
// level torn down) and the first frame drawn, label images included.
void WordConnectBuildAndFirstFrame(benchmark::State& state) {
    GameSetup setup;
    qe::Director& director = qe::Director::getInstance();
    qe::DrawList list;
    director.setDrawList(&list);
    director.runWithScene(WordConnect::createScene());
    director.mainLoop(1.0f / 60);
    for (auto _ : state) {
        director.replaceScene(WordConnect::createScene());
        director.mainLoop(1.0f / 60);
        benchmark::DoNotOptimize(list.size());
    }
    director.setDrawList(nullptr);
}
BENCHMARK(WordConnectBuildAndFirstFrame)->Unit(benchmark::kMillisecond);

// The finger goes down on a letter, then moves round the wheel's empty middle: each
// iteration is one move event (band turned and stretched, every letter hit-tested) and
// one frame (update of every action and emitter, visit into draw commands).
void WordConnectSwipeFrame(benchmark::State& state) {
    GameSetup setup;
    qe::Director& director = qe::Director::getInstance();
    director.runWithScene(WordConnect::createScene());
    qe::DrawList list;
    director.setDrawList(&list);
    for (int i = 0; i < 70; ++i) director.mainLoop(1.0f / 60);
    auto* game = dynamic_cast<WordConnect*>(director.getRunningScene()->getMainLayer());
    const qe::Rect box = game->wheel().letters().front()->getWorldBoundingBox();
    auto& input = director.getEventDispatcher();
    input.touchBegan({box.midX(), box.midY()});
    director.mainLoop(1.0f / 60);
    if (!game->wheel().isTracing()) {
        state.SkipWithError("the trace did not start");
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
BENCHMARK(WordConnectSwipeFrame)->Unit(benchmark::kMicrosecond);

void WordConnectBuildEpisodeList(benchmark::State& state) {
    GameSetup setup;
    LevelSceneWordConnect::createScene();
    qe::Director::getInstance().mainLoop(0);
    for (auto _ : state) discard(state, LevelSceneWordConnect::createScene());
}
BENCHMARK(WordConnectBuildEpisodeList)->Unit(benchmark::kMillisecond);

}  // namespace
