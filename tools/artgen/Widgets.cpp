/*
 * Paints the shared button, panel, ribbon and trough shapes as stacks of fills and strokes, back
 * to front, so the order of the blocks in each function decides what stays visible. A button
 * painter takes its box from bodyBox and passes it to drawBody with the same lip, since the box
 * leaves room below for exactly that lip. Gradients are given in canvas coordinates, so they
 * follow the box being filled. drawPanelFrame returns the area left for content, and captionStyle
 * only prepares a style for the text functions.
 */
#include "Widgets.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// For a 200 by 80 canvas and lip 6 the side margin is 4 and the body spans y 2 to 70; the lip ends
// at 76, leaving 4 pixels for the shadow.
Box bodyBox(const Canvas& canvas, double lip) {
    const double side = std::max(2.0, canvas.width() * 0.02);
    return {side, 2, canvas.width() - 2 * side, canvas.height() - lip - 6};
}

void drawBody(Canvas& canvas, Box body, double radius, const ToneColors& colors, double lip) {
    cairo_t* cr = canvas.cr();
    // The lip is a full copy of the body moved down; the body painted later hides all but its
    // bottom strip. The shadow follows the lip's outline, the lower of the two.
    const Box lipBox = body.moved(0, lip);
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, lipBox, radius); }, 0, 2,
        std::max(2, static_cast<int>(lip * 0.6)), 0.35);
    roundedRect(cr, lipBox, radius);
    setColor(cr, colors.edge);
    cairo_fill(cr);
    roundedRect(cr, body, radius);
    setVerticalGradient(cr, colors.top, colors.bottom, body.y, body.bottom());
    cairo_fill(cr);

    // Gloss over the upper part of the body.
    const double gx = std::min(radius * 0.35 + 3, body.w * 0.2);
    // With radius 20 and width 200, gx is 10: the gloss is 180 wide and its corner radius 15, so
    // it follows the body's curve.
    const Box gloss{body.x + gx, body.y + 3, body.w - 2 * gx, body.h * 0.42};
    roundedRect(cr, gloss, std::max(2.0, radius - gx * 0.5));
    cairo_pattern_t* p = cairo_pattern_create_linear(0, gloss.y, 0, gloss.bottom());
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.06);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this drops only the local one.
    cairo_pattern_destroy(p);

    // Inset by half the line width, so the stroke's outer edge meets the body's edge instead of
    // widening it.
    roundedRect(cr, body.inset(0.75), radius);
    setColor(cr, colors.edge, 0.65);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void drawRoundBody(Canvas& canvas, double cx, double cy, double r, const ToneColors& colors,
                   double lip) {
    cairo_t* cr = canvas.cr();
    dropShadow(
        canvas, [&](cairo_t* c) { circle(c, cx, cy + lip, r); }, 0, 2,
        std::max(2, static_cast<int>(lip * 0.6)), 0.35);
    circle(cr, cx, cy + lip, r);
    setColor(cr, colors.edge);
    cairo_fill(cr);
    circle(cr, cx, cy, r);
    setVerticalGradient(cr, colors.top, colors.bottom, cy - r, cy + r);
    cairo_fill(cr);
    // The ellipse spans cy - 0.85r to cy - 0.05r, the same range as the gradient below; change
    // them together.
    ellipse(cr, cx, cy - r * 0.45, r * 0.68, r * 0.4);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - r * 0.85, 0, cy - r * 0.05);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.04);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    circle(cr, cx, cy, r - 0.75);
    setColor(cr, colors.edge, 0.65);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

TextStyle captionStyle(const ToneColors& colors, double size) {
    TextStyle s;
    s.size = size;
    s.fill = kWhite;
    s.outline = colors.ink;
    // The floor of 1.5 keeps small captions outlined: size 20 would give 1.4, while size 40 gives
    // 2.8.
    s.outlineWidth = std::max(1.5, size * 0.07);
    s.shadowAlpha = 0.25;
    s.shadowDy = std::max(1.5, size * 0.06);
    return s;
}

