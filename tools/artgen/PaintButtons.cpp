/*
 * Paints the button and badge images of the manifest: every painter here draws one Image into a
 * Canvas of that image's size, working from back to front. The rectangular buttons share one path:
 * a lip depth, bodyBox and drawBody for the plate, then the icon, windows or medallions, and the
 * text last or nearly so, with sizes taken mainly as fractions of the body height. Colours come
 * from tone(), while the caption, icon and family index choose the variants. Nothing is kept
 * between calls except the state of the canvas's Cairo context, so each shape sets its own colour
 * and uses up its path before the next one begins.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "Painters.h"
#include "Widgets.h"

namespace artgen {

namespace {

// The lip grows with the button but stays between 3 and 8 pixels: a height of 96 gives 6.72, while
// 130 would give 9.1 and is held at 8.
double lipFor(double height) {
    return std::clamp(height * 0.07, 3.0, 8.0);
}

// Text before and after the '#' of a caption.
std::string mainText(const std::string& caption) {
    // Without a '#', find returns npos and substr then keeps the whole caption, so plain captions
    // pass through unchanged.
    return caption.substr(0, caption.find('#'));
}
// An empty result means the caption has no second text; paintGameButton relies on this to decide
// whether to draw a badge.
std::string extraText(const std::string& caption) {
    const size_t hash = caption.find('#');
    return hash == std::string::npos ? std::string() : caption.substr(hash + 1);
}

// Shared by the stand-alone badge images and the badge that paintGameButton draws into its own
// picture, so both look alike; everything is relative to the box, which may lie anywhere on the
// canvas.
void drawPlayBadge(Canvas& canvas, Box box, const ToneColors& colors, const std::string& text) {
    const double lip = 4;
    // The body gives up the lip and 3 more pixels at the bottom of the box: a box 56 high leaves a
    // body of 49.
    const Box body{box.x, box.y, box.w, box.h - lip - 3};
    drawBody(canvas, body, body.h / 2, colors, lip);
    cairo_t* cr = canvas.cr();
    const double tri = body.h * 0.5;
    // The text is centred in the room left of the triangle rather than in the body. For a 130 x 56
    // badge the triangle is 24.5 wide and starts at 95.5, and the text centre is at 53.75.
    drawText(cr, text, body.x + (body.w - tri - 6) / 2 + 4, body.cy(), body.w - tri - 14,
             captionStyle(colors, body.h * 0.56));
    drawButtonGlyph(cr, Icon::Play, {body.right() - tri - 10, body.cy() - tri / 2, tri, tri},
                    colors.ink);
}

// A coin with a short text beside it ("+50"), as the reward of a video button.
void drawRewardChip(cairo_t* cr, Box box, const std::string& text) {
    // A radius of half the height turns the box into a pill, whose round left end then holds the
    // coin concentrically.
    roundedRect(cr, box, box.h / 2);
    setColor(cr, kBlack, 0.22);
    cairo_fill(cr);
    const double r = box.h * 0.42;
    drawCoin(cr, box.x + box.h / 2, box.cy(), r);
    TextStyle s;
    s.size = box.h * 0.62;
    s.fill = hex(0xfff3a0);
    s.outline = hex(0x5a3a00);
    s.outlineWidth = 2;
    // The text gets the part of the pill right of a square as wide as the chip is high, which is
    // the coin's place.
    drawText(cr, text, box.x + box.h + (box.w - box.h) / 2 - 2, box.cy(), box.w - box.h - 4, s);
}

}  // namespace

// The caption is centred in the space the icon leaves, not on the whole button. An icon moves the
// left limit from 0.35 to 0.98 of the body height (0.28 + 0.58 + 0.12), so the text centre shifts
// right by 0.315 of it.
void paintCaptionButton(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    const double lip = lipFor(image.height);
    const Box body = bodyBox(canvas, lip);
    drawBody(canvas, body, body.h * 0.42, colors, lip);
    cairo_t* cr = canvas.cr();
    double textLeft = body.x + body.h * 0.35;
    if (image.icon != Icon::None) {
        const double side = body.h * 0.58;
        const Box iconBox{body.x + body.h * 0.28, body.cy() - side / 2, side, side};
        drawButtonGlyph(cr, image.icon, iconBox, colors.ink);
        textLeft = iconBox.right() + body.h * 0.12;
    }
    // The right margin equals the left margin of a button without an icon, which keeps such a
    // caption exactly centred.
    const double textRight = body.right() - body.h * 0.35;
    drawText(cr, image.caption, (textLeft + textRight) / 2, body.cy(), textRight - textLeft,
             captionStyle(colors, body.h * 0.5));
}

// The shorter side decides the size, so the button stays round in an image that isn't square; it
// is centred across and sits at the top.
void paintRoundButton(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    const double side = std::min<double>(image.width, image.height);
    const double lip = std::max(2.5, side * 0.06);
    // The 6 spare pixels are split as 2 above the disc and 4 below the lip. For a side of 72 the
    // lip is 4.32, the radius 30.84 and the centre 32.84 down, so disc and lip end at 68.
    const double r = (side - lip - 6) / 2;
    const double cx = image.width / 2.0, cy = r + 2;
    drawRoundBody(canvas, cx, cy, r, colors, lip);
    if (image.icon != Icon::None) {
        const double g = r * 1.12;
        drawButtonGlyph(canvas.cr(), image.icon, {cx - g / 2, cy - g / 2, g, g}, colors.ink);
    }
}

void paintIconTile(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    const double lip = lipFor(image.height);
    const Box body = bodyBox(canvas, lip);
    drawBody(canvas, body, body.h * 0.26, colors, lip);
    cairo_t* cr = canvas.cr();
    const bool captioned = !image.caption.empty();
    // With a caption the glyph spans 0.12 to 0.64 of the body height, clear of the text centred at
    // 0.8; without one it grows and moves to the middle.
    const double iconSide = body.h * (captioned ? 0.52 : 0.7);
    const double iconCy = captioned ? body.y + body.h * 0.38 : body.cy();
    drawButtonGlyph(cr, image.icon,
                    {body.cx() - iconSide / 2, iconCy - iconSide / 2, iconSide, iconSide},
                    colors.ink);
    if (captioned) {
        drawText(cr, image.caption, body.cx(), body.y + body.h * 0.8, body.w - 10,
                 captionStyle(colors, body.h * 0.24));
    }
}

// The fixed lip, corner radius, text size and badge place are in pixels, so they suit the size of
// the game buttons in the manifest and don't scale with the image.
void paintGameButton(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    const double lip = 8;
    const Box body = bodyBox(canvas, lip);
    drawBody(canvas, body, 42, colors, lip);
    cairo_t* cr = canvas.cr();

    const double discR = body.h * 0.36;
    const double discX = body.x + discR + 22, discY = body.cy();
    // The same circle is built again for each layer because cairo_fill and cairo_stroke clear the
    // path. The first one, 3 pixels lower, shows as a dark rim under the disc.
    circle(cr, discX, discY + 3, discR);
    setColor(cr, colors.edge, 0.6);
    cairo_fill(cr);
    circle(cr, discX, discY, discR);
    setVerticalGradient(cr, lighten(colors.top, 0.35), colors.bottom, discY - discR, discY + discR);
    cairo_fill(cr);
    circle(cr, discX, discY, discR - 1);
    setColor(cr, kWhite, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double g = discR * 1.5;
    drawButtonGlyph(cr, image.icon, {discX - g / 2, discY - g / 2, g, g}, colors.ink);

    // The name is centred at 0.36 of the body height, above the middle, because the lower part
    // belongs to the play badge.
    const double textLeft = discX + discR + 14, textRight = body.right() - 20;
    drawText(cr, mainText(image.caption), (textLeft + textRight) / 2, body.y + body.h * 0.36,
             textRight - textLeft, captionStyle(colors, 50));

    // Only a caption with a '#' part gets a badge here. Its centre is turned from y up to y down:
    // in an image 180 high, 65 from the bottom is 115 from the top, so the 56-high box starts at
    // 87.
    const std::string badge = extraText(image.caption);
    if (!badge.empty()) {
        // Where the other game buttons carry their badge child: (340, 65), y up.
        const Box badgeBox{340 - 65, image.height - 65 - 28.0, 130, 56};
        drawPlayBadge(canvas, badgeBox, tone(Tone::Pink), badge);
    }
}

void paintPlayBadge(Canvas& canvas, const Image& image) {
    drawPlayBadge(canvas,
                  {0, 0, static_cast<double>(image.width), static_cast<double>(image.height)},
                  tone(image.tone), image.caption);
}

// The 6 pixel margin around the star leaves room for the outer half of the white outline and for
// the shadow.
void paintStarburst(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    cairo_t* cr = canvas.cr();
    const double cx = image.width / 2.0, cy = image.height / 2.0;
    const double r = std::min(cx, cy) - 6;
    auto shape = [&](cairo_t* c) { star(c, cx, cy, r, r * 0.8, 16); };
    // dropShadow clears the current path, so the star has to be built again for the outline and
    // the fill.
    dropShadow(canvas, shape, 0, 3, 3, 0.35);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    star(cr, cx, cy, r, r * 0.8, 16);
    setColor(cr, kWhite);
    cairo_set_line_width(cr, 5);
    // Keeping the path lets the fill reuse it and cover the inner half of the 5 pixel stroke,
    // which leaves a white edge 2.5 pixels wide outside the star.
    cairo_stroke_preserve(cr);
    setRadialGradient(cr, cx, cy - r * 0.3, r * 1.2, colors.top, colors.bottom);
    cairo_fill(cr);
    circle(cr, cx, cy, r * 0.62);
    setColor(cr, kWhite, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The text is the whole picture, with no plate behind it. The family index picks the colours:
// member 0 is nearly white, any other is yellow.
void paintTagText(Canvas& canvas, const Image& image) {
    TextStyle s;
    s.size = image.height * 0.8;
    s.gradient = true;
    s.fill = image.index == 0 ? kWhite : hex(0xfff6a8);
    s.fillBottom = image.index == 0 ? hex(0xffe9a0) : hex(0xffc400);
    s.outline = hex(0x7e1c16);
    s.outlineWidth = 3;
    s.shadowAlpha = 0.3;
    drawText(canvas.cr(), image.caption, image.width / 2.0, image.height / 2.0, image.width - 4, s);
}

// The icon is never drawn here: Star serves only as the switch for the lit frame. Both frames use
// the same geometry, so the button keeps its place when one replaces the other.
void paintHintButton(Canvas& canvas, const Image& image) {
    // Frame 2 of the hint button's blink: a brighter body, a lit bulb, sparkles.
    const bool lit = image.icon == Icon::Star;
    // A copy, because the lit frame brightens the colours and the shared palette must stay as it
    // is.
    ToneColors colors = tone(image.tone);
    if (lit) {
        colors.top = lighten(colors.top, 0.45);
        colors.bottom = lighten(colors.bottom, 0.2);
    }
    const double side = std::min<double>(image.width, image.height);
    const double lip = side * 0.06;
    const double r = (side - lip - 6) / 2;
    const double cx = image.width / 2.0, cy = r + 2;
    drawRoundBody(canvas, cx, cy, r, colors, lip);
    cairo_t* cr = canvas.cr();
    // With a price (the caption) the bulb moves up and the price sits in a cream tag
    // over the button's lower rim.
    const bool priced = !image.caption.empty();
    // With a price the bulb's box ends 0.375 r below the centre (1.15 / 2 - 0.2) and the tag
    // starts at 0.5 r, so the two don't touch.
    const double g = r * (priced ? 1.15 : 1.45);
    const double bulbCy = priced ? cy - r * 0.2 : cy;
    drawBulb(cr, {cx - g / 2, bulbCy - g / 2, g, g}, lit);
    if (priced) {
        const Box tag{cx - r * 0.62, cy + r * 0.5, r * 1.24, r * 0.56};
        drawTrough(cr, tag, tag.h / 2, hex(0xfffaf0), 1);
        TextStyle price;
        price.size = tag.h * 0.82;
        price.fill = price.fillBottom = colors.ink;
        drawText(cr, image.caption, tag.cx(), tag.cy(), tag.w - 6, price);
    }
    if (lit) {
        // Each row holds the x offset, y offset and outer radius as fractions of r; a negative y
        // lies above the centre. An inner radius of a quarter of the outer one gives thin
        // four-pointed sparkles.
        static constexpr double kSparkles[][3] = {
            {-0.62, -0.5, 0.2}, {0.6, -0.58, 0.16}, {0.66, 0.3, 0.13}};
        for (const auto& k : kSparkles) {
            star(cr, cx + k[0] * r, cy + k[1] * r, k[2] * r, k[2] * r * 0.25, 4);
            setColor(cr, kWhite);
            cairo_fill(cr);
        }
    }
}

// The family runs from 1 to 2, and member 2 is the bright frame with the lit bulb; the layout is
// the same for both.
void paintHintKey(Canvas& canvas, const Image& image) {
    const bool bright = image.index == 2;
    ToneColors colors = tone(image.tone);
    if (bright) {
        colors.top = lighten(colors.top, 0.3);
        colors.bottom = lighten(colors.bottom, 0.15);
    }
    const double lip = 5;
    const Box body = bodyBox(canvas, lip);
    drawBody(canvas, body, 16, colors, lip);
    cairo_t* cr = canvas.cr();
    const double bulb = body.h * 0.8;
    drawBulb(cr, {body.x + 4, body.cy() - bulb / 2, bulb, bulb}, bright);
    // What remains right of the bulb, with 4 pixels kept free at the body's right edge.
    const Box right{body.x + bulb + 4, body.y, body.w - bulb - 8, body.h};
    // Coin means the hint is paid for, so a coin stands above the price from the caption; any
    // other icon fills this half alone and the caption is not drawn.
    if (image.icon == Icon::Coin) {
        drawCoin(cr, right.cx(), right.y + right.h * 0.36, right.h * 0.24);
        drawText(cr, image.caption, right.cx(), right.y + right.h * 0.76, right.w,
                 captionStyle(colors, right.h * 0.34));
    } else {
        const double g = std::min(right.w, right.h) * 0.8;
        drawButtonGlyph(cr, image.icon, {right.cx() - g / 2, right.cy() - g / 2, g, g}, colors.ink);
    }
}

// The caption must hold a number after its '#', such as "#146", because std::stod throws when
// there is nothing to convert. That x must also lie to the right of the left limit worked out
// below, or the window would have no width.
void paintVideoButton(Canvas& canvas, const Image& image) {
    // The game puts a dark red label on these buttons, centred at the x given after
    // the caption's '#': a cream window is centred there, a coin (when asked for) goes
    // to its left and the camera to its right.
    const ToneColors& colors = tone(image.tone);
    const double lip = lipFor(image.height);
    const Box body = bodyBox(canvas, lip);
    drawBody(canvas, body, body.h * 0.42, colors, lip);
    cairo_t* cr = canvas.cr();
    const bool coin = image.icon == Icon::Coin;
    const double labelX = std::stod(extraText(image.caption));
    const double coinR = body.h * 0.3, coinX = body.x + body.h * 0.58;
    const double leftLimit = coin ? coinX + coinR + 6 : body.x + body.h * 0.2;
    // The window reaches as far right of the label as left of it, so the label stays centred. With
    // a body at x = 0 and 90 high, the coin sets the limit at 85.2; a label at 146 then gives a
    // half width of 60.8 and a window up to 206.8.
    const double half = labelX - leftLimit;
    const Box window{labelX - half, body.y + body.h * 0.16, 2 * half, body.h * 0.68};
    drawTrough(cr, window, window.h / 2, hex(0xfffaf0), 1);
    if (coin) drawCoin(cr, coinX, body.cy(), coinR);
    const double camLeft = window.right() + 6;
    // The camera takes half the body height unless less room is left before the right margin; it
    // then shrinks to fit.
    const double cam = std::min(body.h * 0.5, body.right() - body.h * 0.25 - camLeft);
    drawButtonGlyph(cr, Icon::Camera, {camLeft, body.cy() - cam / 2, cam, cam}, colors.ink);
}

// Icon and chip are placed first from the two ends, and the main text gets what lies between them.
// The chip is drawn whatever the caption holds, so the caption should carry its reward after a
// '#'.
void paintRewardButton(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    const double lip = lipFor(image.height);
    const Box body = bodyBox(canvas, lip);
    drawBody(canvas, body, body.h * 0.42, colors, lip);
    cairo_t* cr = canvas.cr();
    const double side = body.h * 0.56;
    const Box iconBox{body.x + body.h * 0.26, body.cy() - side / 2, side, side};
    drawButtonGlyph(cr, image.icon, iconBox, colors.ink);
    const double chipH = body.h * 0.5, chipW = chipH * 2.3;
    const Box chip{body.right() - chipW - body.h * 0.22, body.cy() - chipH / 2, chipW, chipH};
    drawRewardChip(cr, chip, extraText(image.caption));
    // With 8 pixels of air on both sides, a body of 340 x 90 leaves the text about 127 pixels: 340
    // less 2.19 body heights and 16.
    const double left = iconBox.right() + 8, right = chip.x - 8;
    drawText(cr, mainText(image.caption), (left + right) / 2, body.cy(), right - left,
             captionStyle(colors, body.h * 0.44));
}

// The lock icon alone picks the palette, grey or blue; the tone of the manifest entry is not read.
// The number itself is not part of the picture, only the window for it.
void paintLevelTile(Canvas& canvas, const Image& image) {
    const bool locked = image.icon == Icon::Lock;
    const ToneColors& colors = tone(locked ? Tone::Grey : Tone::Blue);
    const double lip = 8;
    const Box body = bodyBox(canvas, lip);
    drawBody(canvas, body, 34, colors, lip);
    cairo_t* cr = canvas.cr();
    // A dark window for the yellow (or grey, when locked) number label.
    const Box window = body.inset(body.w * 0.14, body.h * 0.16);
    drawTrough(cr, window, 22, locked ? hex(0x3b414d) : hex(0x1d2f6e), 1);
    roundedRect(cr, window, 22);
    setColor(cr, kWhite, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (locked) {
        // The lock badge is placed from the bottom-right corner and drawn after the window, so it
        // overlaps the window's corner instead of being covered by it.
        const double r = body.w * 0.15;
        const double cx = body.right() - r - 4, cy = body.bottom() - r - 2;
        circle(cr, cx, cy + 2, r);
        setColor(cr, kBlack, 0.3);
        cairo_fill(cr);
        circle(cr, cx, cy, r);
        setVerticalGradient(cr, hex(0xffd36a), hex(0xe89a10), cy - r, cy + r);
        cairo_fill(cr);
        drawGlyph(cr, Icon::Lock, {cx - r * 0.62, cy - r * 0.66, r * 1.24, r * 1.24},
                  hex(0x6b4200));
    } else {
        // The three stars collect in one path and are filled together after the loop. They stand
        // at 0.3, 0.5 and 0.7 of the width, in the strip above the window, which starts at 0.16 of
        // the height.
        for (int i = 0; i < 3; ++i) {
            star(cr, body.x + body.w * (0.3 + 0.2 * i), body.y + body.h * 0.085, 6, 2.6, 5);
        }
        setColor(cr, hex(0xfff1a0));
        cairo_fill(cr);
    }
}

// The locked and open families share this layout and differ in colours, in the medallion's content
// and in the strength of the field.
void paintEpisodeButton(Canvas& canvas, const Image& image) {
    static constexpr Tone kCycle[] = {Tone::Orange, Tone::Blue, Tone::Green, Tone::Purple,
                                      Tone::Pink,   Tone::Teal, Tone::Red};
    const bool locked = image.icon == Icon::Lock;
    // Members count from 1, hence the subtraction; the seven tones then repeat, so episodes 1 and
    // 8 are orange and 23 is blue (22 % 7 = 1).
    const ToneColors& colors =
        tone(locked ? Tone::Grey : kCycle[(image.index - 1) % std::size(kCycle)]);
    const double lip = 8;
    const Box body = bodyBox(canvas, lip);
    drawBody(canvas, body, 34, colors, lip);
    cairo_t* cr = canvas.cr();

    // The medallion is placed from the body, while the field and the title's right limit use fixed
    // image pixels to match the labels laid over them. A change of the image width moves only the
    // field's right end.
    const double medR = body.h * 0.36;
    const double medX = body.x + 20 + medR, medY = body.cy();
    circle(cr, medX, medY + 3, medR);
    setColor(cr, colors.edge);
    cairo_fill(cr);
    circle(cr, medX, medY, medR);
    setVerticalGradient(cr, kWhite, lighten(colors.top, 0.5), medY - medR, medY + medR);
    cairo_fill(cr);
    if (locked) {
        drawGlyph(cr, Icon::Lock, {medX - medR * 0.6, medY - medR * 0.62, medR * 1.2, medR * 1.2},
                  colors.edge);
    } else {
        TextStyle num;
        num.size = medR * 1.15;
        num.fill = colors.edge;
        drawText(cr, std::to_string(image.index), medX, medY, medR * 1.6, num);
    }

    // The progress bar and percentage label stand at x = 550 (bar 2/5, label 2/3 of
    // the height up); a darker field keeps the white label readable.
    const Box field{410, body.y + 10, body.right() - 420, body.h - 20};
    roundedRect(cr, field, 24);
    setColor(cr, colors.edge, locked ? 0.25 : 0.45);
    cairo_fill(cr);

    // A copy of the style, so the locked title can be greyed without touching the palette.
    TextStyle title = captionStyle(colors, 50);
    if (locked) title.fill = hex(0xf2f4f7);
    // Centre and width together let the title run from 14 pixels right of the medallion to x =
    // 394, which is 16 before the field begins at 410.
    drawText(cr, image.caption, (medX + medR + 400) / 2 + 4, body.cy(), 400 - medX - medR - 20,
             title);
}

// A locked button uses the slate palette whatever tone the manifest gives; an open one follows its
// tone.
void paintBattleLevel(Canvas& canvas, const Image& image) {
    const bool locked = image.icon == Icon::Lock;
    const ToneColors& colors = tone(locked ? Tone::Slate : image.tone);
    const double lip = 8;
    const Box body = bodyBox(canvas, lip);
    drawBody(canvas, body, 30, colors, lip);
    cairo_t* cr = canvas.cr();
    // Medallion left of the labels, which start at x = 170.
    const double r = body.h * 0.36;
    const double cx = 86, cy = body.cy();
    circle(cr, cx, cy + 3, r);
    setColor(cr, colors.edge);
    cairo_fill(cr);
    circle(cr, cx, cy, r);
    setVerticalGradient(cr, locked ? hex(0xb9bfca) : hex(0xffd76a),
                        locked ? hex(0x7d8696) : hex(0xe9950f), cy - r, cy + r);
    cairo_fill(cr);
    const double g = r * 1.5;
    // The faint black copy, 2 pixels lower, must come first so that the white glyph lies on top
    // and seems to cast a shadow.
    drawGlyph(cr, image.icon, {cx - g / 2, cy - g / 2 + 2, g, g}, kBlack, 0.25);
    drawGlyph(cr, image.icon, {cx - g / 2, cy - g / 2, g, g}, kWhite);
    // A faint divider under the level title.
    cairo_move_to(cr, 170, body.y + body.h * 0.56);
    cairo_line_to(cr, 460, body.y + body.h * 0.56);
    setColor(cr, kWhite, 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Locked tiles end early with a large lock in the window; open tiles leave the window empty and
// carry their icon in a corner badge.
void paintSearchLevelTile(Canvas& canvas, const Image& image) {
    const bool locked = image.icon == Icon::Lock;
    const ToneColors& colors = tone(image.tone);
    const double lip = 7;
    const Box body = bodyBox(canvas, lip);
    drawBody(canvas, body, 30, colors, lip);
    cairo_t* cr = canvas.cr();
    const Box window = body.inset(body.w * 0.13, body.h * 0.14);
    // The lock takes 0.62 of the window's height and is drawn twice, first as a shadow 2 pixels
    // lower. Returning here keeps the corner badge off locked tiles.
    if (locked) {
        drawTrough(cr, window, 20, hex(0x6f7785), 1);
        const double g = window.h * 0.62;
        drawGlyph(cr, Icon::Lock, {window.cx() - g / 2, window.cy() - g / 2 + 2, g, g}, kBlack,
                  0.3);
        drawGlyph(cr, Icon::Lock, {window.cx() - g / 2, window.cy() - g / 2, g, g}, hex(0xe9ecf1));
        return;
    }
    drawTrough(cr, window, 20, hex(0xfffaf2), 1);
    // A small badge at the top-right corner: play for the next level, tick for done.
    const double r = body.w * 0.14;
    // The badge keeps 3 pixels from the body's top and right edges. It reaches further in than the
    // window's margin of 0.13 of the width, so it has to be drawn after the window.
    const double cx = body.right() - r - 3, cy = body.y + r + 3;
    circle(cr, cx, cy + 2, r);
    setColor(cr, kBlack, 0.25);
    cairo_fill(cr);
    circle(cr, cx, cy, r);
    setVerticalGradient(cr, hex(0xfff1a0), hex(0xf5b800), cy - r, cy + r);
    cairo_fill(cr);
    drawGlyph(cr, image.icon, {cx - r * 0.6, cy - r * 0.6, r * 1.2, r * 1.2}, hex(0x7a4a00));
}

}  // namespace artgen
