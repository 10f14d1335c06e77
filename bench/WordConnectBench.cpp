// Word Connect screens: building a level, one frame of a swipe, building the episode list.
//   make bench   (or build/bench/benchmarks --benchmark_filter=WordConnect
//   --benchmark_repetitions=9)
// Assets as shipped; the busiest level (episode 23, level 12: 7 letters, 5 answers, 24
// bonus words). Every figure is taken after one warm-up build, so image files and the
// level file are read once, as they are in play.
#include <benchmark/benchmark.h>

#include "app/LevelSceneWordConnect.h"
#include "bench/GameSetup.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"
#include "games/wheel/WordConnect.h"
#include "kit/globals.h"

namespace {

using namespace qm;

// The busiest level, on the common setup.
class GameSetup : public bench::GameSetup {
  public:
    GameSetup() {
        extraWordBaseCount = 5;
        whichLevel = 22;
        whichSubLevel = 11;
    }
};

using bench::discard;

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
