/*
 * Renders scenes through the SDL renderer into an offscreen target and compares single pixels with
 * colours worked out by hand. A test builds nodes, the director turns the scene into a DrawList,
 * and the offscreen renderer draws that list; one test writes its list by hand instead. Expected
 * positions are in design space, 768 x 1024 with y up, while pixel rows run down, so the helpers
 * convert between the two. Tests of other output sizes create a target of their own and do the
 * conversion themselves.
 */
#include "platform/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <SDL_image.h>

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/ui/ScrollView.h"
#include "engine/render/FontCache.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "support/EngineTest.h"
#include "support/TestImages.h"

namespace qe {
namespace {

// The three channels differ, so a swapped channel or a wrong blend sum shows in the result.
constexpr Color4B kBackground{40, 80, 120, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// Each channel within `tolerance` (rounding of the software blender).
::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 3) {
    auto off = [&](uint8_t a, uint8_t e) { return std::abs(int(a) - int(e)) > tolerance; };
    // Alpha takes no part in the comparison; two colours that differ only there count as equal.
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
               << "), want (" << int(expected.r) << ", " << int(expected.g) << ", "
               << int(expected.b) << ")";
    return ::testing::AssertionSuccess();
}

class SdlRendererTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets.addImage("white.png", 100, 100);
        assets.addImage("lilac.png", 60, 60, 0x8080FFFF);
        out = OffscreenRenderer::create();
        ASSERT_NE(out, nullptr);
    }
    void TearDown() override {
        out.reset();
        EngineTest::TearDown();
    }

    // Renders the running scene at 768 x 1024, where a design point (x, y) is the pixel
    // (x, 1024 - y).
    void render() {
        // Draws the scene as it stands without calling frames(); a test that needs time to pass
        // has to call that itself first.
        DrawList list;
        director().drawScene(list);
        out->render(list);
    }
    Color4B at(float x, float y) const {
        // Usable y values lie above 0 and up to 1024: y = 1024 is row 0 and y = 1 is row 1023, but
        // y = 0 would be row 1024, one past the last.
        return out->pixel(static_cast<int>(x), static_cast<int>(1024 - y));
    }

    Scene* sceneOnBackground() {
        Scene* scene = Scene::create();
        // Order -1 keeps the fill beneath children added later with the default order.
        scene->addChild(LayerColor::create(kBackground), -1);
        return run(scene);
    }
    Sprite* sprite(Node* parent, const char* image, Vec2 at) {
        Sprite* s = Sprite::create(image);
        s->setPosition(at);
        parent->addChild(s);
        return s;
    }

    test::TempAssets assets;
    std::unique_ptr<OffscreenRenderer> out;
};

TEST_F(SdlRendererTest, SpritesBlendTheirTintAndOpacityOverWhatIsBelow) {
    Scene* scene = sceneOnBackground();
    Sprite* half = sprite(scene, "white.png", {150, 850});
    half->setColor({255, 0, 0});
    half->setOpacity(128);
    Sprite* tinted = sprite(scene, "lilac.png", {300, 850});
    tinted->setColor({255, 128, 0});
    Sprite* added = sprite(scene, "white.png", {450, 850});
    added->setColor({100, 100, 100});
    added->setAdditiveBlending(true);
    render();

    EXPECT_TRUE(near(at(10, 10), kBackground));
    // Opacity 128 gives a = 0.502, so red is 128 + 40 x 0.498 = 147, green 80 x 0.498 = 39 and
    // blue 120 x 0.498 = 59 after truncation.
    const float a = 128 / 255.0f;
    EXPECT_TRUE(near(at(150, 850), {static_cast<uint8_t>(255 * a + 40 * (1 - a)),
                                    static_cast<uint8_t>(80 * (1 - a)),
                                    static_cast<uint8_t>(120 * (1 - a)), 255}));
    // The image's texel is (128, 128, 255): red 128 x 255 / 255 = 128, green 128 x 128 / 255 = 64,
    // blue 255 x 0 = 0.
    EXPECT_TRUE(near(at(300, 850), {128, 64, 0, 255})) << "texel x tint";
    // The tinted white (100, 100, 100) is added to (40, 80, 120). The sums stay below 255, so no
    // channel saturates and hides an error.
    EXPECT_TRUE(near(at(450, 850), {140, 180, 220, 255})) << "additive";
    // The sprite's edges: a 100-pixel image covers exactly 100 pixels.
    EXPECT_TRUE(near(at(450 - 49, 850), {140, 180, 220, 255}));
    // The sprite is centred on 450, so its left edge is at 400: column 401 is covered and 399 is
    // not.
    EXPECT_TRUE(near(at(450 - 51, 850), kBackground));
}

