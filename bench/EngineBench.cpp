// Engine frame and scene-building costs.
//   make bench   (or build/bench/benchmarks --benchmark_filter=Engine --benchmark_repetitions=9)
#include <benchmark/benchmark.h>

#include <string>

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/ui/Button.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"
#include "support/TestImages.h"

namespace {

using namespace qe;

// One frame (update + visit into draw commands) of 2,000 sprites, each turning forever.
void EngineFrameOf2000AnimatedSprites(benchmark::State& state) {
    test::TempAssets assets;
    assets.addImage("dot.png", 32, 32);
    Director& director = Director::getInstance();
    director.reset();
    Scene* scene = Scene::create();
    for (int i = 0; i < 2000; ++i) {
        Sprite* s = Sprite::create("dot.png");
        // 40 columns by 50 rows: the last sprite, i = 1999, sits at (741, 980), so the sprites'
        // positions all lie within the 768 x 1024 window.
        s->setPosition(static_cast<float>(i % 40) * 19, static_cast<float>(i / 40) * 20);
        // Seven turning times from 1.0 to 1.6 s, so the sprites do not all turn in step.
        s->runAction(RepeatForever::create(RotateBy::create(1.0f + (i % 7) * 0.1f, 360)));
        scene->addChild(s);
    }
    director.runWithScene(scene);
    DrawList list;
    director.setDrawList(&list);
    // One frame runs before the timed loop, which keeps first-frame work out of the result.
    director.mainLoop(1.0f / 60);
    for (auto _ : state) {
        director.mainLoop(1.0f / 60);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["commands"] = static_cast<double>(list.size());
    // Runs while list and assets are still alive, since the director was given a pointer to list.
    director.reset();
}
BENCHMARK(EngineFrameOf2000AnimatedSprites)->Unit(benchmark::kMillisecond);

// Building a scene of 500 buttons, each with a label: the longest level list.
void EngineBuild500ButtonScene(benchmark::State& state) {
    test::TempAssets assets;
    assets.addImage("level_button.png", 150, 150);
    Director::getInstance().reset();
    for (auto _ : state) {
        Scene* scene = Scene::create();
        for (int i = 0; i < 500; ++i) {
            auto* button = ui::Button::create("level_button.png");
            // Four columns and 125 rows: the last button is at (640, 21080), far above the window,
            // as in a long scrolling list.
            button->setPosition(100 + static_cast<float>(i % 4) * 180,
                                static_cast<float>(i / 4) * 170);
            button->setTag(i);
            auto* label = Label::createWithTTF(std::to_string(i + 1), "calibrib.ttf", 50);
            // The centre of the 150 x 150 button image.
            label->setPosition(75, 75);
            button->addChild(label);
            scene->addChild(button);
        }
        benchmark::DoNotOptimize(scene);
        // The scene is never handed to the director, so draining the pool is what frees it.
        // Without that, scenes would pile up from one iteration to the next; the pause keeps the
        // freeing out of the build time.
        state.PauseTiming();
        AutoreleasePool::drain();
        state.ResumeTiming();
    }
}
BENCHMARK(EngineBuild500ButtonScene)->Unit(benchmark::kMillisecond);

}  // namespace
