/*
 * Paints plates, bars, planks and panels with cairo, sized from the canvas or the image
 * description and coloured from its tone or from fixed values. The layers go down back to front,
 * shadow first, then body and border, then an icon or trough, because later paint covers earlier
 * paint. cairo_fill and cairo_stroke consume the current path, so an outline is laid again for the
 * next layer that needs it. The heads-up plates share one helper that returns the plate's box, and
 * its callers place their coin or star from that box. Several troughs and the coin row use fixed
 * pixel positions, so they do not follow a change of image size.
 */
#include <algorithm>
#include <cmath>

#include "Painters.h"
#include "Widgets.h"

namespace artgen {

namespace {

// A translucent dark plate of the heads-up display, for white labels.
Box drawHudPlate(Canvas& canvas, const ToneColors& c) {
    cairo_t* cr = canvas.cr();
    // Leaves 2 px free at the top and sides and 4 px below, where the shadow, pushed 2 px down,
    // needs the room.
    const Box plate{2, 2, canvas.width() - 4.0, canvas.height() - 6.0};
    // Half the height as radius turns the ends into half circles, which the callers use as seats
    // for round icons.
    const double r = plate.h / 2;
    dropShadow(
        canvas, [&](cairo_t* cc) { roundedRect(cc, plate, r); }, 0, 2, 2, 0.3);
    roundedRect(cr, plate, r);
    setVerticalGradient(cr, darken(c.bottom, 0.35), darken(c.bottom, 0.1), plate.y, plate.bottom(),
                        0.85);
    cairo_fill(cr);
    // The radius shrinks with the inset so the border stays parallel to the plate's edge. At 2.5
    // px wide it reaches 1.25 px outwards, just short of the 1.5 px inset.
    roundedRect(cr, plate.inset(1.5), r - 1.5);
    setColor(cr, lighten(c.top, 0.5), 0.55);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return plate;
}

void drawCoinAt(Canvas& canvas, double cx, double cy, double r) {
    // The shadow has to come first, or it would darken the coin itself.
    dropShadow(
        canvas, [&](cairo_t* c) { circle(c, cx, cy, r); }, 0, 2, 2, 0.35);
    drawCoin(canvas.cr(), cx, cy, r);
}

void drawFillBar(cairo_t* cr, Box box, const ToneColors& c) {
    const double r = box.h / 2;
    roundedRect(cr, box, r);
    setVerticalGradient(cr, lighten(c.top, 0.15), c.bottom, box.y, box.bottom());
    cairo_fill(cr);
    // Diagonal candy stripes, then a gloss on the upper half.
    cairo_save(cr);
    // The fill above used up the path, so the outline is laid again, this time as the clip that
    // keeps stripes and gloss inside the round ends.
    roundedRect(cr, box, r);
    cairo_clip(cr);
    // Stripes are 0.6 h wide, lean 0.6 h to the right and repeat every 1.4 h. Starting one height
    // left of the box lets the first one cover the top left corner: with h = 20 its foot runs from
    // -20 to -8 and its top from -8 to 4. The step scales with the height, so box.h must be above
    // zero.
    for (double x = box.x - box.h; x < box.right(); x += box.h * 1.4) {
        cairo_move_to(cr, x, box.bottom());
        cairo_line_to(cr, x + box.h * 0.6, box.bottom());
        cairo_line_to(cr, x + box.h * 1.2, box.y);
        cairo_line_to(cr, x + box.h * 0.6, box.y);
        cairo_close_path(cr);
    }
    setColor(cr, kWhite, 0.14);
    cairo_fill(cr);
    // The gloss spans 12% to 50% of the height and stops r / 2 short of either end.
    roundedRect(cr, {box.x + r * 0.5, box.y + box.h * 0.12, box.w - r, box.h * 0.38}, r * 0.4);
    setColor(cr, kWhite, 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
    // Drawn after the clip is dropped. The half pixel inset keeps the 1 px line wholly inside the
    // box, which matters in paintBarFill, where the box is the entire image and an outer half
    // would be cut off.
    roundedRect(cr, box.inset(0.5), r);
    setColor(cr, c.edge, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

void paintPlate(Canvas& canvas, const Image& image) {
    drawHudPlate(canvas, tone(image.tone));
}

void paintCoinPlate(Canvas& canvas, const Image& image) {
    const Box plate = drawHudPlate(canvas, tone(image.tone));
    // The coin shares its centre with the round left end, leaving 4% of the height as a margin. On
    // a canvas 56 high the plate is 50 high, so r is 23 and a 2 px ring of plate shows around the
    // coin.
    const double r = plate.h * 0.46;
    drawCoinAt(canvas, plate.x + plate.h / 2, plate.cy(), r);
}

void paintCoinPlateRight(Canvas& canvas, const Image& image) {
    // Word Search's coin box is a dark wooden plate; the balance label stands at
    // x = 80, the coin at the right end.
    cairo_t* cr = canvas.cr();
    const ToneColors& wood = tone(image.tone);
    const Box plate{2, 2, image.width - 4.0, image.height - 8.0};
    const double r = plate.h / 2;
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, plate, r); }, 0, 3, 2, 0.35);
    // A darker copy 3 px lower. The face drawn next hides all but its lower edge, which reads as
    // the thickness of the wood.
    roundedRect(cr, plate.moved(0, 3), r);
    setColor(cr, darken(wood.edge, 0.3));
    cairo_fill(cr);
    roundedRect(cr, plate, r);
    setVerticalGradient(cr, wood.edge, darken(wood.edge, 0.25), plate.y, plate.bottom());
    cairo_fill(cr);
    roundedRect(cr, plate.inset(1.5), r - 1.5);
    setColor(cr, wood.top, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Centred 2 px further in than the middle of the round right end.
    drawCoinAt(canvas, plate.right() - plate.h / 2 - 2, plate.cy(), plate.h * 0.44);
}

void paintScorePlate(Canvas& canvas, const Image& image) {
    const Box plate = drawHudPlate(canvas, tone(image.tone));
    const double r = plate.h * 0.44;
    drawGoldStar(canvas.cr(), plate.x + plate.h / 2 + 2, plate.cy(), r, true);
}

void paintBarFrame(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    // Brace initialisation refuses an implicit integer to double conversion, hence the casts; the
    // other boxes get a double by subtracting 4.0 and the like.
    const Box box{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
    const double r = box.h / 2;
    roundedRect(cr, box, r);
    setVerticalGradient(cr, hex(0xffffff), hex(0xd6dbe6), box.y, box.bottom());
    cairo_fill(cr);
    // Inset and radius both give up 3 px, so a light rim of even width remains around the trough.
    drawTrough(cr, box.inset(3), r - 3, darken(tone(image.tone).bottom, 0.2), 1);
}

void paintBarFill(Canvas& canvas, const Image& image) {
    drawFillBar(canvas.cr(),
                {0, 0, static_cast<double>(image.width), static_cast<double>(image.height)},
                tone(image.tone));
}

void paintTimerBack(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const ToneColors& wood = tone(image.tone);
    const Box plate{2, 2, image.width - 4.0, image.height - 8.0};
    const double r = plate.h / 2;
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, plate, r); }, 0, 3, 2, 0.35);
    roundedRect(cr, plate.moved(0, 3), r);
    setColor(cr, darken(wood.edge, 0.3));
    cairo_fill(cr);
    roundedRect(cr, plate, r);
    setVerticalGradient(cr, wood.bottom, wood.edge, plate.y, plate.bottom());
    cairo_fill(cr);
    // The bar (400 wide) is centred at x = 287; the clock sits left of it.
    const Box trough{283 - 204, plate.cy() - 17, 416, 34};
    // The trough runs from x = 79 to 495, which leaves 8 px at either end of the 400 px bar (87 to
    // 487).
    drawTrough(cr, trough, 17, darken(wood.edge, 0.45), 1);
    const double g = plate.h * 0.78;
    // The black copy goes first and 2 px lower, as a shadow for the white clock. Both are centred
    // at x = 43.5, that is 79 / 2 + 4.
    drawGlyph(cr, Icon::Clock, {trough.x / 2 - g / 2 + 4, plate.cy() - g / 2 + 2, g, g}, kBlack,
              0.3);
    drawGlyph(cr, Icon::Clock, {trough.x / 2 - g / 2 + 4, plate.cy() - g / 2, g, g}, kWhite);
}

void paintLine(Canvas& canvas, const Image& image) {
    // One row: opaque white in the middle, softened edges.
    cairo_t* cr = canvas.cr();
    const double w = image.width;
    // The stops differ only in alpha, so the ends fade without a grey tint. On a 100 px line the
    // part from 22 to 78 is fully opaque.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.22, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.78, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // cairo_set_source holds its own reference, so this releases only the one from the create
    // call; leaving it out would leak the pattern.
    cairo_pattern_destroy(p);
}

void paintPedestal(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const ToneColors& wood = tone(image.tone);
    const double w = image.width, h = image.height;
    const double rx = w / 2 - 4, ry = h * 0.24;
    // With h = 100, ry is 24, top 26 and bottom 72: the top face starts at y = 2, the drum ends at
    // 96 and the shadow, 3 px lower, at 99.
    const double top = ry + 2, bottom = h - ry - 4;
    ellipse(cr, w / 2, bottom + 3, rx, ry);
    setColor(cr, kBlack, 0.25);
    cairo_fill(cr);
    // The drum: side band between the two ellipses, then the lighter top face.
    cairo_move_to(cr, w / 2 - rx, top);
    cairo_line_to(cr, w / 2 - rx, bottom);
    cairo_save(cr);
    cairo_translate(cr, w / 2, bottom);
    cairo_scale(cr, rx, ry);
    // With y pointing down, going backwards from pi to 0 passes through the lowest point and so
    // traces the front half of the base. The scale turns the unit circle into the ellipse;
    // cairo_restore undoes the scale but keeps the path, so the line back up is in plain pixels
    // again.
    cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
    cairo_restore(cr);
    cairo_line_to(cr, w / 2 + rx, top);
    cairo_close_path(cr);
    setVerticalGradient(cr, wood.bottom, wood.edge, top, bottom + ry);
    cairo_fill(cr);
    // Must follow the drum, whose straight upper edge lies across the middle of this ellipse and
    // is hidden by it.
    ellipse(cr, w / 2, top, rx, ry);
    setVerticalGradient(cr, lighten(wood.top, 0.2), wood.bottom, top - ry, top + ry);
    cairo_fill(cr);
    ellipse(cr, w / 2, top, rx - 1, ry - 1);
    setColor(cr, wood.edge, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void paintPlank(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const ToneColors& wood = tone(image.tone);
    const Box board{4, 2, image.width - 8.0, image.height - 12.0};
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, board, 24); }, 0, 4, 4, 0.4);
    roundedRect(cr, board.moved(0, 5), 24);
    setColor(cr, darken(wood.edge, 0.3));
    cairo_fill(cr);
    roundedRect(cr, board, 24);
    setVerticalGradient(cr, wood.bottom, wood.edge, board.y, board.bottom());
    cairo_fill(cr);
    // The seed comes from the image name, so renaming an image can change its grain.
    Random rng(hashName(image.name.c_str()));
    cairo_save(cr);
    roundedRect(cr, board, 24);
    // Grain lines start at the board's straight left side, so near the top and bottom they would
    // stick out past the rounded corners without this clip.
    cairo_clip(cr);
    for (int g = 0; g < 7; ++g) {
        const double y = board.y + rng.uniform(0.1, 0.9) * board.h;
        cairo_move_to(cr, board.x, y);
        for (double x = board.x; x <= board.right(); x += 8) {
            // Each line waves 2 px up and down over about 314 px (2 pi / 0.02), and adding g
            // shifts the phase so that neighbours do not run in step.
            cairo_line_to(cr, x, y + 2 * std::sin(x * 0.02 + g));
        }
        setColor(cr, darken(wood.edge, 0.4), 0.25);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // 24 - 6 = 18 keeps this border parallel to the board's corners.
    roundedRect(cr, board.inset(6), 18);
    setColor(cr, wood.top, 0.45);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void paintMessagePlate(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const Box plate{3, 2, image.width - 6.0, image.height - 8.0};
    const double r = plate.h * 0.35;
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, plate, r); }, 0, 3, 3, 0.35);
    roundedRect(cr, plate, r);
    setVerticalGradient(cr, kWhite, hex(0xf1e6cf), plate.y, plate.bottom());
    cairo_fill(cr);
    roundedRect(cr, plate.inset(1.5), r);
    setColor(cr, hex(0xe0a040), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void paintBubbleSlice(Canvas& canvas, const Image& image) {
    // One plate cut in three across (index 0 top, 1 middle, 2 bottom): the middle one is
    // the same on every row, so the game stretches it to the text without a seam. The
    // plate runs on past the slice's cut edges, and its shadow is a hard offset copy, for
    // the same reason.
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    // Must exceed the corner radius plus the 4 px shadow offset, so that corners and cross borders
    // at the cut edges fall outside the canvas. With h = 40 the middle slice's plate runs from
    // -160 to 200.
    const double past = 4 * h;
    const double top = image.index == 0 ? 3 : -past;
    // The bottom slice ends 7 px early: 4 for the offset copy and 3 spare.
    const double bottom = image.index == 2 ? h - 7 : h + past;
    const Box plate{3, top, w - 6, bottom - top};
    const double r = 22;
    // The opaque plate covers this copy except for a band below the bottom slice, so it adds
    // nothing that could show at a cut.
    roundedRect(cr, {plate.x, plate.y + 4, plate.w, plate.h}, r);
    setColor(cr, hex(0x5e3516), 0.3);
    cairo_fill(cr);
    roundedRect(cr, plate, r);
    setColor(cr, hex(0xfffaf0));
    cairo_fill(cr);
    roundedRect(cr, plate.inset(1.5), r - 1.5);
    setColor(cr, hex(0xe0a040), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void paintTypingPanel(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const Box panel{2, 2, image.width - 4.0, image.height - 6.0};
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, panel, 22); }, 0, 3, 3, 0.35);
    roundedRect(cr, panel, 22);
    setVerticalGradient(cr, hex(0xfffaf0), hex(0xeadcc2), panel.y, panel.bottom());
    cairo_fill(cr);
    roundedRect(cr, panel.inset(1.5), 21);
    setColor(cr, hex(0xb08a5a), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Input field behind the typed word (the label starts 41 px in) and a groove
    // along the bottom where a 720 x 12 timer bar fits.
    drawTrough(cr, {24, 12, 440, 62}, 16, hex(0xffffff), 1);
    // The groove is 2 px longer than the bar at either end and 1 px taller above and below, which
    // puts the bar at x = 20, y = 81.
    drawTrough(cr, {18, 80, 724, 14}, 7, hex(0x8a7a66), 0.5);
}

void paintHintPanel(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const Box panel{2, 2, image.width - 4.0, image.height - 6.0};
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, panel, 20); }, 0, 3, 3, 0.35);
    roundedRect(cr, panel, 20);
    setVerticalGradient(cr, hex(0xfff3c4), hex(0xf2cf74), panel.y, panel.bottom());
    cairo_fill(cr);
    roundedRect(cr, panel.inset(1.5), 19);
    setColor(cr, hex(0xb57e00), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Three fields of 228 px, covering 15 to 243, 261 to 489 and 507 to 735, with gaps of 18 px.
    for (const double cx : {129.0, 375.0, 621.0}) {
        drawTrough(cr, {cx - 114, panel.cy() - 26, 228, 52}, 16, kWhite, 1);
    }
}

void paintGetCoinPlate(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const ToneColors& gold = tone(image.tone);
    const Box plate{3, 2, image.width - 6.0, image.height - 8.0};
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, plate, 24); }, 0, 3, 3, 0.35);
    roundedRect(cr, plate, 24);
    setVerticalGradient(cr, kWhite, hex(0xfbefd2), plate.y, plate.bottom());
    cairo_fill(cr);
    // A 4 px line on a 2 px inset has its outer side exactly on the plate's edge.
    roundedRect(cr, plate.inset(2), 22);
    setColor(cr, gold.bottom);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The red "GET n COINS" label sits 30 px from the top; a coin row below it.
    for (int i = 0; i < 5; ++i) {
        // Offsets run -80, -40, 0, 40, 80 from the plate's middle. Coins are 38 px across, so
        // about 2 px stays between neighbours, and the second and fourth sit 4 px higher.
        const double cx = plate.cx() + (i - 2) * 40;
        const double cy = 86 + (i % 2 == 0 ? 0 : -4);
        drawCoin(cr, cx, cy, 19);
    }
}

}  // namespace artgen