// An image in quarters: red top-left, green top-right, blue bottom-left, white
// bottom-right.
void writeQuarters(const std::string& path, int width = 40, int height = 40) {
    // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order. SDL_MapRGBA packs
    // the colours to suit the surface's format.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const Uint32 colours[4] = {
        SDL_MapRGBA(s->format, 255, 0, 0, 255), SDL_MapRGBA(s->format, 0, 255, 0, 255),
        SDL_MapRGBA(s->format, 0, 0, 255, 255), SDL_MapRGBA(s->format, 255, 255, 255, 255)};
    for (int q = 0; q < 4; ++q) {
        // q % 2 picks the column and q / 2 the row. For a 40 x 40 image, q = 2 gives the rectangle
        // (0, 20, 20, 20), the bottom-left quarter.
        SDL_Rect r{(q % 2) * width / 2, (q / 2) * height / 2, width / 2, height / 2};
        SDL_FillRect(s, &r, colours[q]);
    }
    // ASSERT_EQ returns without a value on failure, so the helper has to return void; the failure
    // is recorded against the running test.
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

TEST_F(SdlRendererTest, ImageRowsRunTopDownAndFlipsMirrorThem) {
    // The file goes into the images folder before a sprite asks for it by its bare name.
    writeQuarters((assets.root() / "images" / "quarters.png").string());
    Scene* scene = sceneOnBackground();
    struct Case {
        Vec2 at;
        bool flipX, flipY;
        Color4B topLeft, bottomRight;
    };
    constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
        kWhite{255, 255, 255, 255};
    // A flip in x swaps the columns, so the top-left shows green and the bottom-right blue. A flip
    // in y swaps the rows, and both together exchange opposite corners.
    const Case cases[] = {
        {{100, 500}, false, false, kRed, kWhite},
        {{200, 500}, true, false, kGreen, kBlue},
        {{300, 500}, false, true, kBlue, kGreen},
        {{400, 500}, true, true, kWhite, kRed},
    };
    for (const Case& c : cases) {
        Sprite* s = sprite(scene, "quarters.png", c.at);
        s->setFlippedX(c.flipX);
        s->setFlippedY(c.flipY);
    }
    render();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flip x " << c.flipX << ", y " << c.flipY);
        // The image is 40 wide with its centre at c.at, so an offset of 10 hits the middle of a
        // quarter. Design y runs up, so + 10 is towards the top.
        EXPECT_TRUE(near(at(c.at.x - 10, c.at.y + 10), c.topLeft));
        EXPECT_TRUE(near(at(c.at.x + 10, c.at.y - 10), c.bottomRight));
    }
}

