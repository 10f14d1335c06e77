#include <algorithm>
#include <cmath>
#include <string>

#include "Painters.h"
#include "Widgets.h"

namespace artgen {

namespace {

// Prizes of the spin wheel, by sector (the prize table's order).
constexpr int kPrizes[6] = {15, 25, 50, 75, 100, 150};
constexpr Rgb kSectorColors[6] = {hex(0xff5a5f), hex(0xffa02e), hex(0xffd23a),
                                  hex(0x4cc35a), hex(0x3aa0f0), hex(0xa35ae8)};

// The stand parts are placed by their own centres, each off the wheel centre by a
// fixed amount. Where the wheel centre falls (pixels, y down) inside a part of size
// w x h whose centre lies (dx, dyUp) from the wheel centre (design units, y up).
struct Point {
    double x, y;
};
constexpr Point wheelCentreIn(double w, double h, double dx, double dyUp) {
    return {w / 2 - dx, h / 2 + dyUp};
}

void drawSectors(cairo_t* cr, double cx, double cy, double r, bool withText) {
    for (int k = 0; k < 6; ++k) {
        // Sector k is centred 60 k degrees clockwise from the pointer at the top.
        const double mid = -M_PI / 2 + k * M_PI / 3;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, mid - M_PI / 6, mid + M_PI / 6);
        cairo_close_path(cr);
        setRadialGradient(cr, cx, cy, r, lighten(kSectorColors[k], 0.45), kSectorColors[k]);
        cairo_fill(cr);
    }
    for (int k = 0; k < 6; ++k) {
        const double edge = -M_PI / 2 + k * M_PI / 3 + M_PI / 6;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(edge), cy + r * std::sin(edge));
    }
    setColor(cr, kWhite, 0.95);
    cairo_set_line_width(cr, std::max(1.5, r * 0.018));
    cairo_stroke(cr);
    if (!withText) {
        for (int k = 0; k < 6; ++k) {
            const double mid = -M_PI / 2 + k * M_PI / 3;
            circle(cr, cx + r * 0.62 * std::cos(mid), cy + r * 0.62 * std::sin(mid), r * 0.09);
        }
        setColor(cr, kWhite, 0.9);
        cairo_fill(cr);
        return;
    }
    for (int k = 0; k < 6; ++k) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, k * M_PI / 3);
        TextStyle s;
        s.size = r * 0.2;
        s.fill = kWhite;
        s.outline = darken(kSectorColors[k], 0.45);
        s.outlineWidth = r * 0.017;
        s.shadowAlpha = 0.25;
        drawText(cr, std::to_string(kPrizes[k]), 0, -r * 0.7, r * 0.42, s);
        drawCoin(cr, 0, -r * 0.44, r * 0.09);
        cairo_restore(cr);
    }
}

void drawPointer(Canvas& canvas, double cx, double tipY, double baseY, double halfWidth) {
    cairo_t* cr = canvas.cr();
    auto shape = [&](cairo_t* c) {
        cairo_move_to(c, cx, tipY);
        cairo_curve_to(c, cx + halfWidth * 0.4, tipY - (tipY - baseY) * 0.3, cx + halfWidth,
                       baseY + (tipY - baseY) * 0.4, cx + halfWidth, baseY + halfWidth * 0.2);
        cairo_arc_negative(c, cx, baseY + halfWidth * 0.2, halfWidth, 0, M_PI);
        cairo_curve_to(c, cx - halfWidth, baseY + (tipY - baseY) * 0.4, cx - halfWidth * 0.4,
                       tipY - (tipY - baseY) * 0.3, cx, tipY);
        cairo_close_path(c);
    };
    dropShadow(canvas, shape, 2, 4, 3, 0.4);
    shape(cr);
    setVerticalGradient(cr, hex(0xff8a7a), hex(0xc8202a), baseY - halfWidth, tipY);
    cairo_fill_preserve(cr);
    setColor(cr, kWhite);
    cairo_set_line_width(cr, std::max(1.5, halfWidth * 0.12));
    cairo_stroke(cr);
    circle(cr, cx, baseY + halfWidth * 0.2, halfWidth * 0.35);
    setColor(cr, hex(0xffe08a));
    cairo_fill(cr);
}

}  // namespace

void paintSpinWheel(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double cx = image.width / 2.0, cy = image.height / 2.0;
    const double r = std::min(cx, cy) - 4;
    const bool big = image.width > 200;
    circle(cr, cx, cy, r + 2);
    setColor(cr, kWhite);
    cairo_fill(cr);
    drawSectors(cr, cx, cy, r - (big ? 4 : 2), big);
}

