// Removing a scene: N sprites each turning forever, or N buttons each with a touch
// listener. Targets: 50,000 animated nodes ≤ 30 ms, 5,000 buttons ≤ 5 ms, and time growing
// linearly with N (compare the per-node counter along each series).
//   build/bench/benchmarks --benchmark_filter=Teardown --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/ui/Button.h"
#include "engine/runtime/Director.h"
#include "support/TestImages.h"

namespace {

using namespace qe;

Node* animatedNode(int i) {
    Sprite* s = Sprite::create("dot.png");
    s->runAction(RepeatForever::create(RotateBy::create(1.0f + (i % 7) * 0.1f, 360)));
    return s;
}

Node* button(int i) {
    auto* b = ui::Button::create("dot.png");
    b->setTag(i);
    return b;
}

// The scene is built and entered outside the timing; its cleanup and release are timed.
void teardown(benchmark::State& state, Node* (*make)(int)) {
    test::TempAssets assets;
    assets.addImage("dot.png", 32, 32);
    Director& director = Director::getInstance();
    director.reset();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Scene* scene = Scene::create();
        scene->retain();
        for (int i = 0; i < n; ++i) scene->addChild(make(i));
        AutoreleasePool::drain();
        scene->onEnter();
        state.ResumeTiming();
        scene->onExit();
        scene->cleanup();
        scene->release();
    }
    // Seconds per node: flat along a series when teardown is linear.
    state.counters["per_node"] = benchmark::Counter(
        n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    director.reset();
}

void TeardownAnimatedNodes(benchmark::State& state) {
    teardown(state, animatedNode);
}
BENCHMARK(TeardownAnimatedNodes)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void TeardownButtons(benchmark::State& state) {
    teardown(state, button);
}
BENCHMARK(TeardownButtons)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
