// The typing game's frame and scene-building costs, with the bundled assets.
//   TypingFrame       one frame mid-play (update of the seven tiles, hearts and keyboard,
//                     then the visit into draw commands). Target: median at most 0.2 ms.
//   TypingBuildScene  Typing::createScene() with the word file already read (the words
//                     are read once per process; loadOne/Galaxy in ContentLoadBench is
//                     that first read). Target: median at most 8 ms.
//   TypingBuildAndEnter  the same, pushed and run for its first frame (label images drawn).
//   build/bench/benchmarks --benchmark_filter=Typing --benchmark_repetitions=9
#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameBenchWorld.h"
#include "engine/base/Random.h"
#include "engine/nodes/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"
#include "games/typing/Typing.h"
#include "kit/globals.h"

namespace {

constexpr float kDt = qm::bench::GameBenchWorld::kDt;

// The bundled assets, a scratch store and the phone class, as the game has them.
class TypingBenchWorld : public qm::bench::GameBenchWorld {
  public:
    TypingBenchWorld() : GameBenchWorld("typing") {}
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

void TypingBuildScene(benchmark::State& state) {
    TypingBenchWorld world;
    qm::bench::GameBenchWorld::discard(qm::Typing::createScene());  // reads the word file once
    for (auto _ : state) {
        qe::Scene* scene = qm::Typing::createScene();
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        qm::bench::GameBenchWorld::discard(scene);
        state.ResumeTiming();
    }
}
BENCHMARK(TypingBuildScene)->Unit(benchmark::kMillisecond);

void TypingBuildAndEnter(benchmark::State& state) {
    TypingBenchWorld world;
    qm::bench::GameBenchWorld::discard(qm::Typing::createScene());
    TypingBenchWorld::timeBuildAndEnter(state, [] { return qm::Typing::createScene(); });
}
BENCHMARK(TypingBuildAndEnter)->Unit(benchmark::kMillisecond);

}  // namespace
