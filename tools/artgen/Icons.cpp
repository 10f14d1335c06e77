/*
 * Draws icons as Cairo vector paths, in two families. Single-colour glyphs share a 100 x 100
 * design space: drawGlyph sets up the transform and the colour, and glyphBody picks the shapes.
 * Coins, hearts, bulbs and gold stars are full-colour pictures that layer gradients, outlines and
 * highlights from back to front. The public drawing functions save and restore the context,
 * directly or through those they call, so line widths, caps and fill rules do not leak to the
 * caller. The current path is outside that protection, so a pending path would be painted along
 * with the first shape.
 */
#include "Icons.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Every glyph is laid out in a 100 x 100 box; the caller's box scales it.
void enterGlyphBox(cairo_t* cr, Box box) {
    // The shorter side sets the scale and the square is centred, so glyphs are not stretched. A
    // 200 x 100 box gives a square of 100 that starts 50 in from the left.
    const double side = std::min(box.w, box.h);
    cairo_translate(cr, box.cx() - side / 2, box.cy() - side / 2);
    // Line widths set later are scaled as well, so they are in design units.
    cairo_scale(cr, side / 100, side / 100);
}

// The round caps reach half the width beyond both end points: a bar from 18 to 82 with width 18
// covers 9 to 91. The width and cap stay set in the context afterwards.
void bar(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// The given point lies inside the head, not at its tip. At angle 0 the head points right, and with
// y running down a positive angle turns it clockwise. With size 13 at x = 80 it spans 72.2 to 93.
void arrowHead(cairo_t* cr, double x, double y, double angle, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, size, 0);
    cairo_line_to(cr, -size * 0.6, -size * 0.85);
    cairo_line_to(cr, -size * 0.6, size * 0.85);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Ends at x = 52 so that the right half stays free for the sound waves or the cross.
void speaker(cairo_t* cr) {
    cairo_move_to(cr, 12, 38);
    cairo_line_to(cr, 30, 38);
    cairo_line_to(cr, 52, 18);
    cairo_line_to(cr, 52, 82);
    cairo_line_to(cr, 30, 62);
    cairo_line_to(cr, 12, 62);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void note(cairo_t* cr) {
    ellipse(cr, 28, 74, 13, 10);
    ellipse(cr, 70, 66, 13, 10);
    cairo_fill(cr);
    // Both stems and the slanted beam are one outline with stems 6 units wide. They overlap the
    // note heads, which are already filled, so the parts read as one shape.
    cairo_move_to(cr, 37, 74);
    cairo_line_to(cr, 37, 24);
    cairo_line_to(cr, 83, 14);
    cairo_line_to(cr, 83, 66);
    cairo_line_to(cr, 77, 66);
    cairo_line_to(cr, 77, 30);
    cairo_line_to(cr, 43, 37);
    cairo_line_to(cr, 43, 74);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void slash(cairo_t* cr) {
    bar(cr, 14, 14, 86, 86, 10);
}

// Expects the design space and the source colour to be set by drawGlyph. Each case has to stroke
// or fill what it builds, because a leftover path would be painted by the next drawing call.
void glyphBody(cairo_t* cr, Icon icon) {
    switch (icon) {
        case Icon::None:
        case Icon::Coin:  // full-colour pictures: drawCoin, drawBulb
        case Icon::Bulb:
        case Icon::Count:
            break;
        case Icon::Pause:
            roundedRect(cr, {24, 18, 18, 64}, 6);
            roundedRect(cr, {58, 18, 18, 64}, 6);
            cairo_fill(cr);
            break;
        case Icon::Play:
            cairo_move_to(cr, 30, 16);
            cairo_line_to(cr, 84, 50);
            cairo_line_to(cr, 30, 84);
            cairo_close_path(cr);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, 10);
            // Stroking the outline as well rounds the corners and grows the triangle by half the
            // line width, so its left edge moves from 30 to 25. The preserving call keeps the path
            // for the fill.
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            break;
        case Icon::Home:
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_move_to(cr, 50, 12);
            cairo_line_to(cr, 90, 48);
            cairo_line_to(cr, 10, 48);
            cairo_close_path(cr);
            cairo_set_line_width(cr, 8);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            // Under the even-odd rule the inner rectangle becomes a doorway cut out of the wall.
            // The roof was filled beforehand, so its overlap with the wall from 44 to 48 stays
            // solid.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            roundedRect(cr, {22, 44, 56, 44}, 5);
            roundedRect(cr, {42, 60, 16, 28}, 4);
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            break;
        case Icon::Back:
        case Icon::Next: {
            cairo_save(cr);
            // Next is Back mirrored by x -> 100 - x: the tip at 12 lands on 88. The surrounding
            // save and restore undo the mirroring.
            if (icon == Icon::Next) {
                cairo_translate(cr, 100, 0);
                cairo_scale(cr, -1, 1);
            }
            // The shaft runs into the head, which begins at x = 46, so no gap shows between them.
            bar(cr, 36, 50, 84, 50, 16);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_move_to(cr, 12, 50);
            cairo_line_to(cr, 46, 20);
            cairo_line_to(cr, 46, 80);
            cairo_close_path(cr);
            cairo_set_line_width(cr, 8);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        }
        case Icon::Close:
            bar(cr, 22, 22, 78, 78, 17);
            bar(cr, 78, 22, 22, 78, 17);
            break;
        case Icon::Plus:
            bar(cr, 50, 18, 50, 82, 18);
            bar(cr, 18, 50, 82, 50, 18);
            break;
        case Icon::Check:
            cairo_set_line_width(cr, 15);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // The round join softens the elbow at (40, 76) to match the rounded ends.
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_move_to(cr, 16, 52);
            cairo_line_to(cr, 40, 76);
            cairo_line_to(cr, 84, 26);
            cairo_stroke(cr);
            break;
        case Icon::Lock:
            cairo_set_line_width(cr, 11);
            // With y running down, the arc from pi to 2 pi passes over the top, from (31, 40) to
            // (69, 40). The right leg continues from its end, while the left leg is a separate
            // segment. Both reach y = 48, below the body's top at 44, so the shackle looks
            // attached.
            cairo_arc(cr, 50, 40, 19, M_PI, 2 * M_PI);
            cairo_line_to(cr, 69, 48);
            cairo_move_to(cr, 31, 48);
            cairo_line_to(cr, 31, 40);
            cairo_stroke(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            roundedRect(cr, {18, 44, 64, 46}, 9);
            circle(cr, 50, 62, 7);
            roundedRect(cr, {46, 62, 8, 16}, 3);
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            break;
        case Icon::SoundOn:
            speaker(cr);
            cairo_set_line_width(cr, 7);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // The waves are centred on the speaker's right edge and span 0.9 radians above and
            // below the horizontal.
            cairo_arc(cr, 52, 50, 17, -0.9, 0.9);
            // Stroked before the second arc is added, since Cairo would otherwise draw a line from
            // the end of this arc to the start of the next.
            cairo_stroke(cr);
            cairo_arc(cr, 52, 50, 31, -0.9, 0.9);
            cairo_stroke(cr);
            break;
        case Icon::SoundOff:
            speaker(cr);
            // The cross takes the place the waves have in the sound-on glyph.
            bar(cr, 64, 36, 88, 64, 8);
            bar(cr, 88, 36, 64, 64, 8);
            break;
        case Icon::MusicOn:
            note(cr);
            break;
        case Icon::MusicOff:
            note(cr);
            slash(cr);
            break;
        case Icon::Shuffle:
            cairo_set_line_width(cr, 9);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(cr, 12, 30);
            // The two curves swap heights between 30 and 70 and so cross in the middle.
            cairo_curve_to(cr, 40, 30, 50, 70, 76, 70);
            cairo_stroke(cr);
            cairo_move_to(cr, 12, 70);
            cairo_curve_to(cr, 40, 70, 50, 30, 76, 30);
            cairo_stroke(cr);
            // The heads reach back to x = 72.2, which hides the round ends of the curves at 76.
            arrowHead(cr, 80, 30, 0, 13);
            arrowHead(cr, 80, 70, 0, 13);
            break;
        case Icon::Info:
            circle(cr, 50, 22, 10);
            cairo_fill(cr);
            roundedRect(cr, {41, 38, 18, 48}, 6);
            cairo_fill(cr);
            break;
        case Icon::Camera:
            roundedRect(cr, {8, 28, 58, 44}, 9);
            cairo_fill(cr);
            // The wedge starts at x = 64, inside the body that ends at 66, so the two parts join.
            // Its outline is stroked to round the corners.
            cairo_move_to(cr, 64, 50);
            cairo_line_to(cr, 92, 30);
            cairo_line_to(cr, 92, 70);
            cairo_close_path(cr);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, 5);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            break;
        case Icon::Cart:
            cairo_set_line_width(cr, 8);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            // The open line forms the handle and frame; the filled basket and the wheels are added
            // after it has been stroked.
            cairo_move_to(cr, 8, 18);
            cairo_line_to(cr, 22, 18);
            cairo_line_to(cr, 32, 64);
            cairo_line_to(cr, 80, 64);
            cairo_stroke(cr);
            cairo_move_to(cr, 25, 28);
            cairo_line_to(cr, 90, 28);
            cairo_line_to(cr, 82, 54);
            cairo_line_to(cr, 31, 54);
            cairo_close_path(cr);
            cairo_fill(cr);
            circle(cr, 38, 80, 8);
            circle(cr, 74, 80, 8);
            cairo_fill(cr);
            break;
        case Icon::Grid:
            for (int i = 0; i < 4; ++i) {
                const int column = i % 2, row = i / 2;
                // Tiles of 34 on a pitch of 38 leave gaps of 4: they start at 14 and 52 and end at
                // 86, which keeps the same margin of 14 on both sides.
                roundedRect(cr, {14.0 + 38 * column, 14.0 + 38 * row, 34, 34}, 8);
            }
            cairo_fill(cr);
            break;
        case Icon::Star:
            star(cr, 50, 54, 46, 20, 5);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, 6);
            // The rounded outline blunts the points and adds 3 units around the star.
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            break;
        case Icon::Eraser:
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, 8);
            cairo_move_to(cr, 8, 50);
            cairo_line_to(cr, 32, 22);
            cairo_line_to(cr, 90, 22);
            cairo_line_to(cr, 90, 78);
            cairo_line_to(cr, 32, 78);
            cairo_close_path(cr);
            // The body is outlined and not filled, because a cross in the same colour would vanish
            // on a solid shape.
            cairo_stroke(cr);
            bar(cr, 48, 38, 72, 62, 8);
            bar(cr, 72, 38, 48, 62, 8);
            break;
        case Icon::Clock:
            cairo_set_line_width(cr, 9);
            circle(cr, 50, 52, 36);
            cairo_stroke(cr);
            // Both hands start at the centre of the ring.
            bar(cr, 50, 52, 50, 30, 8);
            bar(cr, 50, 52, 66, 60, 8);
            // The button ends at y = 14 and the ring's outer edge starts at 52 - 36 - 4.5 = 11.5,
            // so the two touch.
            roundedRect(cr, {40, 4, 20, 10}, 3);
            cairo_fill(cr);
            break;
        case Icon::Replay:
            cairo_set_line_width(cr, 12);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // Runs clockwise from -54 to 261 degrees, 315 degrees in total, and leaves an opening
            // of 45 degrees at the top.
            cairo_arc(cr, 50, 52, 30, -M_PI * 0.3, M_PI * 1.45);
            cairo_stroke(cr);
            // The angle works out at 54 degrees, so the head points down and to the right, beside
            // the arc's starting end.
            arrowHead(cr, 74, 30, -M_PI * 0.2 + M_PI / 2, 15);
            break;
        case Icon::Wheel:
            cairo_set_line_width(cr, 7);
            circle(cr, 50, 50, 40);
            cairo_stroke(cr);
            for (int i = 0; i < 5; ++i) {
                // Starts at the top and steps by 72 degrees, so the first dot is at (50, 26).
                const double a = -M_PI / 2 + i * 2 * M_PI / 5;
                circle(cr, 50 + 24 * std::cos(a), 50 + 24 * std::sin(a), 9);
            }
            cairo_fill(cr);
            // A line through the first three dots, at the same angles as above. The dots are
            // filled first, so this path holds nothing but the line.
            cairo_move_to(cr, 50 + 24 * std::cos(-M_PI / 2), 50 + 24 * std::sin(-M_PI / 2));
            for (int i = 1; i < 3; ++i) {
                const double a = -M_PI / 2 + i * 2 * M_PI / 5;
                cairo_line_to(cr, 50 + 24 * std::cos(a), 50 + 24 * std::sin(a));
            }
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            break;
        case Icon::Crossword: {
            // An across word crossed by two down words, on a 24-unit pitch.
            static constexpr double kTiles[][2] = {{4, 40},  {28, 40}, {52, 40}, {76, 40},
                                                   {28, 16}, {28, 64}, {28, 88}, {76, 64}};
            // Tiles of 21 on the 24-unit pitch leave gaps of 3. Subtracting 4 moves the whole
            // pattern up, so the across word sits at y = 36.
            for (const auto& t : kTiles) roundedRect(cr, {t[0], t[1] - 4, 21, 21}, 4);
            cairo_fill(cr);
            break;
        }
        case Icon::Swords:
            // Two crossed swords: blade, guard and grip, each along a diagonal.
            for (int side = 0; side < 2; ++side) {
                cairo_save(cr);
                // The rotation turns about the centre of the design space, so the blade's
                // coordinates are relative to it and the tip at -54 points up before turning.
                cairo_translate(cr, 50, 50);
                cairo_rotate(cr, side == 0 ? M_PI / 4 : -M_PI / 4);
                cairo_move_to(cr, -7, 20);
                cairo_line_to(cr, -7, -40);
                cairo_line_to(cr, 0, -54);
                cairo_line_to(cr, 7, -40);
                cairo_line_to(cr, 7, 20);
                cairo_close_path(cr);
                roundedRect(cr, {-21, 18, 42, 10}, 4);
                roundedRect(cr, {-5, 26, 10, 20}, 4);
                circle(cr, 0, 49, 6);
                cairo_fill(cr);
                // Restoring here makes the second sword start from the unrotated space instead of
                // adding to the first rotation.
                cairo_restore(cr);
            }
            break;
        case Icon::Magnifier:
            cairo_set_line_width(cr, 10);
            circle(cr, 42, 42, 26);
            cairo_stroke(cr);
            // The handle starts at (62, 62), where the ring's outer edge lies at about 64 on the
            // diagonal, so its round cap merges with the ring.
            bar(cr, 62, 62, 86, 86, 15);
            break;
        case Icon::Keyboard:
            // The even-odd rule turns the keys and the space bar into holes in the case. Keys of
            // 11 on a pitch of 15 leave gaps of 4, so they do not overlap and fill one another
            // back in.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            roundedRect(cr, {6, 22, 88, 58}, 10);
            for (int row = 0; row < 2; ++row) {
                for (int i = 0; i < 5; ++i)
                    roundedRect(cr, {14.0 + 15 * i, 30.0 + 15 * row, 11, 11}, 2);
            }
            roundedRect(cr, {26, 60, 48, 11}, 3);
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            break;
    }
}

}  // namespace

