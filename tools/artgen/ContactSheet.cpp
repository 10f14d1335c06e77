/*
 * Lays the drawn images out on one large canvas, left to right and then down, and writes it as a
 * PNG. For each image it works out a scaled, centred thumbnail box, paints a checkerboard there,
 * composites the image over it and adds two captions. The image and canvas pointers are borrowed,
 * so they must stay valid until the call returns.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Shapes.h"
#include "Text.h"

namespace artgen {

namespace {

constexpr int kColumns = 16;
// The cell is 46 pixels taller than the thumbnail area, which leaves room for the top gap and the
// two caption lines.
constexpr int kCellW = 200, kCellH = 196;
constexpr int kThumbW = 184, kThumbH = 150;
constexpr int kMargin = 8;

void checkerboard(cairo_t* cr, Box b) {
    constexpr int kSquare = 10;
    cairo_save(cr);
    // The clip cuts off the squares that overhang the right and bottom edges when the box is not a
    // multiple of the square size.
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
    for (int y = 0; y * kSquare < b.h; ++y) {
        for (int x = 0; x * kSquare < b.w; ++x) {
            const double shade = ((x + y) % 2 == 0) ? 0.80 : 0.62;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, b.x + x * kSquare, b.y + y * kSquare, kSquare, kSquare);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace

bool writeContactSheet(const std::vector<DrawnImage>& images, const std::string& path) {
    // Division rounded up: 17 images give (17 + 15) / 16 = 2 rows.
    const int rows = static_cast<int>((images.size() + kColumns - 1) / kColumns);
    Canvas sheet(kColumns * kCellW + 2 * kMargin, rows * kCellH + 2 * kMargin);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);

    TextStyle nameStyle;
    nameStyle.size = 14;
    nameStyle.fill = {0.95, 0.95, 0.95};
    TextStyle sizeStyle = nameStyle;
    sizeStyle.size = 12;
    sizeStyle.fill = {0.65, 0.7, 0.8};

    for (size_t i = 0; i < images.size(); ++i) {
        const double x0 = kMargin + static_cast<double>(i % kColumns) * kCellW;
        const int row = static_cast<int>(i / kColumns);
        const double y0 = kMargin + static_cast<double>(row) * kCellH;
        const Image& image = *images[i].image;
        // The cap of 1.0 keeps small images at their own size. A 368 x 150 image gets a scale of
        // 0.5 and is shown at 184 x 75.
        const double scale = std::min({1.0, static_cast<double>(kThumbW) / image.width,
                                       static_cast<double>(kThumbH) / image.height});
        // Very thin images keep a background at least one pixel wide and high.
        const double w = std::max(1.0, image.width * scale);
        const double h = std::max(1.0, image.height * scale);
        const Box thumb{x0 + (kCellW - w) / 2, y0 + 6 + (kThumbH - h) / 2, w, h};
        checkerboard(cr, thumb);

        cairo_save(cr);
        // Moving before scaling keeps the thumbnail's position in sheet pixels; the other order
        // would scale the offset too.
        cairo_translate(cr, thumb.x, thumb.y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, images[i].canvas->surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);

        drawText(cr, image.name, x0 + kCellW / 2.0, y0 + kThumbH + 20, kCellW - 8, nameStyle);
        drawText(cr, std::to_string(image.width) + " x " + std::to_string(image.height),
                 x0 + kCellW / 2.0, y0 + kThumbH + 36, kCellW - 8, sizeStyle);
    }
    return sheet.writePng(path);
}

}  // namespace artgen
