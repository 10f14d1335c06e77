/*
 * Turns caption text into cairo outlines and paints them in layers around a requested centre
 * point. loadFont sets the one shared face that measuring and painting both use, so it has to
 * succeed before captions are drawn. drawLines splits its text and hands each line to drawText,
 * which measures, shrinks and centres it, then passes the final size and baseline to paintGlyphs.
 * Cairo state changed on the way is saved and restored around both measuring and painting.
 */
#include "Text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <string>

#include "Shapes.h"

namespace artgen {

namespace {

// Null until loadFont succeeds; cairo takes a null face as its default font, for which kCapHeight
// need not hold.
cairo_font_face_t* gFace = nullptr;

// Carlito's capital height is 0.644 em; centring on it makes captions sit visually
// in the middle of their buttons.
constexpr double kCapHeight = 0.644;

// Hinting is off so that glyph shapes and advances scale in proportion to size, which the single
// shrink step in drawText relies on.
void selectFont(cairo_t* cr, double size) {
    cairo_set_font_face(cr, gFace);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

void paintGlyphs(cairo_t* cr, const std::string& text, double x, double baseline,
                 const TextStyle& style, double size) {
    cairo_save(cr);
    selectFont(cr, size);
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text.c_str());
    // Stroke and fill consume the current path, so one copy is kept and appended again for each
    // layer, back to front: shadow, outline, rim, fill.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);

    if (style.shadowAlpha > 0) {
        cairo_save(cr);
        cairo_translate(cr, 0, style.shadowDy);
        cairo_append_path(cr, path);
        cairo_set_source_rgba(cr, 0, 0, 0, style.shadowAlpha);
        // A stroke straddles the contour, hence the doubled width; the extra 2 lets the shadow
        // reach 1 pixel past the outline.
        cairo_set_line_width(cr, 2 * style.outlineWidth + 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (style.outlineWidth > 0) {
        cairo_append_path(cr, path);
        setColor(cr, style.outline);
        cairo_set_line_width(cr, 2 * style.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    if (style.rimWidth > 0) {
        cairo_append_path(cr, path);
        setColor(cr, style.rim);
        cairo_set_line_width(cr, 2 * style.rimWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_append_path(cr, path);
    if (style.gradient) {
        setVerticalGradient(cr, style.fill, style.fillBottom, baseline - size * kCapHeight,
                            baseline);
    } else {
        setColor(cr, style.fill);
    }
    cairo_fill(cr);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

}  // namespace

bool loadFont(const std::string& path) {
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "artgen: FreeType failed to start\n");
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "artgen: cannot read font %s\n", path.c_str());
        return false;
    }
    // The FreeType face stays open because cairo keeps using it. A failed call returns earlier and
    // leaves the previous gFace in place.
    gFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    return true;
}

double textWidth(cairo_t* cr, std::string_view text, double size) {
    cairo_save(cr);
    selectFont(cr, size);
    cairo_text_extents_t e;
    const std::string s(text);
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_restore(cr);
    return e.x_advance;
}

void drawText(cairo_t* cr, std::string_view text, double cx, double cy, double maxWidth,
              const TextStyle& style) {
    double size = style.size;
    double width = textWidth(cr, text, size) + 2 * style.outlineWidth;
    // A maxWidth of 0 or less turns shrinking off.
    if (maxWidth > 0 && width > maxWidth) {
        size *= maxWidth / width;
        width = textWidth(cr, text, size) + 2 * style.outlineWidth;
    }
    // The advance alone is centred and the outline hangs over equally: width 110 with outline 5
    // starts 50 left of cx.
    const double x = cx - (width - 2 * style.outlineWidth) / 2;
    paintGlyphs(cr, std::string(text), x, cy + size * kCapHeight / 2, style, size);
}

void drawLines(cairo_t* cr, std::string_view text, double cx, double firstCy, double lineGap,
               double maxWidth, const TextStyle& style) {
    double cy = firstCy;
    size_t start = 0;
    // With <= an empty text or a trailing newline still gives one empty line; blank lines advance
    // cy too.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        drawText(cr, line, cx, cy, maxWidth, style);
        if (end == std::string_view::npos) break;
        start = end + 1;
        cy += lineGap;
    }
}

}  // namespace artgen
