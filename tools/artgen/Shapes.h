#pragma once

#include <cairo.h>

#include "Palette.h"

namespace artgen {

// Axis-aligned rectangle in pixels, y down.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

// Path builders: each adds one closed sub-path to the current path.
void roundedRect(cairo_t* cr, Box b, double radius);
void circle(cairo_t* cr, double cx, double cy, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star with `points` tips, the first pointing up.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
// A heart filling the box.
void heart(cairo_t* cr, Box b);
// A drop whose tip points up, filling the box.
void drop(cairo_t* cr, Box b);

void setColor(cairo_t* cr, Rgb c, double alpha = 1);
// Sets a vertical linear gradient from `top` at y0 to `bottom` at y1 as the source.
void setVerticalGradient(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double alpha = 1);
void setRadialGradient(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer,
                       double innerAlpha = 1, double outerAlpha = 1);

// Deterministic pseudo-random numbers for textures (wood grain, stars, confetti).
class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed ^ 0x9e3779b97f4a7c15ull) {}
    uint64_t next();
    // Uniform in [lo, hi).
    double uniform(double lo, double hi);

  private:
    uint64_t state_;
};

uint64_t hashName(const char* text);

}  // namespace artgen
