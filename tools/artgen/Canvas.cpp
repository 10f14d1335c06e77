/*
 * Wraps a Cairo image surface and its context, exports it as PNG, and provides the blur behind
 * soft shadows. A shadow is drawn on a temporary canvas in device pixels, blurred there, and then
 * composited onto the target. Code that touches the pixels directly first flushes the surface, and
 * the blur marks it dirty afterwards so that Cairo notices the change. Export converts Cairo's
 * premultiplied words to straight bytes and drops the alpha channel when the image has no
 * transparency.
 */
#include "Canvas.h"

#include <png.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <vector>

namespace artgen {

// The surface member is declared before the context, so it exists when the context is created from
// it and is released after it. A new surface starts out fully transparent.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_.get())) {
    cairo_set_antialias(cr_.get(), CAIRO_ANTIALIAS_GOOD);
}

bool Canvas::isOpaque() const {
    cairo_surface_flush(surface());
    const unsigned char* data = cairo_image_surface_get_data(surface());
    // Rows are stepped by the stride in bytes, since it may be larger than width * 4.
    const int stride = cairo_image_surface_get_stride(surface());
    for (int y = 0; y < height_; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            if ((row[x] >> 24) != 0xff) return false;
        }
    }
    return true;
}

bool Canvas::writePng(const std::string& path) const {
    cairo_surface_flush(surface());
    const bool opaque = isOpaque();
    const int channels = opaque ? 3 : 4;
    const unsigned char* data = cairo_image_surface_get_data(surface());
    const int stride = cairo_image_surface_get_stride(surface());

    // Cairo keeps premultiplied native-endian ARGB; PNG wants straight RGB(A) bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(width_) * height_ * channels);
    for (int y = 0; y < height_; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        unsigned char* out = pixels.data() + static_cast<size_t>(y) * width_ * channels;
        for (int x = 0; x < width_; ++x) {
            const uint32_t p = row[x];
            const unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Undoes the premultiplication, with a / 2 added to round to nearest. A stored 64 at
            // alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 holds no colour to recover and
            // would divide by zero, so it is written as black.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            } else if (a == 0) {
                r = g = b = 0;
            }
            // A channel stored larger than its alpha would come out above 255, so it is clamped
            // before the narrowing cast.
            out[0] = static_cast<unsigned char>(r > 255 ? 255 : r);
            out[1] = static_cast<unsigned char>(g > 255 ? 255 : g);
            out[2] = static_cast<unsigned char>(b > 255 ? 255 : b);
            if (!opaque) out[3] = static_cast<unsigned char>(a);
            out += channels;
        }
    }

    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back to this point, where the structures and the file are
    // released. Any png call that can fail has to come after it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        std::fprintf(stderr, "artgen: PNG encoding failed for %s\n", path.c_str());
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width_, height_, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Maximum compression with every row filter allowed trades encoding time for smaller files.
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y) {
        png_write_row(png, pixels.data() + static_cast<size_t>(y) * width_ * channels);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may be written out only on closing, so a failing close counts as a failed
    // write.
    return std::fclose(file) == 0;
}

namespace {

// One horizontal or vertical box pass over all four premultiplied channels.
void boxPass(uint32_t* data, int width, int height, int strideWords, int radius, bool horizontal) {
    const int length = horizontal ? width : height;
    const int lines = horizontal ? height : width;
    // Results overwrite the image in place, while the sliding window still has to subtract
    // original values, so the line is copied first.
    std::vector<uint32_t> line(length);
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> uint32_t& {
            return horizontal ? data[l * strideWords + i] : data[i * strideWords + l];
        };
        for (int i = 0; i < length; ++i) line[i] = at(i);
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            // Pixels beyond the ends count as transparent, while the divisor stays the full
            // window, so content near an edge fades.
            if (i < 0 || i >= length) return;
            const uint32_t p = line[i];
            for (int c = 0; c < 4; ++c) sum[c] += sign * static_cast<int>((p >> (8 * c)) & 0xff);
        };
        for (int i = -radius; i <= radius; ++i) add(i, 1);
        for (int i = 0; i < length; ++i) {
            uint32_t out = 0;
            for (int c = 0; c < 4; ++c) {
                // Half the window is added to round to nearest: with radius 2 the window is 5, and
                // a sum of 13 gives (13 + 2) / 5 = 3.
                out |= static_cast<uint32_t>((sum[c] + window / 2) / window) << (8 * c);
            }
            at(i) = out;
            // Slides the window by one pixel instead of summing it again, so the cost per pixel
            // does not grow with the radius. At i = 0 and radius 2, pixel -2 leaves and pixel 3
            // enters.
            add(i - radius, -1);
            add(i + radius + 1, 1);
        }
    }
}

void paintBlurred(Canvas& canvas, const PathFn& shape, double r, double g, double b, double alpha,
                  double dx, double dy, int blur) {
    // The shape is given in the context's current user space; the blur works on a
    // device-space layer just large enough for the shape and its spread.
    cairo_t* cr = canvas.cr();
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cr, &userToDevice);
    cairo_new_path(cr);
    // The builder runs twice, here to measure and later to draw on the layer, so it must give the
    // same shape both times.
    shape(cr);
    double ux0, uy0, ux1, uy1;
    cairo_path_extents(cr, &ux0, &uy0, &ux1, &uy1);
    cairo_new_path(cr);
    // A shape without area casts no shadow; the path has already been cleared by then.
    if (ux1 <= ux0 || uy1 <= uy0) return;
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    // All four corners are transformed because under a rotation any of them can become an extreme
    // in device space.
    for (const double ux : {ux0, ux1}) {
        for (const double uy : {uy0, uy1}) {
            double x = ux, y = uy;
            cairo_matrix_transform_point(&userToDevice, &x, &y);
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    // Three box passes spread the shape by up to 3 * blur pixels, and 2 more are spare: a blur of
    // 4 gives a pad of 14.
    const int pad = 3 * blur + 2;
    const int ox = static_cast<int>(std::floor(x0 + dx)) - pad;
    const int oy = static_cast<int>(std::floor(y0 + dy)) - pad;
    const int w = static_cast<int>(std::ceil(x1 - x0)) + 2 * pad + 2;
    const int h = static_cast<int>(std::ceil(y1 - y0)) + 2 * pad + 2;
    Canvas layer(w, h);
    cairo_t* lc = layer.cr();
    // Set before the user transform, the shift acts in device pixels: a point is first mapped by
    // the user matrix, then moved by the shadow offset and the layer's origin.
    cairo_translate(lc, dx - ox, dy - oy);
    cairo_transform(lc, &userToDevice);
    shape(lc);
    cairo_set_source_rgba(lc, r, g, b, alpha);
    cairo_fill(lc);
    blurSurface(layer.surface(), blur);
    cairo_save(cr);
    // The layer is already in device pixels, so it is painted without the user transform. Its
    // whole-number origin keeps its pixels aligned with the target's.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer.surface(), ox, oy);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

void blurSurface(cairo_surface_t* surface, int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(surface);
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int strideWords = cairo_image_surface_get_stride(surface) / 4;
    // Blurring rows and then columns gives a square box blur, and repeating it brings the result
    // closer to a bell curve.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, width, height, strideWords, radius, true);
        boxPass(data, width, height, strideWords, radius, false);
    }
    cairo_surface_mark_dirty(surface);
}

void dropShadow(Canvas& canvas, const PathFn& shape, double dx, double dy, int blur, double alpha) {
    paintBlurred(canvas, shape, 0, 0, 0, alpha, dx, dy, blur);
}
}  // namespace artgen