// Save and restore enclose the scaling, the colour and whatever line settings the glyph changes,
// so consecutive calls do not affect one another.
void drawGlyph(cairo_t* cr, Icon icon, Box box, Rgb color, double alpha) {
    cairo_save(cr);
    enterGlyphBox(cr, box);
    setColor(cr, color, alpha);
    glyphBody(cr, icon);
    cairo_restore(cr);
}

void drawButtonGlyph(cairo_t* cr, Icon icon, Box box, Rgb shade) {
    if (icon == Icon::Coin) {
        // At 0.46 of the shorter side, the coin with its lowered rim still fits: for a side of 100
        // the rim reaches 46 * 1.06 = 48.76 below the centre.
        drawCoin(cr, box.cx(), box.cy(), std::min(box.w, box.h) * 0.46);
        return;
    }
    if (icon == Icon::Bulb) {
        drawBulb(cr, box, false);
        return;
    }
    // The shade copy is lowered by 5 percent of the shorter side, but by at least 1.5: a side of
    // 100 gives 5, and a side of 20 gives 1.5 instead of 1.
    const double drop = std::max(1.5, std::min(box.w, box.h) * 0.05);
    // Drawn first so that the white glyph covers it and just the lower edge shows.
    drawGlyph(cr, icon, box.moved(0, drop), shade, 0.55);
    drawGlyph(cr, icon, box, kWhite);
}

