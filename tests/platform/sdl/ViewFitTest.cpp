#include "platform/sdl/ViewFit.h"

#include <gtest/gtest.h>

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Scene.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "support/EngineTest.h"

namespace qe {
namespace {

constexpr Size kDesign{768, 1024};

TEST(ViewFitTest, TheViewKeepsTheDesignShapeCentredOrFillsWhenStretched) {
    struct Case {
        int w, h;
        bool stretch;
        SDL_Rect view;
    };
    const Case cases[] = {
        {768, 1024, false, {0, 0, 768, 1024}},
        {576, 768, false, {0, 0, 576, 768}},
        {1600, 900, false, {462, 0, 675, 900}},  // wide: bars left and right
        {600, 1600, false, {0, 400, 600, 800}},  // tall: bars above and below
        {1600, 900, true, {0, 0, 1600, 900}},
        {0, 0, false, {0, 0, 1, 1}},  // a window being made: never an empty view
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.stretch ? " stretch" : ""));
        const SDL_Rect v = fitView(c.w, c.h, kDesign, c.stretch);
        EXPECT_EQ(v.x, c.view.x);
        EXPECT_EQ(v.y, c.view.y);
        EXPECT_EQ(v.w, c.view.w);
        EXPECT_EQ(v.h, c.view.h);
    }
}

TEST(ViewFitTest, OutputPixelsMapToTheDesignThroughTheView) {
    const SDL_Rect view = fitView(1600, 900, kDesign, false);
    struct Case {
        Vec2 pixel, design;
    };
    const Case cases[] = {
        {{462, 0}, {0, 1024}},           // the view's top-left corner
        {{1137, 900}, {768, 0}},         // its bottom-right
        {{799.5f, 450}, {384, 512}},     // the middle
        {{100, 450}, {-411.876f, 512}},  // on the left bar: off the design
    };
    for (const auto& c : cases) {
        const Vec2 d = outputToDesign(c.pixel, view, kDesign);
        EXPECT_NEAR(d.x, c.design.x, 0.01) << c.pixel.x;
        EXPECT_NEAR(d.y, c.design.y, 0.01) << c.pixel.y;
    }
}

class LetterboxRenderTest : public test::EngineTest {};

// A wide output keeps a circle of the design round, with bars of the bar colour.
TEST_F(LetterboxRenderTest, AWideOutputDrawsTheDesignAtItsShapeBetweenBars) {
    constexpr Color4B kBars{20, 24, 38, 255};
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({200, 200, 200, 255}), -1);
    auto* dot = DrawNode::create();
    dot->drawSegment({384, 512}, {384, 512}, 200, {1, 0, 0, 1});
    scene->addChild(dot);
    run(scene);
    auto out = OffscreenRenderer::create(1600, 900);
    ASSERT_NE(out, nullptr);
    out->renderer().setStretch(false);
    out->renderer().setBarColor(kBars);
    DrawList list;
    director().drawScene(list);
    out->render(list);

    auto is = [](Color4B a, Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    EXPECT_TRUE(is(out->pixel(10, 450), kBars));
    EXPECT_TRUE(is(out->pixel(1590, 450), kBars));
    EXPECT_TRUE(is(out->pixel(470, 10), {200, 200, 200, 255})) << "inside the view";
    // The dot's extent across and down, in pixels: the same (round, not an oval).
    auto red = [&](int x, int y) { return out->pixel(x, y).r > 150 && out->pixel(x, y).g < 80; };
    int left = 800, right = 800, top = 450, bottom = 450;
    while (red(left - 1, 450)) --left;
    while (red(right + 1, 450)) ++right;
    while (red(800, top - 1)) --top;
    while (red(800, bottom + 1)) ++bottom;
    EXPECT_NEAR(right - left, bottom - top, 2);
    EXPECT_NEAR(right - left, 400 * 900 / 1024.0, 3);
}

}  // namespace
}  // namespace qe
