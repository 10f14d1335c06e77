#pragma once

#include <string_view>

#include "Canvas.h"
#include "Icons.h"
#include "Palette.h"
#include "Shapes.h"
#include "Text.h"

// Building blocks shared by the painters: the look of a button body, a popup frame
// and caption text.
namespace artgen {

// Dark brown of body text on cream panels.
inline constexpr Rgb kBodyText = hex(0x5b3a1e);

// The body of a button inside a canvas, leaving room for the lip (the darker bottom
// edge, `lip` pixels) and the drop shadow.
Box bodyBox(const Canvas& canvas, double lip);

// A rounded body: drop shadow, darker lip under it, vertical gradient, glossy top
// highlight and a thin rim.
void drawBody(Canvas& canvas, Box body, double radius, const ToneColors& colors, double lip);

// The same for a round body.
void drawRoundBody(Canvas& canvas, double cx, double cy, double r, const ToneColors& colors,
                   double lip);

// White caption text outlined in the tone's ink, with a soft shadow.
TextStyle captionStyle(const ToneColors& colors, double size);

// A popup panel: shadow, coloured frame and a cream inner area; returns the inner box.
Box drawPanelFrame(Canvas& canvas, Box panel, const ToneColors& frame, double radius);

// A ribbon banner (a band with folded ends) filling the box, in the tone's colours.
void drawRibbon(Canvas& canvas, Box box, const ToneColors& colors);

// A recessed trough (for bars and text fields).
void drawTrough(cairo_t* cr, Box box, double radius, Rgb fill, double alpha);

}  // namespace artgen