TEST_F(SdlRendererTest, NegativeScalesMirrorAndAHalfTurnTurns) {
    writeQuarters((assets.root() / "images" / "quarters.png").string());
    Scene* scene = sceneOnBackground();
    struct Case {
        Vec2 at;
        Vec2 scale;
        float rotation;
        Color4B topLeft, bottomRight;
    };
    constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
        kWhite{255, 255, 255, 255};
    // The last case combines both: the mirror turns red, green / blue, white into green, red /
    // white, blue, and the half turn then gives blue, white / red, green. That is the same picture
    // as the upside-down case.
    const Case cases[] = {
        {{100, 300}, {-1, 1}, 0, kGreen, kBlue},    // mirrored left-right
        {{200, 300}, {1, -1}, 0, kBlue, kGreen},    // upside down
        {{300, 300}, {1, 1}, 180, kWhite, kRed},    // half a turn (the spin wheel's stops)
        {{400, 300}, {-1, 1}, 180, kBlue, kGreen},  // mirrored, then half a turn
    };
    for (const Case& c : cases) {
        Sprite* s = sprite(scene, "quarters.png", c.at);
        // The sprites are 100 apart and 40 wide, so no mirrored or turned image reaches a
        // neighbour's probes.
        s->setScale(c.scale.x, c.scale.y);
        s->setRotation(c.rotation);
    }
    render();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "scale " << c.scale.x << "," << c.scale.y << " rotation " << c.rotation);
        EXPECT_TRUE(near(at(c.at.x - 10, c.at.y + 10), c.topLeft));
        EXPECT_TRUE(near(at(c.at.x + 10, c.at.y - 10), c.bottomRight));
    }
}

TEST_F(SdlRendererTest, RotatedSpriteTurnsClockwiseAboutItsAnchor) {
    Scene* scene = sceneOnBackground();
    Sprite* diamond = sprite(scene, "white.png", {400, 500});
    diamond->setRotation(45);
    Sprite* tilted = sprite(scene, "white.png", {600, 500});
    tilted->setRotation(30);
    render();

    constexpr Color4B kWhite{255, 255, 255, 255};
    // A corner of the turned square reaches 70.7 out along each axis...
    EXPECT_TRUE(near(at(400 + 66, 500), kWhite));
    // 66 is beyond the unturned half-width of 50 but short of 70.7, so this pixel is white only if
    // the square really was turned.
    EXPECT_TRUE(near(at(400, 500 - 66), kWhite));
    // ...and its own corners are cut away.
    EXPECT_TRUE(near(at(400 + 45, 500 + 45), kBackground));
    // Turned 30 degrees clockwise, the top-right corner (50, 50) lands at (68.3, 18.3).
    EXPECT_TRUE(near(at(600 + 64, 500 + 17), kWhite));
    // Undoing the 30-degree turn takes (47, 47) to about (17, 64), beyond the half-height of 50.
    // The probe above goes back to about (47, 47), inside; with a turn the other way it would have
    // fallen outside.
    EXPECT_TRUE(near(at(600 + 47, 500 + 47), kBackground));
}

// A turned child of a layer scaled unevenly is sheared on the output: drawn as triangles,
// split for a screen-sized image so that none overflows the software filler's texturing.
TEST_F(SdlRendererTest, ShearedScreenSizedImageIsDrawnWhole) {
    writeQuarters((assets.root() / "images" / "board.png").string(), 768, 1024);
    Scene* scene = sceneOnBackground();
    Layer* stretched = Layer::create();
    // Unequal scales on the parent are what cause the shear: with equal ones the turned child
    // would stay a rectangle.
    stretched->setScale(1.2f, 0.8f);
    scene->addChild(stretched);
    // The same image drawn as a plain copy first, in another tint.
    sprite(stretched, "board.png", {320, 640})->setColor({0, 0, 0});
    Sprite* board = Sprite::create("board.png");
    board->setPosition(320, 640);  // (384, 512) on the screen
    board->setRotation(20);
    // The tint halves blue, so the blue quarter becomes (0, 0, 128) and the white one (255, 255,
    // 128). A draw that loses the tint, or reuses the black of the first copy, fails the probes.
    board->setColor({255, 255, 128});
    stretched->addChild(board);
    render();

    constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 128, 255},
        kWhite{255, 255, 128, 255};
    // Turned 20 degrees clockwise, then stretched: corners at about (161, 1002),
    // (1027, 792), (607, 22) and (-259, 232); the top edge falls to the right.
    EXPECT_TRUE(near(at(300, 955), kRed));
    // The top edge drops from 1002 at x = 161 to 792 at x = 1027, so at x = 300 it is near 968:
    // the probe at 955 is inside and this one outside.
    EXPECT_TRUE(near(at(300, 980), kBackground));
    EXPECT_TRUE(near(at(700, 800), kGreen));
    EXPECT_TRUE(near(at(100, 300), kBlue));
    EXPECT_TRUE(near(at(600, 200), kWhite));
    EXPECT_TRUE(near(at(730, 300), kWhite));
    // At y = 200 the turned image's right edge is near x = 704, while the unturned copy covers
    // about x -77 to 845 and y 102 to 922, so only the black copy lies here.
    EXPECT_TRUE(near(at(730, 200), kBlack)) << "the unturned copy, outside the turned one";
    EXPECT_TRUE(near(at(5, 1019), kBackground));
}