Box drawPanelFrame(Canvas& canvas, Box panel, const ToneColors& frame, double radius) {
    cairo_t* cr = canvas.cr();
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, panel, radius); }, 0, 8, 8, 0.45);
    // This edge reaches 6 pixels below the panel, and the shadow is drawn around it too, so the
    // caller must leave space there.
    roundedRect(cr, panel.moved(0, 6), radius);
    setColor(cr, frame.edge);
    cairo_fill(cr);
    roundedRect(cr, panel, radius);
    setVerticalGradient(cr, frame.top, frame.bottom, panel.y, panel.bottom());
    cairo_fill(cr);
    roundedRect(cr, panel.inset(1), radius);
    setColor(cr, lighten(frame.top, 0.4), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // A panel 400 wide gets a 14 pixel border. The inner radius is reduced by the same amount so
    // both corners share a centre, unless the floor of 6 applies.
    const double border = std::clamp(panel.w * 0.035, 10.0, 20.0);
    const Box inner = panel.inset(border);
    const double innerRadius = std::max(6.0, radius - border);
    roundedRect(cr, inner, innerRadius);
    setColor(cr, frame.edge);
    cairo_fill(cr);
    // Starting 4 pixels lower leaves a dark strip along the top that makes the cream area look
    // sunken. This smaller box is what the caller gets.
    const Box innerBody{inner.x, inner.y + 4, inner.w, inner.h - 4};
    roundedRect(cr, innerBody, innerRadius);
    setVerticalGradient(cr, hex(0xfffaf0), hex(0xf8e7c8), innerBody.y, innerBody.bottom());
    cairo_fill(cr);
    return innerBody;
}

void drawRibbon(Canvas& canvas, Box box, const ToneColors& colors) {
    cairo_t* cr = canvas.cr();
    const double fold = box.h * 0.22;
    const double tail = std::min(box.w * 0.12, box.h * 0.7);
    // A 600 by 100 box gives fold 22 and tail 70: the band starts 42 in, is 516 wide and 78 high.
    // Tails reach 98 in, so 56 pixels of each lie behind it.
    const Box band{box.x + tail * 0.6, box.y, box.w - 1.2 * tail, box.h - fold};
    // Tails behind the band, then the folds, then the band.
    for (int side = 0; side < 2; ++side) {
        const double sx = side == 0 ? box.x : box.right();
        // Mirrors the same points for the right end.
        const double dir = side == 0 ? 1 : -1;
        cairo_move_to(cr, sx, box.y + fold);
        cairo_line_to(cr, sx + dir * tail * 1.4, box.y + fold);
        cairo_line_to(cr, sx + dir * tail * 1.4, box.bottom());
        cairo_line_to(cr, sx, box.bottom());
        cairo_line_to(cr, sx + dir * tail * 0.45, box.y + fold + (box.h - fold) / 2);
        cairo_close_path(cr);
        setColor(cr, colors.bottom);
        cairo_fill(cr);
        cairo_move_to(cr, band.x + (side == 0 ? 0 : band.w), band.bottom());
        cairo_line_to(cr, sx + dir * tail * 1.4, box.bottom());
        cairo_line_to(cr, sx + dir * tail * 1.4 - dir * 0.01, band.bottom());
        cairo_close_path(cr);
        setColor(cr, colors.edge);
        cairo_fill(cr);
    }
    // Drawn after the tails so that the band's shadow falls on them.
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, band, band.h * 0.18); }, 0, 3, 3, 0.3);
    roundedRect(cr, band, band.h * 0.18);
    setVerticalGradient(cr, colors.top, colors.bottom, band.y, band.bottom());
    cairo_fill(cr);
    roundedRect(cr, band.inset(5, 5), band.h * 0.12);
    setColor(cr, kWhite, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_stroke(cr);
}

void drawTrough(cairo_t* cr, Box box, double radius, Rgb fill, double alpha) {
    roundedRect(cr, box, radius);
    setColor(cr, fill, alpha);
    cairo_fill(cr);
    // Inner shadow along the top edge.
    cairo_save(cr);
    // The clip keeps the shading inside the trough, and the final restore removes both it and the
    // even-odd rule.
    roundedRect(cr, box, radius);
    cairo_clip(cr);
    // Under the even-odd rule the area between the rectangle and this lowered shape is filled. A
    // trough 40 high gets a 2.8 pixel strip at the top; widening by 4 keeps the sides unshaded.
    roundedRect(cr, box.moved(0, std::max(2.0, box.h * 0.07)).inset(-4, 0), radius);
    cairo_rectangle(cr, box.x - 20, box.y - 20, box.w + 40, box.h + 40);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace artgen
