// Word Search: generating grids, building the play screen, one frame of a drag, building
// the Infinity Mode level list (500 tiles).
//   build/bench/benchmarks --benchmark_filter=WordSearch --benchmark_repetitions=9
//   --benchmark_report_aggregates_only=true
// Assets as shipped. WordSearchGeneration hides 10,000 word sets drawn by the level draw
// (different words each time) per grid size and reports the median and the 99th
// percentile of one generation, and the mean number of whole-grid restarts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/BenchGameSetup.h"
#include "engine/base/Random.h"
#include "engine/nodes/Label.h"
#include "engine/render/DrawList.h"
#include "games/search/Generator.h"
#include "games/search/SubLevelSceneWordSearch.h"
#include "games/search/WordSearch.h"
#include "games/search/WordSearchLevel.h"
#include "games/search/WordSearchWords.h"

namespace {

using namespace qm;
using bench::discard;
using bench::GameSetup;

constexpr int kGenerations = 10000;

void WordSearchGeneration(benchmark::State& state) {
    GameSetup setup;
    const int grid = static_cast<int>(state.range(0));
    const ContentResult<WordSearchWords> words = loadWordSearchWords();
    if (!words.ok()) {
        state.SkipWithError("the word file does not load");
        return;
    }
    qe::seedRandomSources(9);
    // The level of each set: one that plays this grid size (Infinity Mode draws any).
    std::vector<std::vector<std::string>> sets;
    for (int i = 0; i < kGenerations; ++i) {
        const int category = i % 9;
        const int level = grid == 6   ? i % 5
                          : grid == 7 ? 5 + i % 5
                          : grid == 8 ? 10 + i % 10
                                      : 20 + i % 5;
        sets.push_back(*drawWords(*words.value, category, level, grid));
    }
    std::vector<double> micros;
    long restarts = 0;
    for (auto _ : state) {
        micros.clear();
        restarts = 0;
        for (const auto& set : sets) {
            GRID_SIZE = grid;
            std::copy(set.begin(), set.end(), pzl.begin());
            const auto start = std::chrono::steady_clock::now();
            Generator generator;
            const bool ok = generator.pzlGenerat();
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ok);
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            restarts += generator.restarts();
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["meanRestarts"] = static_cast<double>(restarts) / kGenerations;
    qe::resetRandomSources();
}
BENCHMARK(WordSearchGeneration)->DenseRange(6, 9)->Iterations(1)->Unit(benchmark::kMillisecond);

// A 9 x 9 level of nine words, after one warm-up build (the word file and the images are
// read once, as in play).
void WordSearchBuildPlayScene(benchmark::State& state) {
    GameSetup setup;
    whichLevel = 3;
    whichSubLevel = 22;
    if (!WordSearch::createScene()) {
        state.SkipWithError("the level does not build");
        return;
    }
    qe::Director::getInstance().mainLoop(0);
    for (auto _ : state) discard(state, WordSearch::createScene());
}
BENCHMARK(WordSearchBuildPlayScene)->Unit(benchmark::kMillisecond);

// The finger is down on the first letter of a 9 x 9 grid and moves along the top row and
// back: each iteration is one move event (every letter hit-tested, a letter taken or
// given back) and one frame (actions, emitters, draw commands).
void WordSearchDragFrame(benchmark::State& state) {
    GameSetup setup;
    qe::UserDefault::getInstance().setBoolForKey("WordSearchHint", true);
    whichLevel = 3;
    whichSubLevel = 22;
    qe::Director& director = qe::Director::getInstance();
    director.runWithScene(WordSearch::createScene());
    qe::DrawList list;
    director.setDrawList(&list);
    for (int i = 0; i < 150; ++i) director.mainLoop(1.0f / 60);
    auto* game = dynamic_cast<WordSearch*>(director.getRunningScene()->getMainLayer());
    auto& input = director.getEventDispatcher();
    input.touchBegan(game->letter(0, 0)->getPosition());
    director.mainLoop(1.0f / 60);
    if (game->selLen != 1) {
        state.SkipWithError("the selection did not start");
        return;
    }
    // Out along the row and back, in quarter steps between cells.
    std::vector<qe::Vec2> path;
    for (int c = 0; c < 8; ++c)
        for (int q = 0; q < 4; ++q) {
            const qe::Vec2 a = game->letter(0, c)->getPosition();
            const qe::Vec2 b = game->letter(0, c + 1)->getPosition();
            path.push_back(a + (b - a) * (static_cast<float>(q) / 4));
        }
    for (size_t i = path.size(); i-- > 1;) path.push_back(path[i]);
    size_t step = 0;
    for (auto _ : state) {
        input.touchMoved(path[step++ % path.size()]);
        director.mainLoop(1.0f / 60);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["drawCommands"] = static_cast<double>(list.size());
    input.touchEnded(path.front());
    director.setDrawList(nullptr);
}
BENCHMARK(WordSearchDragFrame)->Unit(benchmark::kMicrosecond);

void WordSearchBuildInfinityList(benchmark::State& state) {
    GameSetup setup;
    whichLevel = kInfinityCategory;
    qe::UserDefault::getInstance().setIntegerForKey("globleLevelWordSearch_8", 137);
    SubLevelSceneWordSearch::createScene();
    qe::Director::getInstance().mainLoop(0);
    for (auto _ : state) discard(state, SubLevelSceneWordSearch::createScene());
}
BENCHMARK(WordSearchBuildInfinityList)->Unit(benchmark::kMillisecond);

}  // namespace