TEST_F(SdlRendererTest, LabelShowsEachLetterInItsOwnColour) {
    Scene* scene = sceneOnBackground();
    Label* label = Label::createWithTTF("HH", FontCache::kFallbackFont, 120);
    label->setPosition(384, 300);
    label->setColor({255, 255, 255});
    label->setLetterColor(0, {255, 0, 0});
    label->setLetterColor(1, {0, 0, 255});
    scene->addChild(label);
    render();

    Rect box = label->getBoundingBox();
    // Counts matching samples on a grid of every second pixel. Edge pixels blended with the
    // background match neither letter colour, hence a count over an area instead of probes at
    // fixed glyph positions.
    auto count = [&](float x0, float x1, Color4B want) {
        int n = 0;
        for (float y = box.minY(); y < box.maxY(); y += 2)
            for (float x = x0; x < x1; x += 2) n += near(at(x, y), want, 8) ? 1 : 0;
        return n;
    };
    constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
    // The two letters are the same, so the middle of the box separates them. A zero count of the
    // other colour shows that neither letter's colour leaks into the other half.
    EXPECT_GT(count(box.minX(), box.midX(), kRed), 100);
    EXPECT_EQ(count(box.minX(), box.midX(), kBlue), 0);
    EXPECT_GT(count(box.midX(), box.maxX(), kBlue), 100);
    EXPECT_EQ(count(box.midX(), box.maxX(), kRed), 0);
}

TEST_F(SdlRendererTest, ScrollViewClipsItsContentToItsView) {
    Scene* scene = sceneOnBackground();
    auto* view = ui::ScrollView::create();
    view->setViewSize({200, 200});
    view->setInnerContainerSize({200, 600});
    // With the scroll bar invisible, the probes near the view's edges see just the content.
    view->setScrollBarOpacity(0);
    view->setPosition(100, 300);
    // Far larger than the view on every side.
    LayerColor* content = LayerColor::create({255, 255, 0, 255}, 600, 1200);
    // In the container the content spans x -200 to 400 and y -300 to 900, so the missing yellow at
    // the outside probes comes from the clip and not from the content ending.
    content->setPosition(-200, -300);
    view->addToContainer(content);
    scene->addChild(view);
    render();

    constexpr Color4B kYellow{255, 255, 0, 255};
    EXPECT_TRUE(near(at(105, 305), kYellow));
    EXPECT_TRUE(near(at(295, 495), kYellow));
    EXPECT_TRUE(near(at(305, 400), kBackground)) << "right of the view";
    EXPECT_TRUE(near(at(200, 505), kBackground)) << "above the view";
    EXPECT_TRUE(near(at(95, 400), kBackground)) << "left of the view";
    EXPECT_TRUE(near(at(200, 295), kBackground)) << "below the view";
}

