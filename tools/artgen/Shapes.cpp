/*
 * Adds outlines to a Cairo path, sets the colour or gradient to paint with, and supplies
 * repeatable numbers for textures. Nothing shows until the caller fills or strokes, so path and
 * source may be set in either order. Outlines pile up until the path is consumed, which lets a
 * caller combine several into one fill.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

void roundedRect(cairo_t* cr, Box b, double radius) {
    // Caps the radius at half the shorter side so that corners cannot overlap: a 100 x 30 box
    // asked for 24 gets 15 and becomes a pill.
    const double r = std::min({radius, b.w / 2, b.h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.right() - r, b.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, b.right() - r, b.bottom() - r, r, 0, M_PI / 2);
    cairo_arc(cr, b.x + r, b.bottom() - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double radius) {
    // Without a new sub-path, cairo_arc would join the previous current point to the circle with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Neither radius may be zero, since Cairo rejects a matrix that cannot be inverted and the
    // context stays in error.
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
    // The path survives the restore but the scale does not, so a later stroke has an even width.
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // Tips and notches alternate: 5 points give 10 corners 36 degrees apart, starting at -90,
        // which is up because y grows downwards.
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, Box b) {
    // Two lobes meeting in a point, laid out in a 1 x 1 box.
    auto px = [&](double u) { return b.x + u * b.w; };
    auto py = [&](double v) { return b.y + v * b.h; };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, px(0.5), py(1.0));
    cairo_curve_to(cr, px(0.32), py(0.82), px(0.0), py(0.62), px(0.0), py(0.33));
    cairo_curve_to(cr, px(0.0), py(0.12), px(0.16), py(0.0), px(0.28), py(0.0));
    cairo_curve_to(cr, px(0.39), py(0.0), px(0.47), py(0.08), px(0.5), py(0.26));
    // From here the curves mirror the left half, u becoming 1 - u (0.47 and 0.53), so edit control
    // points in pairs.
    cairo_curve_to(cr, px(0.53), py(0.08), px(0.61), py(0.0), px(0.72), py(0.0));
    cairo_curve_to(cr, px(0.84), py(0.0), px(1.0), py(0.12), px(1.0), py(0.33));
    cairo_curve_to(cr, px(1.0), py(0.62), px(0.68), py(0.82), px(0.5), py(1.0));
    cairo_close_path(cr);
}

void drop(cairo_t* cr, Box b) {
    // The round end is a half circle as wide as the box: 20 x 30 gives radius 10 centred 20 below
    // the top. The height must exceed half the width to leave room for the tip.
    const double r = b.w / 2;
    const double cy = b.bottom() - r;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, b.cx(), b.y);
    cairo_curve_to(cr, b.cx() + r * 0.35, b.y + (cy - b.y) * 0.45, b.right(), cy - r * 0.55,
                   b.right(), cy);
    cairo_arc(cr, b.cx(), cy, r, 0, M_PI);
    cairo_curve_to(cr, b.x, cy - r * 0.55, b.cx() - r * 0.35, b.y + (cy - b.y) * 0.45, b.cx(), b.y);
    cairo_close_path(cr);
}

void setColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void setVerticalGradient(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(p);
}

void setRadialGradient(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer,
                       double innerAlpha, double outerAlpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, innerAlpha);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outerAlpha);
    // Past radius r Cairo goes on with the outer colour, so a shape larger than the gradient is
    // still painted unless outerAlpha is 0.
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

uint64_t Random::next() {
    // splitmix64: small, fast and the same on every platform.
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    // These products are meant to wrap modulo 2^64, which unsigned arithmetic guarantees.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

double Random::uniform(double lo, double hi) {
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53: a fraction of
    // 0.25 between 10 and 20 gives 12.5.
    return lo + (hi - lo) * static_cast<double>(next() >> 11) / static_cast<double>(1ull << 53);
}

uint64_t hashName(const char* text) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a offset basis
    // The cast makes bytes above 127 hash alike whether char is signed or not. The text must be
    // non-null and end in a zero byte.
    for (; *text; ++text) h = (h ^ static_cast<unsigned char>(*text)) * 1099511628211ull;
    return h;
}

}  // namespace artgen
