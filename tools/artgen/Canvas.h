#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

namespace artgen {

// An ARGB32 image of a fixed pixel size with its drawing context; pixel (0, 0) is
// the top-left corner (Cairo's y-down convention).
class Canvas {
  public:
    Canvas(int width, int height);

    cairo_t* cr() const { return cr_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

    // True when every pixel is fully opaque (written as RGB then).
    bool isOpaque() const;

    // Writes the image as PNG; false (with one line on stderr) when the file cannot
    // be written.
    bool writePng(const std::string& path) const;

  private:
    struct SurfaceFree {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct ContextFree {
        void operator()(cairo_t* c) const { cairo_destroy(c); }
    };
    int width_, height_;
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface_;
    std::unique_ptr<cairo_t, ContextFree> cr_;
};

// A path builder: adds one closed shape to the context's current path.
using PathFn = std::function<void(cairo_t*)>;

// Blurs an ARGB32 surface in place with three box passes of the given radius in
// pixels (close to a Gaussian of sigma ~ radius).
void blurSurface(cairo_surface_t* surface, int radius);

// Paints a soft shadow of the shape (built in the current user space): black at
// `alpha`, moved by (dx, dy) pixels, blurred. Clears the current path.
void dropShadow(Canvas& canvas, const PathFn& shape, double dx, double dy, int blur, double alpha);

}  // namespace artgen