// The list is built by hand with no background layer, so a pixel that nothing painted is expected
// to be black.
TEST_F(SdlRendererTest, NestedClipsIntersectAndPopRestoresTheOuterOne) {
    auto solid = [](Rect r, Color4B color) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Solid;
        c.transform.tx = r.minX();
        c.transform.ty = r.minY();
        c.size = r.size;
        c.color = color;
        return c;
    };
    auto clip = [](Rect r) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::PushClip;
        c.clip = r;
        return c;
    };
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    constexpr Color4B kGreen{0, 255, 0, 255}, kRed{255, 0, 0, 255}, kGrey{90, 90, 90, 255};
    DrawList list;
    list.add(clip({100, 100, 300, 300}));
    // The first clip covers 100 to 400 on both axes and this one 200 to 500, which leaves 200 to
    // 400. The full-size green fill can show only there.
    list.add(clip({200, 200, 300, 300}));
    list.add(solid({0, 0, 768, 1024}, kGreen));
    list.add(pop);
    // Only the first clip is in force again, so of this fill from 0 to 150 the part from 100 to
    // 150 remains: (120, 120) is red and (50, 50) stays black.
    list.add(solid({0, 0, 150, 150}, kRed));
    // This clip lies wholly outside the 100 to 400 one still on the stack, so the intersection is
    // empty already, and the next push must not bring any area back.
    list.add(clip({600, 600, 100, 100}));
    list.add(clip({0, 0, 50, 50}));  // empty intersection: draws nothing
    list.add(solid({0, 0, 768, 1024}, kGrey));
    // Four pushes and four pops in total: these three undo the two empty clips and then the first
    // one, after which drawing is unclipped.
    list.add(pop);
    list.add(pop);
    list.add(pop);
    list.add(solid({700, 0, 68, 68}, kGrey));
    out->render(list);

    EXPECT_TRUE(near(at(250, 250), kGreen));
    EXPECT_TRUE(near(at(150, 150 + 100), kBlack)) << "inside the outer clip only";
    EXPECT_TRUE(near(at(450, 450), kBlack)) << "inside the inner clip only";
    EXPECT_TRUE(near(at(120, 120), kRed)) << "the outer clip holds again after the pop";
    EXPECT_TRUE(near(at(50, 50), kBlack));
    EXPECT_TRUE(near(at(650, 650), kBlack));
    EXPECT_TRUE(near(at(740, 30), kGrey)) << "no clip after the last pop";
}

TEST_F(SdlRendererTest, SegmentIsAThickLineWithRoundCaps) {
    Scene* scene = sceneOnBackground();
    auto* line = DrawNode::create();
    line->drawSegment({450, 300}, {650, 300}, 10, {1, 1, 1, 1});
    line->drawSegment({450, 200}, {650, 200}, 10, {1, 0, 0, 0.5f});
    scene->addChild(line);
    render();

    constexpr Color4B kWhite{255, 255, 255, 255};
    EXPECT_TRUE(near(at(550, 300), kWhite));
    EXPECT_TRUE(near(at(550, 308), kWhite));
    EXPECT_TRUE(near(at(550, 313), kBackground));
    EXPECT_TRUE(near(at(658, 300), kWhite)) << "the cap reaches a radius past the end";
    // An offset of (9, 9) is 12.7 from the end point, outside the radius of 10, yet it would lie
    // inside a square cap.
    EXPECT_TRUE(near(at(650 + 9, 300 + 9), kBackground)) << "the cap is round, not square";
    EXPECT_TRUE(near(at(663, 300), kBackground));
    // A translucent segment blends once everywhere, also where its triangles meet.
    const Color4B half{148, 40, 60, 255};
    // The samples take in both caps, the ends at 450 and 650 where cap and body join, and the
    // middle.
    for (float x : {442.0f, 450.0f, 451.0f, 550.0f, 649.0f, 650.0f, 658.0f})
        EXPECT_TRUE(near(at(x, 200), half)) << "x " << x;
}