void drawCoin(cairo_t* cr, double cx, double cy, double radius) {
    cairo_save(cr);
    // Rim, face, embossed star, shine.
    circle(cr, cx, cy + radius * 0.06, radius);
    setColor(cr, kCoinRim);
    cairo_fill(cr);
    circle(cr, cx, cy, radius);
    setVerticalGradient(cr, kCoinLight, kCoinDark, cy - radius, cy + radius);
    cairo_fill(cr);
    circle(cr, cx, cy, radius * 0.74);
    // The gradient runs dark to light, opposite to the face around it, which makes the inner disc
    // look sunken.
    setVerticalGradient(cr, kCoinDark, lighten(kCoinLight, 0.2), cy - radius, cy + radius);
    cairo_fill(cr);
    // The circle is built again because the fill has consumed the path.
    circle(cr, cx, cy, radius * 0.74);
    setColor(cr, kCoinRim, 0.55);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.07));
    cairo_stroke(cr);
    // A dark star sits slightly lower than the light one drawn next, and the offset of 6 percent
    // of the radius makes the star look raised.
    star(cr, cx, cy + radius * 0.04, radius * 0.46, radius * 0.2, 5);
    setColor(cr, kCoinRim, 0.8);
    cairo_fill(cr);
    star(cr, cx, cy - radius * 0.02, radius * 0.46, radius * 0.2, 5);
    setColor(cr, lighten(kCoinLight, 0.5));
    cairo_fill(cr);
    ellipse(cr, cx - radius * 0.35, cy - radius * 0.45, radius * 0.22, radius * 0.12);
    setColor(cr, kWhite, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawHeart(cairo_t* cr, Box box, bool filled) {
    cairo_save(cr);
    heart(cr, box);
    if (filled) {
        setVerticalGradient(cr, lighten(kHeartRed, 0.25), kHeartRed, box.y, box.bottom());
        // The outline is stroked after the fill on the same path, so it covers the edge of the
        // fill; half its width lies outside the shape.
        cairo_fill_preserve(cr);
        setColor(cr, kHeartDark);
        cairo_set_line_width(cr, std::max(1.5, box.w * 0.06));
        cairo_stroke(cr);
        ellipse(cr, box.x + box.w * 0.28, box.y + box.h * 0.25, box.w * 0.1, box.h * 0.07);
        setColor(cr, kWhite, 0.75);
        cairo_fill(cr);
    } else {
        // The empty heart has a translucent fill, so the background shows through, and it gets no
        // highlight.
        setColor(cr, hex(0x5a4a5e), 0.55);
        cairo_fill_preserve(cr);
        setColor(cr, hex(0x3a2c3e));
        cairo_set_line_width(cr, std::max(1.5, box.w * 0.06));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawBulb(cairo_t* cr, Box box, bool glowing) {
    cairo_save(cr);
    const double side = std::min(box.w, box.h);
    const double cx = box.cx(), cy = box.cy();
    if (glowing) {
        // The glow fades to transparent at its edge and extends past the box: for a side of 100 it
        // reaches 15 units above the top. It is drawn before the scaling below, so it uses the
        // caller's units.
        setRadialGradient(cr, cx, cy - side * 0.1, side * 0.55, hex(0xfff6a0), hex(0xfff6a0), 0.9,
                          0);
        circle(cr, cx, cy - side * 0.1, side * 0.55);
        cairo_fill(cr);
    }
    Box glyph{cx - side / 2, cy - side / 2, side, side};
    cairo_translate(cr, glyph.x, glyph.y);
    cairo_scale(cr, side / 100, side / 100);
    // The arc goes from 135 degrees over the top to 405, which leaves the lower quarter open. The
    // lines to y = 70 and the closing line narrow that opening into the neck.
    cairo_arc(cr, 50, 40, 28, 0.75 * M_PI, 2.25 * M_PI);
    cairo_line_to(cr, 62, 70);
    cairo_line_to(cr, 38, 70);
    cairo_close_path(cr);
    // The gradient's range of 12 to 70 is in design units and matches the glass, from 40 - 28 at
    // the top to the neck.
    setVerticalGradient(cr, glowing ? hex(0xfffbe0) : hex(0xfff3b0),
                        glowing ? hex(0xffd84a) : hex(0xf2c230), 12, 70);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xb8860b));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Two rounded bars, the lower one narrower, form the base under the neck and are filled
    // together.
    roundedRect(cr, {36, 71, 28, 9}, 3);
    roundedRect(cr, {39, 82, 22, 9}, 3);
    setColor(cr, hex(0x8d96a6));
    cairo_fill(cr);
    ellipse(cr, 40, 30, 7, 10);
    setColor(cr, kWhite, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawGoldStar(cairo_t* cr, double cx, double cy, double radius, bool filled) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The back star is larger, 6 percent lower and thickened by a stroke, so it shows as a border
    // around the face, heavier at the bottom. For a radius of 50 the stroke is 8 wide and the face
    // has a radius of 46.
    star(cr, cx, cy + radius * 0.06, radius, radius * 0.48, 5);
    setColor(cr, filled ? hex(0xc47a00) : hex(0x8a8f9c));
    cairo_set_line_width(cr, radius * 0.16);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    star(cr, cx, cy, radius * 0.92, radius * 0.44, 5);
    if (filled) {
        setVerticalGradient(cr, hex(0xfff19a), hex(0xffb300), cy - radius, cy + radius);
    } else {
        // The unfilled star keeps the same geometry in greys and goes without the highlight, so
        // the two states can be swapped without a shift.
        setVerticalGradient(cr, hex(0xe9ecf2), hex(0xb9bfcb), cy - radius, cy + radius);
    }
    cairo_fill(cr);
    if (filled) {
        ellipse(cr, cx - radius * 0.18, cy - radius * 0.3, radius * 0.14, radius * 0.09);
        setColor(cr, kWhite, 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace artgen
