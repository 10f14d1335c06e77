/*
 * Paints large scene backgrounds, dimming overlays, and decorative bands, foliage and boards with
 * cairo. A scene starts with a gradient over the whole canvas, and the helpers then add light,
 * clouds, hills, stars or leaves on top, so the call order decides what covers what. Scattered
 * details come from a Random seeded with the image name and passed by reference; helpers that
 * share it continue one sequence, so an extra draw in one changes everything placed after it. Some
 * positions are fixed pixels, while others scale with the image.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "Painters.h"
#include "Widgets.h"

namespace artgen {

namespace {

void fillVertical(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, w, h);
    setVerticalGradient(cr, top, bottom, 0, h);
    cairo_fill(cr);
}

// Large soft translucent circles ("bokeh") scattered over a scene.
void bokeh(cairo_t* cr, Random& rng, double w, double h, int count, Rgb color, double maxAlpha) {
    // A circle takes four numbers from the shared generator, so changing the count also moves
    // whatever the caller scatters afterwards.
    for (int i = 0; i < count; ++i) {
        const double x = rng.uniform(0, w), y = rng.uniform(0, h);
        const double r = rng.uniform(30, 130);
        // The strength varies from a quarter of maxAlpha to all of it; 0.18 gives 0.045 to 0.18.
        const double a = rng.uniform(0.25, 1) * maxAlpha;
        // The alpha falls to 0 exactly at the circle's radius, so the fill below shows no hard
        // edge.
        setRadialGradient(cr, x, y, r, color, color, a, 0);
        circle(cr, x, y, r);
        cairo_fill(cr);
    }
}

// Wide soft diagonal light beams.
void beams(cairo_t* cr, double h, double alpha) {
    for (int i = 0; i < 4; ++i) {
        // The beams are 120 wide, 260 apart and shift right by 0.45 of the height on the way down.
        // The first starts left of the canvas: with a height of 1000 it goes from -200 at the top
        // to 250 at the bottom.
        const double x = -200 + i * 260;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 120, 0);
        cairo_line_to(cr, x + 120 + h * 0.45, h);
        cairo_line_to(cr, x + h * 0.45, h);
        cairo_close_path(cr);
        setColor(cr, kWhite, alpha * (i % 2 == 0 ? 1 : 0.6));
        cairo_fill(cr);
    }
}

void cloud(cairo_t* cr, double x, double y, double s, double alpha) {
    static constexpr double kPuffs[][3] = {{0, 0, 34},    {38, -14, 42}, {80, -2, 36},
                                           {112, 10, 26}, {-30, 12, 24}, {50, 14, 34}};
    // The puffs are gathered in one path and filled once, so the translucent white does not add up
    // where they overlap. The scale s applies to offsets and radii alike, and x, y is the centre
    // of the first puff, not of the cloud.
    for (const auto& p : kPuffs) circle(cr, x + p[0] * s, y + p[1] * s, p[2] * s);
    setColor(cr, kWhite, alpha);
    cairo_fill(cr);
}

// A rolling hill band whose top follows a few sine waves.
void hill(cairo_t* cr, double w, double h, double base, double amp, double phase, Rgb top,
          Rgb bottom) {
    cairo_move_to(cr, 0, h);
    // Samples the crest every 8 px. The second wave is shorter and has 0.4 of the amplitude, so
    // the crest stays within 1.4 * amp of base: for 860 and 40, between y = 804 and 916. A width
    // that is a multiple of 8, such as 768, gets its last sample on the right edge.
    for (int x = 0; x <= static_cast<int>(w); x += 8) {
        const double y = base - amp * std::sin(x / w * 2.2 * M_PI + phase) -
                         amp * 0.4 * std::sin(x / w * 5.1 * M_PI + phase * 2);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    setVerticalGradient(cr, top, bottom, base - amp, h);
    cairo_fill(cr);
}

void starField(cairo_t* cr, Random& rng, double w, double h, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.uniform(0, w), y = rng.uniform(0, h);
        const double r = rng.uniform(0.6, 1.8);
        circle(cr, x, y, r);
        setColor(cr, kWhite, rng.uniform(0.3, 0.9));
        cairo_fill(cr);
    }
    // Adds one four-pointed sparkle for every twelve dots, rounded down: 260 dots give 21
    // sparkles, 90 give 7, and fewer than 12 give none.
    for (int i = 0; i < count / 12; ++i) {
        const double x = rng.uniform(0, w), y = rng.uniform(0, h);
        const double r = rng.uniform(4, 8);
        star(cr, x, y, r, r * 0.22, 4);
        setColor(cr, kWhite, rng.uniform(0.5, 0.9));
        cairo_fill(cr);
    }
}

void rays(cairo_t* cr, double cx, double cy, double length, int count, Rgb color, double alpha) {
    for (int i = 0; i < count; ++i) {
        // A wedge fills half of its angular step, and the other half stays open. With 18 rays the
        // step is 20 degrees and the wedge 10.
        const double a0 = i * 2 * M_PI / count, a1 = a0 + M_PI / count;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + length * std::cos(a0), cy + length * std::sin(a0));
        cairo_line_to(cr, cx + length * std::cos(a1), cy + length * std::sin(a1));
        cairo_close_path(cr);
    }
    // One gradient serves all wedges and fades to 0 at their full length, which hides their
    // straight outer ends.
    setRadialGradient(cr, cx, cy, length, color, color, alpha, 0);
    cairo_fill(cr);
}

// One leaf: a pointed oval with a midrib, `length` long, pointing along `angle`.
void leaf(cairo_t* cr, double x, double y, double length, double angle, Rgb color) {
    cairo_save(cr);
    // Moving the origin to the stem and rotating lets the rest draw a leaf lying along the x axis.
    // The shading turns with the leaf as a result.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // This is the offset of the curve's control points, and the outline stays inside them: a leaf
    // 50 long has w = 21 but bulges only about 14 to either side.
    const double w = length * 0.42;
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -w, length * 0.75, -w * 0.8, length, 0);
    cairo_curve_to(cr, length * 0.75, w * 0.8, length * 0.3, w, 0, 0);
    cairo_close_path(cr);
    setVerticalGradient(cr, lighten(color, 0.25), darken(color, 0.15), -w, w);
    // The path is kept because the outline stroke below uses it again.
    cairo_fill_preserve(cr);
    setColor(cr, darken(color, 0.35), 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, length * 0.05, 0);
    cairo_line_to(cr, length * 0.9, 0);
    setColor(cr, lighten(color, 0.45), 0.7);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Fills a rounded box with a wood gradient, then draws five wavy grain lines per plank and a seam
// between neighbouring planks. The clip keeps all of this inside the box and is undone before
// returning, so callers can add rims and bolts freely.
void woodPlanks(cairo_t* cr, Box box, double radius, const ToneColors& wood, int planks,
                uint64_t seed) {
    cairo_save(cr);
    roundedRect(cr, box, radius);
    cairo_clip(cr);
    setVerticalGradient(cr, wood.top, wood.bottom, box.y, box.bottom());
    cairo_paint(cr);
    // The generator is local, so calling this does not disturb a sequence the caller may be using.
    Random rng(seed);
    const double ph = box.h / planks;
    for (int p = 0; p < planks; ++p) {
        const double y = box.y + p * ph;
        for (int g = 0; g < 5; ++g) {
            // Grain stays in the middle 70% of its plank. On a plank 100 high that is 15 to 85, so
            // waves of at most 3 px do not reach the seams.
            const double gy = y + rng.uniform(0.15, 0.85) * ph;
            const double amp = rng.uniform(1, 3);
            const double freq = rng.uniform(0.01, 0.03);
            cairo_move_to(cr, box.x, gy);
            for (double x = box.x; x <= box.right(); x += 6) {
                cairo_line_to(cr, x, gy + amp * std::sin(x * freq + g));
            }
            setColor(cr, wood.edge, 0.18);
            cairo_set_line_width(cr, rng.uniform(1, 2.2));
            cairo_stroke(cr);
        }
        // The first plank's top is the edge of the board, so it gets no seam; three planks have
        // two.
        if (p > 0) {
            cairo_move_to(cr, box.x, y);
            cairo_line_to(cr, box.right(), y);
            setColor(cr, wood.edge, 0.55);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            cairo_move_to(cr, box.x, y + 2);
            cairo_line_to(cr, box.right(), y + 2);
            setColor(cr, kWhite, 0.2);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace

void paintSplashBack(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    fillVertical(cr, w, h, hex(0x5a2ea6), hex(0xe0569a));
    rays(cr, w / 2, h * 0.43, h * 0.75, 18, kWhite, 0.12);
    Random rng(hashName(image.name.c_str()));
    bokeh(cr, rng, w, h, 16, hex(0xffe0f0), 0.18);
}

void paintSplashLogo(Canvas& canvas, const Image& image) {
    // This overlay is only ever shown in the squeezed splash layer, so it is drawn
    // stretched by 1 / 0.76 to look right there.
    cairo_t* cr = canvas.cr();
    // The caption holds the word, a newline and the tagline. Without a newline both parts become
    // the whole caption, because npos + 1 wraps to 0.
    const std::string word = image.caption.substr(0, image.caption.find('\n'));
    const std::string tagline = image.caption.substr(image.caption.find('\n') + 1);
    const double centreY = 470;
    cairo_save(cr);
    // Moving to centreY, scaling and moving back stretches the drawing about y = 470, which stays
    // in place. A point at y = 400 ends up near 378.
    cairo_translate(cr, 0, centreY);
    cairo_scale(cr, 1, 1 / 0.76);
    cairo_translate(cr, 0, -centreY);
    const ToneColors& wood = tone(Tone::Wood);
    const double tile = 74, gap = 4;
    // Six letters take 6 * 74 + 5 * 4 = 464 px, so in an image 768 wide the row starts at x = 152.
    const double total = word.size() * tile + (word.size() - 1) * gap;
    const double x0 = (image.width - total) / 2, y0 = 400;
    for (size_t i = 0; i < word.size(); ++i) {
        // The value is added to y, which grows downward, so every second tile sits 10 px lower,
        // not higher.
        const double lift = (i % 2 == 0) ? 0 : 10;
        const Box body{x0 + i * (tile + gap), y0 + lift, tile, tile};
        drawBody(canvas, body, 14, wood, 6);
        TextStyle s;
        s.size = 58;
        s.fill = kLetterInk;
        // The word is split by bytes, so its letters have to be single-byte characters.
        drawText(cr, std::string(1, word[i]), body.cx(), body.cy() + 1, tile, s);
    }
    drawRibbon(canvas, {144, 500, 480, 90}, tone(Tone::Orange));
    drawText(cr, tagline, 384, 535, 320, captionStyle(tone(Tone::Orange), 44));
    cairo_restore(cr);
}

void paintSkyScene(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    fillVertical(cr, w, h, hex(0x5cc4f5), hex(0xd4f3ff));
    setRadialGradient(cr, 620, 170, 300, hex(0xfff6c8), hex(0xfff6c8), 0.75, 0);
    circle(cr, 620, 170, 300);
    cairo_fill(cr);
    // The rays share the centre of the sun's glow. They come before the clouds, which therefore
    // pass in front of the light.
    rays(cr, 620, 170, 700, 14, kWhite, 0.16);
    cloud(cr, 90, 330, 1.0, 0.85);
    cloud(cr, 520, 470, 0.8, 0.75);
    cloud(cr, 230, 610, 0.6, 0.6);
    cloud(cr, 610, 700, 0.9, 0.55);
    // The hills go from far to near: the bases move down from 860 to 980, and each later band
    // covers the lower part of the one before.
    hill(cr, w, h, 860, 40, 0.4, hex(0xb4ec8c), hex(0x7ccf5c));
    hill(cr, w, h, 920, 34, 2.3, hex(0x8ddb62), hex(0x4fae3e));
    hill(cr, w, h, 980, 22, 4.1, hex(0x62c04a), hex(0x3a9232));
}

void paintBlobScene(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    const ToneColors& c = tone(image.tone);
    // The Navy tone switches to fixed night colours, weaker beams and a stronger vignette; other
    // tones derive the gradient from their own palette.
    const bool dark = image.tone == Tone::Navy;
    const Rgb top = dark ? hex(0x3b2f7a) : lighten(c.top, 0.25);
    const Rgb bottom = dark ? hex(0x1a1740) : c.bottom;
    fillVertical(cr, w, h, top, bottom);
    beams(cr, h, dark ? 0.035 : 0.07);
    Random rng(hashName(image.name.c_str()));
    bokeh(cr, rng, w, h, 18, dark ? hex(0x9a7cff) : kWhite, dark ? 0.22 : 0.3);
    // A soft vignette keeps the edges calm behind the buttons.
    setRadialGradient(cr, w / 2, h / 2, h * 0.75, kBlack, kBlack, 0, dark ? 0.35 : 0.18);
    // The vignette is clear at the centre and darkens outward. It is painted after the light
    // effects so that it dims them too.
    cairo_paint(cr);
}

void paintGalaxyScene(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    fillVertical(cr, w, h, hex(0x10163f), hex(0x3a1c66));
    static constexpr double kNebulae[][4] = {
        {180, 260, 320, 0}, {600, 520, 360, 1}, {260, 820, 300, 2}, {650, 130, 220, 1}};
    static constexpr Rgb kNebulaColors[] = {hex(0x4f7bff), hex(0xc04fd8), hex(0x2fc4d8)};
    for (const auto& n : kNebulae) {
        // The fourth value in a row is an index into the colour table, stored as a double like its
        // neighbours, so it has to stay between 0 and 2.
        const Rgb col = kNebulaColors[static_cast<int>(n[3])];
        setRadialGradient(cr, n[0], n[1], n[2], col, col, 0.35, 0);
        circle(cr, n[0], n[1], n[2]);
        cairo_fill(cr);
    }
    Random rng(hashName(image.name.c_str()));
    starField(cr, rng, w, h, 260);
}

void paintWheelScene(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    fillVertical(cr, w, h, hex(0xffd9a0), hex(0xf77f5a));
    Random rng(hashName(image.name.c_str()));
    // The height passed here limits the circle centres to the upper 55% of the scene, and the hill
    // is painted afterwards.
    bokeh(cr, rng, w, h * 0.55, 12, kWhite, 0.22);
    hill(cr, w, h, 930, 26, 1.2, hex(0xf6a070), hex(0xe0694a));
    // The wheel area around the wheel centre (384, 324), y up: a soft disc and rim.
    const double cx = 384, cy = h - 324, r = 236;
    dropShadow(
        canvas, [&](cairo_t* c) { circle(c, cx, cy, r); }, 0, 8, 10, 0.25);
    circle(cr, cx, cy, r);
    // The gradient's centre is 0.3 r above the disc's centre and its radius is 1.3 r, so it ends
    // exactly at the lowest point of the disc.
    setRadialGradient(cr, cx, cy - r * 0.3, r * 1.3, hex(0xfff4e4), hex(0xffd2b0), 0.92, 0.85);
    cairo_fill(cr);
    // The 6 px line is centred 4 px inside the disc, so it covers the ring from 7 px to 1 px
    // inside the edge.
    circle(cr, cx, cy, r - 4);
    setColor(cr, kWhite, 0.9);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    circle(cr, cx, cy, r - 22);
    setColor(cr, hex(0xf0a070), 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void paintGardenScene(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    fillVertical(cr, w, h, hex(0xc9f2a8), hex(0x4fae55));
    beams(cr, h, 0.08);
    Random rng(hashName(image.name.c_str()));
    bokeh(cr, rng, w, h, 16, hex(0xf6ffd8), 0.28);
    for (int i = 0; i < 26; ++i) {
        const double x = rng.uniform(0, w), y = rng.uniform(0, h);
        leaf(cr, x, y, rng.uniform(30, 70), rng.uniform(0, 2 * M_PI), hex(0x8fd46c));
    }
    // A translucent wash in the green of the gradient's lower end goes over everything, leaves
    // included, so they recede into the background.
    setColor(cr, hex(0x4fae55), 0.35);
    cairo_paint(cr);
}

void paintSunburstScene(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    // The wheel centre (layer y 734) lands at y = 348 of this image once the panel
    // and this background are squeezed.
    const double cx = w / 2, cy = 348;
    setRadialGradient(cr, cx, cy, h * 0.9, hex(0x8a4fe0), hex(0x241255));
    cairo_paint(cr);
    // The rays use the same centre as the gradient, so both move together if cy changes.
    rays(cr, cx, cy, h, 24, hex(0xffe08a), 0.22);
    Random rng(hashName(image.name.c_str()));
    starField(cr, rng, w, h, 90);
}

// Lays one flat, nearly black tint at 62% over the canvas. The image parameter has no name because
// neither size nor tone is needed.
void paintDimmer(Canvas& canvas, const Image&) {
    cairo_set_source_rgba(canvas.cr(), 0.03, 0.04, 0.1, 0.62);
    cairo_paint(canvas.cr());
}

void paintGlowDimmer(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgba(cr, 0.03, 0.02, 0.1, 0.7);
    cairo_paint(cr);
    // The rays and the violet glow below share a centre a third of the way down; both lie over the
    // dark tint and would be muted if it came later.
    rays(cr, image.width / 2.0, image.height * 0.33, image.height * 0.7, 16, hex(0xffd66a), 0.16);
    setRadialGradient(cr, image.width / 2.0, image.height * 0.33, 360, hex(0xb07cff), hex(0xb07cff),
                      0.35, 0);
    cairo_paint(cr);
}

void paintTopBand(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    const ToneColors& c = tone(image.tone);
    // The last 14 px are kept for the shadow. An image 100 high has a band of 86, with the rim
    // covering y = 82 to 86.
    const double body = h - 14;
    cairo_rectangle(cr, 0, 0, w, body);
    setVerticalGradient(cr, darken(c.bottom, 0.3), c.bottom, 0, body, 0.82);
    cairo_fill(cr);
    // Fading shadow under the band, then a light rim on its lower edge.
    cairo_rectangle(cr, 0, body, w, h - body);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, body, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context keeps its own reference while the pattern is its source, so dropping this one is
    // fine and avoids a leak.
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, body - 4, w, 4);
    setColor(cr, lighten(c.top, 0.3), 0.9);
    cairo_fill(cr);
}

void paintKeyboardBack(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    const ToneColors& c = tone(image.tone);
    cairo_rectangle(cr, 0, 8, w, h - 8);
    setVerticalGradient(cr, c.bottom, darken(c.bottom, 0.45), 8, h);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, w, 8);
    setVerticalGradient(cr, lighten(c.top, 0.3), c.top, 0, 8);
    cairo_fill(cr);
    // A shadow 10 px deep starts right under the 8 px light lip and makes the lip stand out. It is
    // painted over the body, so it must follow the body fill.
    cairo_rectangle(cr, 0, 8, w, 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 8, 0, 18);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void paintGlowStrip(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    const ToneColors& c = tone(image.tone);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    // The outer stops have alpha 0 and the middle one 0.85, so the strip glows at half height and
    // fades to nothing at both edges.
    cairo_pattern_add_color_stop_rgba(p, 0, c.top.r, c.top.g, c.top.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, c.bottom.r, c.bottom.g, c.bottom.b, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, c.top.r, c.top.g, c.top.b, 0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The bright core is 4 px thick and centred on the strongest part of the glow.
    cairo_rectangle(cr, 0, h / 2 - 2, w, 4);
    setColor(cr, lighten(c.top, 0.6), 0.9);
    cairo_fill(cr);
}

void paintLeaves(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    const bool top = image.index == 1;  // leaf 1 hangs from the top edge, leaf 0 grows up
    Random rng(hashName(image.name.c_str()));
    static constexpr Rgb kGreens[] = {hex(0x3f9a3c), hex(0x5fbf4a), hex(0x7fd65a), hex(0x2f7f35)};
    cairo_save(cr);
    if (top) {
        // Together these map y to h - y. The code below can then always grow leaves from the
        // bottom edge, and the flip turns them into hanging ones.
        cairo_translate(cr, 0, h);
        cairo_scale(cr, 1, -1);
    }
    // Bushes in the two corners, thinning toward the middle.
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 36; ++i) {
            const double t = rng.uniform(0, 1);
            // Squaring t crowds the leaves toward the corner: t = 0.5 lands at 0.105 of the width,
            // not 0.21. A bush reaches at most 0.42 of the width from its side.
            const double x = side == 0 ? t * t * w * 0.42 : w - t * t * w * 0.42;
            // The bush gets lower toward the middle. For a height of 200, leaf stems start up to
            // 140 px above the bottom at the corner, but at most 14 px at the inner end.
            const double reach = (1 - t) * h * 0.9 + 20;
            const double y = h - rng.uniform(0, reach * 0.7);
            const double len = rng.uniform(40, 80) * (1.1 - t * 0.5);
            // An angle of -pi / 2 points up, as y grows downward. The sign mirrors the lean, so
            // leaves on both sides mostly tilt toward the middle.
            const double up = -M_PI / 2 + (side == 0 ? 1 : -1) * rng.uniform(-0.2, 0.9);
            leaf(cr, x, y, len, up, kGreens[rng.next() % 4]);
        }
    }
    // Ten smaller leaves fill the gap between the bushes. Their stems start 4 px below the edge,
    // so the bases are cut off by the image.
    for (int i = 0; i < 10; ++i) {
        const double x = rng.uniform(0.2, 0.8) * w;
        leaf(cr, x, h + 4, rng.uniform(30, 46), -M_PI / 2 + rng.uniform(-0.8, 0.8),
             kGreens[rng.next() % 4]);
    }
    cairo_restore(cr);
}

void paintGarland(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width;
    Random rng(hashName(image.name.c_str()));
    // A vine along the top edge with leaves hanging from it.
    cairo_move_to(cr, 10, 18);
    cairo_curve_to(cr, w * 0.3, 40, w * 0.7, 40, w - 10, 18);
    setColor(cr, hex(0x3c7a2e));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    static constexpr Rgb kGreens[] = {hex(0x4fae4a), hex(0x6fcb52), hex(0x3a8f3a)};
    for (int i = 0; i < 26; ++i) {
        const double t = (i + 0.5) / 26;
        const double x = 10 + t * (w - 20);
        // The sine follows the vine closely enough without evaluating its curve: at the middle the
        // vine is at y = 34.5 and the leaf stems at 37.8, near its lower side.
        const double y = 18 + 22 * std::sin(t * M_PI) * 0.9;
        const double len = rng.uniform(34, 62) * (0.7 + 0.3 * std::sin(t * M_PI));
        leaf(cr, x, y, len, M_PI / 2 + rng.uniform(-0.7, 0.7), kGreens[rng.next() % 3]);
    }
    for (int i = 0; i < 5; ++i) {
        // The five stars are spaced evenly from 15% to 85% of the width.
        const double x = w * (0.15 + 0.175 * i);
        const double y = 34 + 10 * std::sin((0.15 + 0.175 * i) * M_PI);
        star(cr, x, y, 9, 4, 5);
        setColor(cr, i % 2 == 0 ? hex(0xffe35c) : hex(0xff8fb6));
        cairo_fill(cr);
    }
}

void paintSignboard(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    const ToneColors& wood = tone(image.tone);
    // Ropes run up off the screen (the top fifth of this image is above it).
    for (const double x : {110.0, w - 110}) {
        // The ropes end at y = 80 while the board starts at 60, so the board, painted later, hides
        // their lower ends.
        cairo_rectangle(cr, x - 5, 0, 10, 80);
        setVerticalGradient(cr, hex(0xcaa46a), hex(0x9a7440), 0, 80);
        cairo_fill(cr);
    }
    const Box board{14, 60, w - 28, h - 80};
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, board, 30); }, 0, 8, 8, 0.4);
    roundedRect(cr, board.moved(0, 7), 30);
    setColor(cr, wood.edge);
    cairo_fill(cr);
    // The same box and radius as the lip are used here, so the planks cover it except for the 7 px
    // showing below.
    woodPlanks(cr, board, 30, wood, 3, hashName(image.name.c_str()));
    roundedRect(cr, board.inset(10), 22);
    setColor(cr, wood.edge, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The bolts use the same x positions as the ropes, so the two loops have to change together.
    for (const double x : {110.0, w - 110}) {
        circle(cr, x, board.y + 22, 8);
        setColor(cr, hex(0x6b6f78));
        cairo_fill(cr);
        circle(cr, x - 2, board.y + 20, 3);
        setColor(cr, kWhite, 0.6);
        cairo_fill(cr);
    }
}

void paintGridBackdrop(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const Box box{6, 6, image.width - 12.0, image.height - 12.0};
    roundedRect(cr, box, 40);
    // The panel stays translucent at 0.62, so whatever the image is placed over remains visible
    // through it.
    setVerticalGradient(cr, hex(0x1e3a2a), hex(0x10241a), box.y, box.bottom(), 0.62);
    cairo_fill(cr);
    roundedRect(cr, box.inset(2), 38);
    setColor(cr, kWhite, 0.45);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundedRect(cr, box.inset(12), 30);
    setColor(cr, kWhite, 0.12);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void paintHeaderBar(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    const ToneColors& wood = tone(image.tone);
    // The bar is 20 px wider than the image on both sides, which keeps its ends and the shadow's
    // ends out of view.
    const Box bar{-20, 0, w + 40, h - 20};
    dropShadow(
        canvas, [&](cairo_t* c) { cairo_rectangle(c, bar.x, bar.y, bar.w, bar.h); }, 0, 6, 6, 0.4);
    // The strip starts 2 px above the bar's bottom, so the planks overlap it without a gap and 6
    // px remain visible as a lip.
    cairo_rectangle(cr, 0, bar.bottom() - 2, w, 8);
    setColor(cr, wood.edge);
    cairo_fill(cr);
    woodPlanks(cr, bar, 0, wood, 2, hashName(image.name.c_str()));
    cairo_rectangle(cr, 0, bar.bottom() - 3, w, 3);
    setColor(cr, lighten(wood.top, 0.4), 0.8);
    cairo_fill(cr);
}

}  // namespace artgen