// Every pixel well inside the capsule is painted, none well outside it, whatever the
// angle and the output's stretch (the software filler can leave holes in thin triangles).
TEST_F(SdlRendererTest, SegmentsCoverTheirCapsuleWithoutHoles) {
    struct Line {
        Vec2 from, to;
        float radius;
    };
    // The mix covers flat, slanted and steep lines, thin and thick ones, and one of zero length,
    // which must come out as a disc.
    const Line lines[] = {
        {{100, 900}, {300, 900}, 8},  {{100, 700}, {280, 800}, 8},  {{400, 650}, {420, 950}, 5},
        {{480, 700}, {700, 940}, 12}, {{100, 300}, {330, 520}, 30}, {{520, 300}, {520, 300}, 20},
        {{600, 100}, {700, 500}, 3},
    };
    Scene* scene = sceneOnBackground();
    auto* node = DrawNode::create();
    for (const Line& l : lines) node->drawSegment(l.from, l.to, l.radius, {1, 1, 1, 1});
    scene->addChild(node);
    DrawList list;
    director().drawScene(list);

    // Distance from p to the nearest point of the segment. t is the projection along the line,
    // clamped to the ends: for (100, 900) to (300, 900), p = (350, 900) gives 1.25, cut to 1, so
    // the distance is 50. A zero-length line takes t = 0, which avoids dividing by zero.
    auto distance = [](Vec2 p, const Line& l) {
        Vec2 d = l.to - l.from;
        float len2 = d.x * d.x + d.y * d.y;
        float t = len2 > 0 ? std::clamp(((p.x - l.from.x) * d.x + (p.y - l.from.y) * d.y) / len2,
                                        0.0f, 1.0f)
                           : 0;
        return p.distance(l.from + d * t);
    };
    for (Size output : {Size(768, 1024), Size(400, 800)}) {
        auto target = OffscreenRenderer::create(int(output.width), int(output.height));
        ASSERT_NE(target, nullptr);
        target->render(list);
        float sx = output.width / 768, sy = output.height / 1024;
        // For 400 x 800 the smaller scale is 0.52, giving a slack of 2.88. That is just under the
        // smallest radius, 3, so even the thinnest line keeps a core that is checked.
        float slack = 1.5f / std::min(sx, sy);  // a pixel and a half, in design units
        int holes = 0, spills = 0;
        for (int y = 0; y < target->height(); ++y) {
            for (int x = 0; x < target->width(); ++x) {
                // Maps the pixel's centre back to design space, flipping y: at 768 x 1024, pixel
                // (0, 0) becomes (0.5, 1023.5).
                Vec2 p((float(x) + 0.5f) / sx, 1024 - (float(y) + 0.5f) / sy);
                float nearest = 1e9f;
                // Signed distance to the closest outline: negative inside a capsule, positive
                // outside. Taking the minimum over the lines treats them as one shape, so one
                // capsule's paint is not a spill for another.
                for (const Line& l : lines) nearest = std::min(nearest, distance(p, l) - l.radius);
                Color4B c = target->pixel(x, y);
                bool white = c.r > 240 && c.g > 240 && c.b > 240;
                // Pixels within the slack of an outline are not judged, since rounding or partial
                // cover may go either way there.
                if (nearest < -slack && !white) ++holes;
                if (nearest > slack && white) ++spills;
            }
        }
        EXPECT_EQ(holes, 0) << output.width << " x " << output.height;
        EXPECT_EQ(spills, 0) << output.width << " x " << output.height;
    }
}

// Tiles laid edge to edge stay closed on an output whose scale is not whole.
TEST_F(SdlRendererTest, AdjacentImagesAndFillsLeaveNoGaps) {
    assets.addImage("tile.png", 52, 52, 0xF0E0C0FF);
    Scene* scene = sceneOnBackground();
    for (int i = 0; i < 12; ++i) {
        // Sprites are placed by their centre and layers by their lower-left corner, so the extra
        // 26, half a tile, lines the images up with the fills.
        sprite(scene, "tile.png", {72.3f + 26 + 52 * float(i), 500});
        LayerColor* fill = LayerColor::create({200, 40, 40, 255}, 52, 52);
        fill->setPosition(72.3f + 52 * float(i), 300);
        scene->addChild(fill);
    }
    DrawList list;
    director().drawScene(list);
    // Hides the fixture's target on purpose of size: at 500 / 768 a 52-unit tile is 33.85 pixels
    // wide, so seams fall between whole pixels.
    auto out = OffscreenRenderer::create(500, 700);
    ASSERT_NE(out, nullptr);
    out->render(list);

    const float sx = 500.0f / 768, sy = 700.0f / 1024;
    auto row = [&](float designY) { return static_cast<int>((1024 - designY) * sy); };
    // Limits the check to columns the row of tiles covers fully. The left edge 72.3 maps to 47.07,
    // so the first is 48; the right edge 696.3 maps to 453.3, so the last is 452.
    int first = static_cast<int>(std::ceil(72.3f * sx)),
        last = static_cast<int>((72.3f + 624) * sx) - 1;
    for (int x = first; x <= last; ++x) {
        EXPECT_TRUE(near(out->pixel(x, row(500)), {240, 224, 192, 255})) << "image column " << x;
        // 326 is the middle of the fills, which span 300 to 352, so rounding of the row cannot
        // reach their upper or lower edge.
        EXPECT_TRUE(near(out->pixel(x, row(326)), {200, 40, 40, 255})) << "fill column " << x;
    }
}

