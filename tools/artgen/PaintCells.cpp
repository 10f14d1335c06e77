/*
 * Draws the small surfaces that hold letters and words: grid cells, keys, word boxes and slots.
 * Plain raised tiles go through drawTile, two-part word boxes through drawWordBox, and the rest
 * build their layers directly in the order shadow, lip, face, outline. The bodies stop a few
 * pixels short of the image edges to leave room for the lip and the shadow. Some painters read the
 * index as data: a palette entry, a character code or a number of letters.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "Painters.h"
#include "Widgets.h"

namespace artgen {

namespace {

// A light cell with a lip: the filled boxes, keys and Word Search cells.
void drawTile(Canvas& canvas, Box body, double radius, Rgb top, Rgb bottom, Rgb edge, double lip) {
    // The edge colour fills the last two places of ToneColors, so a caller that adds text, such as
    // paintKey, picks the text colour itself.
    ToneColors colors{top, bottom, edge, edge};
    drawBody(canvas, body, radius, colors, lip);
}

// The lip is the same outline filled 5 px lower in the edge colour; the face then covers all but
// its lower strip. The pad is given in canvas coordinates, not relative to the body.
void drawWordBox(Canvas& canvas, Box body, Rgb top, Rgb bottom, Rgb edge, Box pad, Rgb padColor) {
    cairo_t* cr = canvas.cr();
    const double r = body.h * 0.36;
    const double lip = 5;
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, body.moved(0, lip), r); }, 0, 2, 2, 0.35);
    roundedRect(cr, body.moved(0, lip), r);
    setColor(cr, edge);
    cairo_fill(cr);
    roundedRect(cr, body, r);
    setVerticalGradient(cr, top, bottom, body.y, body.bottom());
    cairo_fill(cr);
    // The clip gives the square-cornered pad the rounded ends of the body. It has to be lifted
    // again before the outline, which would otherwise be cut by it too.
    cairo_save(cr);
    roundedRect(cr, body, r);
    cairo_clip(cr);
    cairo_rectangle(cr, pad.x, pad.y, pad.w, pad.h);
    setVerticalGradient(cr, lighten(padColor, 0.15), darken(padColor, 0.1), pad.y, pad.bottom());
    cairo_fill(cr);
    cairo_restore(cr);
    // Insetting by half the line width keeps the 1.5 px stroke inside the body.
    roundedRect(cr, body.inset(0.75), r);
    setColor(cr, edge, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

}  // namespace

void paintWoodButton(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const ToneColors& wood = tone(image.tone);
    const double lip = 7;
    const Box body{3, 2, image.width - 6.0, image.height - lip - 5.0};
    const double r = body.h * 0.3;
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, body.moved(0, lip), r); }, 0, 2, 3, 0.4);
    roundedRect(cr, body.moved(0, lip), r);
    setColor(cr, wood.edge);
    cairo_fill(cr);
    roundedRect(cr, body, r);
    setVerticalGradient(cr, lighten(wood.top, 0.15), wood.bottom, body.y, body.bottom());
    cairo_fill(cr);
    // Grain: wavy strokes across the tile, seeded by the image name.
    Random rng(hashName(image.name.c_str()));
    cairo_save(cr);
    roundedRect(cr, body, r);
    cairo_clip(cr);
    // The body is cut into 9 bands with one stroke each, placed 0.2 to 0.8 of the way down its
    // band, so that neighbouring base lines stay at least 0.4 of a band apart. With 10 px bands
    // the first lies at 2 to 8 and the second at 12 to 18. Adding or moving an rng call changes
    // the grain after it.
    for (int g = 0; g < 9; ++g) {
        const double y = body.y + (g + rng.uniform(0.2, 0.8)) * body.h / 9;
        const double amp = rng.uniform(1.5, 4), freq = rng.uniform(0.03, 0.07);
        cairo_move_to(cr, body.x, y);
        for (double x = body.x; x <= body.right(); x += 3) {
            cairo_line_to(cr, x, y + amp * std::sin(x * freq + g * 1.7));
        }
        setColor(cr, wood.edge, rng.uniform(0.12, 0.25));
        cairo_set_line_width(cr, rng.uniform(1, 2.5));
        cairo_stroke(cr);
    }
    ellipse(cr, body.x + body.w * rng.uniform(0.25, 0.75), body.y + body.h * rng.uniform(0.3, 0.7),
            5, 3);
    setColor(cr, wood.edge, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRect(cr, {body.x + 6, body.y + 4, body.w - 12, body.h * 0.4}, r * 0.7);
    setVerticalGradient(cr, kWhite, kWhite, body.y, body.y + body.h * 0.44, 0.35);
    cairo_fill(cr);
    roundedRect(cr, body.inset(1), r);
    setColor(cr, wood.edge, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void paintPreviewBox(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const Box box{4, 3, image.width - 8.0, image.height - 10.0};
    const double r = box.h / 2;
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, box, r); }, 0, 3, 3, 0.3);
    roundedRect(cr, box, r);
    setVerticalGradient(cr, kWhite, hex(0xfff0dc), box.y, box.bottom(), 0.95);
    cairo_fill(cr);
    // Reducing the radius by the same 1.5 px as the inset keeps the rounded ends concentric with
    // the box.
    roundedRect(cr, box.inset(1.5), r - 1.5);
    setColor(cr, hex(0xf08a4b));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void paintEmptyCell(Canvas& canvas, const Image& image) {
    // A darker translucent well, so that a hinted letter (default white label) reads
    // in it and the found word's golden cells stand out.
    cairo_t* cr = canvas.cr();
    const Box box{3, 3, image.width - 6.0, image.height - 6.0};
    const double r = box.w * 0.2;
    drawTrough(cr, box, r, hex(0x6a2a10), 0.3);
    roundedRect(cr, box.inset(1.5), r);
    setColor(cr, kWhite, 0.85);
    cairo_set_line_width(cr, std::max(2.0, box.w * 0.04));
    cairo_stroke(cr);
}

void paintFilledCell(Canvas& canvas, const Image& image) {
    const double lip = std::max(3.0, image.height * 0.06);
    const Box body{3, 2, image.width - 6.0, image.height - lip - 4.0};
    drawTile(canvas, body, body.w * 0.2, hex(0xfffbe6), hex(0xffd27a), hex(0xd98a1c), lip);
}

void paintSearchCell(Canvas& canvas, const Image& image) {
    // Read even for index 0, whose colours do not use it, so the index must lie inside the palette
    // in both cases.
    const Rgb ink = kSearchPalette[image.index];
    // Idle cells are cream; found cells a light tint of their word's letter colour.
    const Rgb top = image.index == 0 ? hex(0xfffdf6) : mix(ink, kWhite, 0.72);
    const Rgb bottom = image.index == 0 ? hex(0xf0e4c8) : mix(ink, kWhite, 0.5);
    const Rgb edge = image.index == 0 ? hex(0xc4ad82) : mix(ink, kWhite, 0.25);
    const double lip = 6;
    const Box body{4, 3, image.width - 8.0, image.height - lip - 7.0};
    drawTile(canvas, body, 22, top, bottom, edge, lip);
}

void paintAnswerSlot(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const ToneColors& wood = tone(image.tone);
    const Box box{3, 2, image.width - 6.0, image.height - 8.0};
    const double r = box.h / 2;
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, box, r); }, 0, 3, 2, 0.35);
    roundedRect(cr, box, r);
    setVerticalGradient(cr, darken(wood.edge, 0.05), darken(wood.edge, 0.35), box.y, box.bottom());
    cairo_fill(cr);
    roundedRect(cr, box.inset(2), r - 2);
    setColor(cr, wood.top, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// A key shows either its icon, in the bottom colour of the tone, or its letter; the icon case
// returns before the letter is drawn.
void paintKey(Canvas& canvas, const Image& image) {
    const double lip = 6;
    const Box body{3, 2, image.width - 6.0, image.height - lip - 5.0};
    drawTile(canvas, body, 14, hex(0xffffff), hex(0xdde3f0), hex(0x8a96b3), lip);
    cairo_t* cr = canvas.cr();
    if (image.icon != Icon::None) {
        const double g = body.h * 0.62;
        drawGlyph(cr, image.icon, {body.cx() - g / 2, body.cy() - g / 2, g, g},
                  tone(image.tone).bottom);
        return;
    }
    TextStyle s;
    s.size = body.h * 0.6;
    s.fill = hex(0x27305e);
    // The index is a character code here: 97, for 'a', gives 'A'.
    const char letter = static_cast<char>(std::toupper(image.index));
    drawText(cr, std::string(1, letter), body.cx(), body.cy(), body.w, s);
}

void paintKeyBubble(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    // Head (the letter is centred 40 px below the top) and a stem down to the key.
    auto shape = [&](cairo_t* c) {
        const double r = 18;
        const Box head{4, 2, w - 8, 76};
        // Starts a fresh subpath, so that no line runs in from an earlier point. Cairo joins the
        // arcs with straight lines, so the outline must be given in order round the head, with the
        // stem between the two lower corners.
        cairo_new_sub_path(c);
        cairo_arc(c, head.right() - r, head.y + r, r, -M_PI / 2, 0);
        cairo_arc(c, head.right() - r, head.bottom() - r, r, 0, M_PI / 2);
        cairo_line_to(c, w / 2 + 16, head.bottom());
        cairo_line_to(c, w / 2 + 12, h - 4);
        cairo_line_to(c, w / 2 - 12, h - 4);
        cairo_line_to(c, w / 2 - 16, head.bottom());
        cairo_arc(c, head.x + r, head.bottom() - r, r, M_PI / 2, M_PI);
        cairo_arc(c, head.x + r, head.y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(c);
    };
    dropShadow(canvas, shape, 0, 3, 3, 0.35);
    shape(cr);
    setVerticalGradient(cr, kWhite, hex(0xe4e9f4), 0, h);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8a96b3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void paintWordTile(Canvas& canvas, const Image& image) {
    const double lip = 6;
    const Box body{3, 2, image.width - 6.0, image.height - lip - 5.0};
    drawTile(canvas, body, body.h / 2, hex(0xffffff), hex(0xe6eefc), hex(0x4a78c8), lip);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, body.inset(5), body.h / 2 - 5);
    setColor(cr, hex(0x7aa4e8), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void paintWordRowLeft(Canvas& canvas, const Image& image) {
    // The opponent's word: dark label at x = 25, yellow points label from
    // x = 120 + 14 n on the purple pad at the right end.
    const int letters = image.index;
    const Box body{2, 1, image.width - 4.0, 48};
    // The pad moves with the points label and starts 8 px before it: for 5 letters the pad begins
    // at 182 and the label at 190.
    const double padX = 112 + 14.0 * letters;
    drawWordBox(canvas, body, hex(0xffffff), hex(0xece6fb), hex(0x5530a5),
                {padX, body.y, body.right() - padX, body.h}, hex(0x6a3fc0));
}

void paintWordRowRight(Canvas& canvas, const Image& image) {
    // The player's word ends at x = 205; its white points label stands left of it on
    // the green pad (and, for long words, left of the box on the dark background).
    // The pad reaches past the points label's right end (x = 100 - 12 n).
    const Box body{2, 1, image.width - 4.0, 48};
    // The pad ends at 110 - 12 n, 10 px past the label, until the minimum of 72 takes over at 3
    // letters. For n = 2 it ends at 86 with the label at 76; from n = 3 on it stays at 74 while
    // the label goes on moving left.
    const double padW = std::max(72.0, 108.0 - 12 * image.index);
    drawWordBox(canvas, body, hex(0xffffff), hex(0xe4f6e0), hex(0x24782b),
                {body.x, body.y, padW, body.h}, hex(0x35a040));
}

}  // namespace artgen
