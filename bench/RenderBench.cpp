// Off-screen rendering of full 768 x 1024 frames on SDL's software renderer (what the
// headless `shot` uses, and the desktop without a GPU).
//   make bench   (or build/bench/benchmarks --benchmark_filter=Render --benchmark_repetitions=9)
// Counters: fps (frames per second, update + visit + render), labelRenders/frame and
// uploads/frame (label images rasterised and textures copied to the renderer per frame:
// only the one label whose text changes every frame should count).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "engine/actions/IntervalActions.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/ui/ScrollView.h"
#include "engine/plugins/SimulatedKit.h"
#include "engine/render/FontCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "platform/common/Start.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "support/TestImages.h"

namespace {

using namespace qe;

const char* const kFont = FontCache::kFallbackFont;

float f(int v) {
    return static_cast<float>(v);
}

Label* label(Node* parent, const std::string& text, float size, Vec2 at) {
    Label* l = Label::createWithTTF(text, kFont, size);
    l->setPosition(at);
    parent->addChild(l);
    return l;
}

Sprite* sprite(Node* parent, const char* image, Vec2 at) {
    Sprite* s = Sprite::create(image);
    s->setPosition(at);
    parent->addChild(s);
    return s;
}

// The busiest screen the games make, all at once: a backdrop, a 12 x 12 letter board (a
// tile and a letter label per cell, found words tinted), eight translucent found-word
// lines, a top bar of buttons and a coin counter, a clipped list of 40 rows with labels,
// 300 turning, tinted, additive confetti pieces, and a timer label that changes every frame.
// 491 sprites, 186 labels. Returns the timer.
Label* buildGameScreen(test::TempAssets& assets) {
    assets.addImage("backdrop.png", 768, 1024, 0x2E3B55FF);
    assets.addImage("tile.png", 52, 52, 0xF4EBD6FF);
    assets.addImage("button.png", 96, 96, 0xE08A2EFF);
    assets.addImage("row.png", 600, 64, 0x3C5078E0);
    assets.addImage("confetti.png", 14, 14, 0xFFFFFFFF);
    Scene* scene = Scene::create();
    sprite(scene, "backdrop.png", {384, 512});

    Layer* board = Layer::create();
    board->setPosition(72, 180);
    scene->addChild(board);
    for (int i = 0; i < 144; ++i) {
        Vec2 at(f(i % 12) * 52 + 26, f(i / 12) * 52 + 26);
        Sprite* tile = sprite(board, "tile.png", at);
        if (i % 6 == 0) tile->setColor({255, 220, 120});
        Label* letter = label(board, std::string(1, static_cast<char>('A' + i % 26)), 30, at);
        letter->setColor({60, 40, 30});
    }
    DrawNode* lines = DrawNode::create();
    for (int i = 0; i < 8; ++i)
        lines->drawSegment({f(26 + 52 * (i % 3)), f(26 + 52 * i)},
                           {f(26 + 52 * (8 + i % 4)), f(26 + 52 * ((i + 3) % 12))}, 22,
                           {0.2f, 0.7f, 1, 0.45f});
    board->addChild(lines);

    for (int i = 0; i < 6; ++i) sprite(scene, "button.png", {f(64 + 128 * i), 960});
    label(scene, "1000", 44, {640, 960});

    auto* list = ui::ScrollView::create();
    list->setViewSize({600, 150});
    list->setInnerContainerSize({600, 40 * 70});
    list->setPosition(84, 10);
    for (int i = 0; i < 40; ++i) {
        Vec2 at(300, f(i * 70 + 35));
        Sprite* row = Sprite::create("row.png");
        row->setPosition(at);
        list->addToContainer(row);
        Label* name = Label::createWithTTF("Level " + std::to_string(i + 1), kFont, 32);
        name->setPosition(at);
        list->addToContainer(name);
    }
    list->jumpToPercentVertical(0);
    scene->addChild(list);

    for (int i = 0; i < 300; ++i) {
        Sprite* piece = sprite(scene, "confetti.png", {f((i * 37) % 768), f((i * 53) % 1024)});
        piece->setColor(
            {static_cast<uint8_t>(120 + i % 136), static_cast<uint8_t>(255 - i % 90), 90});
        piece->setOpacity(static_cast<uint8_t>(140 + i % 116));
        piece->setAdditiveBlending(true);
        piece->runAction(RepeatForever::create(RotateBy::create(1.0f + f(i % 5) * 0.3f, 360)));
    }
    Label* timer = label(scene, "0", 56, {384, 880});
    Director::getInstance().runWithScene(scene);
    return timer;
}

// Far past any screen: 600 tinted, translucent sprites all turning (400 of 64 x 64), 300
// labels and 60 long lines, to show what the software path costs at its slowest.
// Returns the label that changes every frame.
Label* buildStressScene(test::TempAssets& assets) {
    assets.addImage("backdrop.png", 768, 1024, 0x30405AFF);
    assets.addImage("tile.png", 64, 64, 0xF0E0C0FF);
    assets.addImage("spark.png", 24, 24, 0xFFFFFF80);
    const char* const words[] = {"CAT", "WHEEL", "LETTER", "QUILL", "MERE", "WORD", "SPIN", "COIN"};
    Scene* scene = Scene::create();
    sprite(scene, "backdrop.png", {384, 512});
    for (int i = 0; i < 600; ++i) {
        bool spark = i % 3 == 0;
        Sprite* s = sprite(scene, spark ? "spark.png" : "tile.png",
                           {f((i * 37) % 768), f((i * 53) % 1024)});
        s->setColor(
            {static_cast<uint8_t>(128 + i % 128), 200, static_cast<uint8_t>(255 - i % 100)});
        s->setOpacity(static_cast<uint8_t>(120 + i % 136));
        s->setAdditiveBlending(spark);
        s->runAction(RepeatForever::create(RotateBy::create(2.0f + f(i % 5), 360)));
    }
    for (int i = 0; i < 300; ++i)
        label(scene, words[i % 8], f(24 + i % 4 * 6),
              {f(40 + (i * 71) % 700), f(20 + (i * 29) % 990)})
            ->setLetterColor(0, {255, 60, 60});
    DrawNode* lines = DrawNode::create();
    for (int i = 0; i < 60; ++i)
        lines->drawSegment({f(i * 12), 100}, {f(i * 12 + 60), 900}, f(4 + i % 4),
                           {1, 0.8f, 0.2f, 0.6f});
    scene->addChild(lines);
    Label* score = label(scene, "0", 64, {384, 960});
    Director::getInstance().runWithScene(scene);
    return score;
}

void renderFrames(benchmark::State& state, Label* (*build)(test::TempAssets&)) {
    test::TempAssets assets;
    Director& director = Director::getInstance();
    director.reset();
    Label* changing = build(assets);
    auto out = OffscreenRenderer::create();
    DrawList list;
    director.setDrawList(&list);
    director.mainLoop(1.0f / 60);
    out->render(list);
    unsigned long rendersBefore = Label::renderCount();
    unsigned long uploadsBefore = out->renderer().textureUploads();
    int frame = 0;
    for (auto _ : state) {
        changing->setString(std::to_string(++frame));
        director.mainLoop(1.0f / 60);
        out->render(list);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["commands"] = static_cast<double>(list.size());
    state.counters["labelRenders/frame"] =
        static_cast<double>(Label::renderCount() - rendersBefore) / frames;
    state.counters["uploads/frame"] =
        static_cast<double>(out->renderer().textureUploads() - uploadsBefore) / frames;
    out.reset();
    director.reset();
}

void RenderGameScreenOffscreen(benchmark::State& state) {
    renderFrames(state, buildGameScreen);
}
BENCHMARK(RenderGameScreenOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

void RenderStressSceneOffscreen(benchmark::State& state) {
    renderFrames(state, buildStressScene);
}
BENCHMARK(RenderStressSceneOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The real game: the main menu with the coin shop slid in over it, its animations
// running, from the bundled assets and a fresh store.
void RenderMainMenuWithShopOffscreen(benchmark::State& state) {
    std::random_device rd;
    auto folder = std::filesystem::temp_directory_path() /
                  ("quillmere-bench-" + std::to_string(rd()) + std::to_string(rd()));
    qe::UserDefault::getInstance().open((folder / "progress.sqlite").string());
    SimulatedKit kit;
    setPluginKit(&kit);
    Director& director = Director::getInstance();
    director.reset();
    qm::host::startGame();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            kit.update(1.0f / 60);
            director.mainLoop(1.0f / 60);
        }
    };
    frames(60);  // past the splash
    if (const ScreenEntry* shop = ScreenRegistry::getInstance().find("ShopScreen")) shop->layer();
    frames(90);  // the shop has slid in
    auto out = OffscreenRenderer::create();
    DrawList list;
    director.setDrawList(&list);
    frames(1);
    out->render(list);

    unsigned long rendersBefore = Label::renderCount();
    unsigned long uploadsBefore = out->renderer().textureUploads();
    for (auto _ : state) {
        frames(1);
        out->render(list);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["commands"] = static_cast<double>(list.size());
    state.counters["labelRenders/frame"] =
        static_cast<double>(Label::renderCount() - rendersBefore) / n;
    state.counters["uploads/frame"] =
        static_cast<double>(out->renderer().textureUploads() - uploadsBefore) / n;
    out.reset();
    director.reset();
    setPluginKit(nullptr);
    qe::UserDefault::getInstance().close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(RenderMainMenuWithShopOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
