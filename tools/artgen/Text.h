#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

#include "Palette.h"

namespace artgen {

// Loads the caption font (Carlito Bold) from its file, so that the images never
// depend on the fonts installed on the machine. False with one line on stderr when
// the file cannot be read.
bool loadFont(const std::string& path);

struct TextStyle {
    double size = 40;  // pixels (em size)
    Rgb fill = kWhite;
    Rgb fillBottom = kWhite;  // used when gradient is set
    bool gradient = false;
    Rgb outline = kBlack;
    double outlineWidth = 0;  // pixels of stroke outside the glyphs; 0 = none
    Rgb rim = kWhite;         // a thin light line between outline and fill
    double rimWidth = 0;      // pixels; 0 = none
    double shadowAlpha = 0;   // soft dark shadow under the text; 0 = none
    double shadowDy = 3;
};

// Width in pixels of `text` at `size`.
double textWidth(cairo_t* cr, std::string_view text, double size);

// Draws one line centred on (cx, cy) (capital letters centred vertically), shrunk
// to fit maxWidth when it is wider.
void drawText(cairo_t* cr, std::string_view text, double cx, double cy, double maxWidth,
              const TextStyle& style);

// Draws one line starting at x (left aligned), capitals centred on cy.
void drawTextLeft(cairo_t* cr, std::string_view text, double x, double cy, const TextStyle& style);

// Draws the lines of `text` (separated by '\n') centred on cx, the first line's
// capitals centred on firstCy, lineGap pixels apart.
void drawLines(cairo_t* cr, std::string_view text, double cx, double firstCy, double lineGap,
               double maxWidth, const TextStyle& style);

}  // namespace artgen