TEST_F(SdlRendererTest, DesignSpaceStretchesOntoAnyOutputSize) {
    auto wide = OffscreenRenderer::create(400, 200);
    ASSERT_NE(wide, nullptr);
    Scene* scene = sceneOnBackground();
    Sprite* corner = sprite(scene, "white.png", {50, 974});  // the top-left 100 x 100
    corner->setColor({255, 0, 0});
    DrawList list;
    director().drawScene(list);
    wide->render(list);

    // 768 x 1024 onto 400 x 200: x times 0.52, y times 0.195, never letterboxed.
    EXPECT_TRUE(near(wide->pixel(0, 0), {255, 0, 0, 255}));
    // The 100 x 100 corner becomes about 52.1 x 19.5 pixels: column 50 and row 18 are inside,
    // column 54 and row 21 outside.
    EXPECT_TRUE(near(wide->pixel(50, 18), {255, 0, 0, 255}));
    EXPECT_TRUE(near(wide->pixel(54, 10), kBackground));
    EXPECT_TRUE(near(wide->pixel(20, 21), kBackground));
    EXPECT_TRUE(near(wide->pixel(399, 199), kBackground));
}

TEST_F(SdlRendererTest, UploadsEachImageOnceAndLabelsOnlyWhenTheirPixelsChange) {
    Scene* scene = sceneOnBackground();
    sprite(scene, "white.png", {100, 100});
    sprite(scene, "white.png", {300, 100});
    Label* label = Label::createWithTTF("12", FontCache::kFallbackFont, 40);
    label->setPosition(384, 512);
    scene->addChild(label);
    SdlRenderer& r = out->renderer();

    render();
    // The two sprites share one image and so one upload; this counter adds up over renders, while
    // cachedTextures() gives the number held now.
    EXPECT_EQ(r.textureUploads(), 2u) << "one image file, one label";
    label->setOpacity(100);
    label->setPosition(200, 200);
    frames(1);
    render();
    EXPECT_EQ(r.textureUploads(), 2u) << "opacity and position need no new pixels";
    // New text means new pixels: uploads go from 2 to 3, but the cache stays at 2 because the old
    // text's texture is not kept beside the new one.
    label->setString("13");
    render();
    EXPECT_EQ(r.textureUploads(), 3u);
    EXPECT_EQ(r.cachedTextures(), 2u);

    label->removeFromParent();
    frames(1);
    render();
    EXPECT_EQ(r.cachedTextures(), 1u) << "a destroyed label's texture is dropped";
}

TEST_F(SdlRendererTest, UndecodableImageDrawsNothingAndWarnsOnce) {
    Scene* scene = sceneOnBackground();
    std::string path = (assets.root() / "images" / "broken.png").string();
    std::ofstream(path) << "not an image";
    Sprite* broken = Sprite::create();
    // The size is passed in, so the sprite has an area covering the probe although the file holds
    // no image.
    broken->setTexture(Texture::fromFile(path, 100, 100));
    broken->setPosition(384, 512);
    scene->addChild(broken);
    // Drops lines logged during set-up, so that the single line expected after two renders must
    // come from drawing.
    logLines.clear();
    render();
    render();
    EXPECT_TRUE(near(at(384, 512), kBackground));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("broken.png"), std::string::npos) << logLines[0];
}

}  // namespace
}  // namespace qe
