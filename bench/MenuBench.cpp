// Building the main menu scene (every element, its animations and listeners).
//   build/bench/benchmarks --benchmark_filter=Menu --benchmark_repetitions=9
#include <benchmark/benchmark.h>

#include "app/FontAliases.h"
#include "app/MainScreen.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "kit/globals.h"

namespace {

void MenuBuildMainScreen(benchmark::State& state) {
    qe::Director::getInstance().reset();
    qm::resetGlobals();
    qm::registerFontAliases();
    qm::Scale_XY = 0.76f;
    // The first build loads every texture and font; the screen is built warm in the game.
    qm::MainScreen::createScene();
    qe::AutoreleasePool::drain();
    for (auto _ : state) {
        benchmark::DoNotOptimize(qm::MainScreen::createScene());
        state.PauseTiming();
        qe::AutoreleasePool::drain();
        state.ResumeTiming();
    }
}
BENCHMARK(MenuBuildMainScreen)->Unit(benchmark::kMillisecond);

}  // namespace