void paintSpinStandBack(Canvas& canvas, const Image& image) {
    // Placed at (416, 716.5) with the wheel centre at (383.5, 734): a dark back
    // plate a little wider than the rim, its shadow to the lower right, on a gold foot.
    cairo_t* cr = canvas.cr();
    const Point c = wheelCentreIn(image.width, image.height, 32.5, -17.5);
    const ToneColors& colors = tone(image.tone);
    const ToneColors& gold = tone(Tone::Gold);
    const double plateR = 318;
    cairo_move_to(cr, c.x - 70, c.y + 240);
    cairo_line_to(cr, c.x + 70, c.y + 240);
    cairo_line_to(cr, c.x + 120, c.y + 344);
    cairo_line_to(cr, c.x - 120, c.y + 344);
    cairo_close_path(cr);
    setVerticalGradient(cr, gold.bottom, gold.edge, c.y + 240, c.y + 344);
    cairo_fill(cr);
    const Box foot{c.x - 170, c.y + 334, 340, 30};
    drawBody(canvas, foot, 15, gold, 6);
    dropShadow(
        canvas, [&](cairo_t* cc) { circle(cc, c.x, c.y, plateR); }, 20, 22, 10, 0.45);
    circle(cr, c.x, c.y, plateR);
    setRadialGradient(cr, c.x, c.y - 80, plateR * 1.3, colors.bottom, darken(colors.edge, 0.4));
    cairo_fill(cr);
    circle(cr, c.x, c.y, plateR - 3);
    setColor(cr, gold.top, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void paintSpinRim(Canvas& canvas, const Image& image) {
    // Placed at (415, 721.5).
    cairo_t* cr = canvas.cr();
    const Point c = wheelCentreIn(image.width, image.height, 31.5, -12.5);
    const double inner = 266, outer = 294;
    auto ring = [&](cairo_t* cc) {
        circle(cc, c.x, c.y, outer);
        cairo_new_sub_path(cc);
        cairo_arc_negative(cc, c.x, c.y, inner, 2 * M_PI, 0);
        cairo_close_path(cc);
    };
    dropShadow(canvas, ring, 6, 8, 5, 0.45);
    ring(cr);
    setRadialGradient(cr, c.x - 80, c.y - 120, outer * 1.6, hex(0xfff1a0), hex(0xc88a00));
    cairo_fill(cr);
    circle(cr, c.x, c.y, outer - 1.5);
    setColor(cr, hex(0x8a5e00));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    circle(cr, c.x, c.y, inner + 1.5);
    cairo_stroke(cr);
    circle(cr, c.x, c.y, (inner + outer) / 2);
    setColor(cr, kWhite, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void paintSpinLights(Canvas& canvas, const Image& image) {
    // Placed at (416.5, 713.5): bulbs around the rim.
    cairo_t* cr = canvas.cr();
    const Point c = wheelCentreIn(image.width, image.height, 33, -20.5);
    for (int i = 0; i < 18; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 9;
        const double x = c.x + 280 * std::cos(a), y = c.y + 280 * std::sin(a);
        const Rgb glow = i % 2 == 0 ? hex(0xfff6c0) : hex(0xffc0e0);
        setRadialGradient(cr, x, y, 15, glow, glow, 0.8, 0);
        circle(cr, x, y, 15);
        cairo_fill(cr);
        circle(cr, x, y, 6.5);
        setRadialGradient(cr, x - 2, y - 2, 8, kWhite, i % 2 == 0 ? hex(0xffe070) : hex(0xff7fb6));
        cairo_fill(cr);
    }
}

void paintSpinHub(Canvas& canvas, const Image& image) {
    // Placed at (384, 735.5): the hub over the wheel centre and the pointer at the top.
    const Point c = wheelCentreIn(image.width, image.height, 0.5, 1.5);
    drawPointer(canvas, c.x, c.y - 252, c.y - 290, 30);
    const double r = 44;
    drawRoundBody(canvas, c.x, c.y, r, tone(Tone::Gold), 5);
    cairo_t* cr = canvas.cr();
    star(cr, c.x, c.y + 1, r * 0.6, r * 0.26, 5);
    setColor(cr, hex(0xe8383a));
    cairo_fill_preserve(cr);
    setColor(cr, kWhite);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void paintMiniSpinBack(Canvas& canvas, const Image& image) {
    // The small wheel turns at (51, 69), y up, on this plate; its caption goes under it.
    const ToneColors& colors = tone(image.tone);
    const double lip = 6;
    const Box body = bodyBox(canvas, lip);
    drawBody(canvas, body, 24, colors, lip);
    cairo_t* cr = canvas.cr();
    const double wx = 51, wy = image.height - 69.0;
    circle(cr, wx, wy, 47);
    setColor(cr, hex(0xffd23a));
    cairo_fill(cr);
    drawText(cr, "SPIN", body.cx(), body.bottom() - 8, body.w - 16, captionStyle(colors, 17));
}

void paintMiniSpinFront(Canvas& canvas, const Image& image) {
    // Laid exactly over the plate (centred at (63, 65) of a plate of this size).
    const double wx = 51, wy = image.height - 69.0;
    drawPointer(canvas, wx, wy - 36, wy - 48, 8);
    cairo_t* cr = canvas.cr();
    circle(cr, wx, wy, 8);
    setVerticalGradient(cr, hex(0xfff1a0), hex(0xe0a000), wy - 8, wy + 8);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8a5e00));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

}  // namespace artgen
