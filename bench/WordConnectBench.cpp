// Word Connect screens: building a level, one frame of a swipe, building the episode list.
//   make bench   (or build/bench/benchmarks --benchmark_filter=WordConnect
//   --benchmark_repetitions=9)
// Assets as shipped; the busiest level (episode 23, level 12: 7 letters, 5 answers, 24
// bonus words). Every figure is taken after one warm-up build, so image files and the
// level file are read once, as they are in play.
#include "app/LevelSceneWordConnect.h"
#include "bench/BenchGameSetup.h"
#include "engine/render/DrawList.h"
#include "games/wheel/WordConnect.h"

namespace {

using namespace qm;

// The shared setup on the busiest level.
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

void WordConnectSwipeFrame(benchmark::State& state) {
    GameSetup setup;
    bench::swipeFrames(state, WordConnect::createScene(),
                       [](qe::Node* layer) { return &dynamic_cast<WordConnect*>(layer)->wheel(); });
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
