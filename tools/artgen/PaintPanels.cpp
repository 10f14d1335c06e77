/*
 * Draws the larger pieces: panels, pop-ups, ribbons, lettering, speech bubbles and frames. The
 * panel painters first call drawPanelFrame and then place everything against the inner box it
 * returns, or at fixed pixels where the game puts its own labels. Captions split at the first line
 * break into a title and a body text, and the number of lines sets the spacing below. Positions
 * known from the game with y up are turned over by subtracting them from the image height.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "Painters.h"
#include "Widgets.h"

namespace artgen {

namespace {

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}
std::string otherLines(const std::string& text) {
    const size_t nl = text.find('\n');
    return nl == std::string::npos ? std::string() : text.substr(nl + 1);
}
// Counts line breaks plus one, but gives 0 for an empty text; paintPanel relies on its layout
// still working out with 0.
int lineCount(const std::string& text) {
    return text.empty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TextStyle bodyStyle(double size) {
    TextStyle s;
    s.size = size;
    s.fill = kBodyText;
    return s;
}

// Title ribbon across the top of a panel's inner area; returns its bottom edge.
double drawTitleRibbon(Canvas& canvas, Box inner, const ToneColors& colors,
                       const std::string& title) {
    const Box ribbon{inner.x + 24, inner.y + 14, inner.w - 48, 78};
    drawRibbon(canvas, ribbon, colors);
    // The lower 22 % of a ribbon belongs to its folded ends, so the text is centred in the upper
    // 78 %, which is 30 px down for this height of 78.
    drawText(canvas.cr(), title, ribbon.cx(), ribbon.y + (ribbon.h - ribbon.h * 0.22) / 2,
             ribbon.w * 0.72, captionStyle(colors, 46));
    return ribbon.bottom();
}

void drawCoinPile(cairo_t* cr, double cx, double baseY, double r) {
    // Offsets from the middle of the bottom row in units of r, with negative y upwards. The rows
    // hold 4, 3, 2 and 1 coins and are listed from the bottom, so that upper coins overlap lower
    // ones.
    static constexpr double kCoins[][2] = {
        {-1.6, 0},     {-0.55, 0},   {0.5, 0},       {1.55, 0},    {-1.1, -0.75},
        {-0.05, -0.8}, {1.0, -0.75}, {-0.55, -1.55}, {0.5, -1.55}, {0, -2.3}};
    for (const auto& c : kCoins) drawCoin(cr, cx + c[0] * r, baseY + c[1] * r, r * 0.62);
}

void drawLockBadge(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy + 4, r);
    setColor(cr, kBlack, 0.2);
    cairo_fill(cr);
    circle(cr, cx, cy, r);
    setVerticalGradient(cr, hex(0xffe08a), hex(0xf0a020), cy - r, cy + r);
    cairo_fill(cr);
    circle(cr, cx, cy, r - 2);
    setColor(cr, kWhite, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    drawGlyph(cr, Icon::Lock, {cx - r * 0.62, cy - r * 0.66, r * 1.24, r * 1.24}, hex(0x7a4a00));
}

void innerRays(cairo_t* cr, Box inner, double cx, double cy) {
    cairo_save(cr);
    roundedRect(cr, inner, 24);
    cairo_clip(cr);
    const double length = std::max(inner.w, inner.h);
    // The 20 wedges start 18 degrees apart and are 9 degrees wide, so rays and gaps are equal and
    // close the full circle.
    for (int i = 0; i < 20; ++i) {
        const double a0 = i * M_PI / 10, a1 = a0 + M_PI / 20;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + length * std::cos(a0), cy + length * std::sin(a0));
        cairo_line_to(cr, cx + length * std::cos(a1), cy + length * std::sin(a1));
        cairo_close_path(cr);
    }
    // The colour has faded to nothing at 0.7 of the wedge length, which hides the straight outer
    // ends of the wedges.
    setRadialGradient(cr, cx, cy, length * 0.7, hex(0xffd76a), hex(0xffd76a), 0.35, 0);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A row for a value label: a caption on the left, a dark field on the right.
void drawValueRow(Canvas& canvas, double cy, const std::string& caption, bool coin) {
    cairo_t* cr = canvas.cr();
    // The field spans x = 246 to 426 whatever the panel width, because it has to lie under a label
    // the game places.
    const Box field{246, cy - 34, 180, 68};
    drawTrough(cr, field, 22, hex(0x27305e), 1);
    if (coin) {
        drawCoin(cr, 206, cy, 28);
    }
    TextStyle s = bodyStyle(38);
    drawText(cr, caption, coin ? 120 : 150, cy, 170, s);
}

}  // namespace

// A caption with an empty first line gives a bare panel with rays and nothing else. Otherwise the
// icon picks the layout: Info centres the text, Coin and Lock add a decoration below it, and
// others leave just the text.
void paintPanel(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    const Box panel{10, 6, image.width - 20.0, image.height - 24.0};
    const Box inner = drawPanelFrame(canvas, panel, colors, 40);
    cairo_t* cr = canvas.cr();
    const std::string title = firstLine(image.caption);
    const std::string body = otherLines(image.caption);
    if (title.empty()) {
        innerRays(cr, inner, inner.cx(), inner.y + inner.h * 0.42);
        return;
    }
    const double ribbonBottom = drawTitleRibbon(canvas, inner, colors, title);
    const double lineGap = 42;
    const int lines = lineCount(body);
    double firstCy = ribbonBottom + 38;
    if (image.icon == Icon::Info) {
        // Rules panels have no buttons on them: the text is centred in the body.
        firstCy = (ribbonBottom + inner.bottom()) / 2 - (lines - 1) * lineGap / 2;
    }
    drawLines(cr, body, inner.cx(), firstCy, lineGap, inner.w - 60, bodyStyle(33));
    // Adds about half the text size to the centre of the last line. With no body text, lines - 1
    // is -1 and the result is 13 px below the ribbon, so the decoration moves up and starts 31 px
    // below it.
    const double textBottom = firstCy + (lines - 1) * lineGap + 17;
    const double decoR = 54;
    const double decoCy = textBottom + decoR + 18;
    if (image.icon == Icon::Coin) {
        drawCoinPile(cr, inner.cx(), decoCy + decoR * 0.7, decoR * 0.62);
    } else if (image.icon == Icon::Lock) {
        drawLockBadge(cr, inner.cx(), decoCy, decoR);
    }
}

void paintDarkPanel(Canvas& canvas, const Image& image) {
    // Dark inside, for the game's white and yellow labels; an optional title ribbon.
    const ToneColors& colors = tone(image.tone);
    const Box panel{10, 6, image.width - 20.0, image.height - 24.0};
    const Box inner = drawPanelFrame(canvas, panel, colors, 44);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, inner, 26);
    setVerticalGradient(cr, hex(0x3a2a7a), hex(0x1c1544), inner.y, inner.bottom());
    cairo_fill(cr);
    // The rays have to follow the dark fill, which would cover them.
    innerRays(cr, inner, inner.cx(), inner.y + inner.h * 0.4);
    roundedRect(cr, inner.inset(10), 18);
    setColor(cr, kWhite, 0.18);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (!image.caption.empty()) drawTitleRibbon(canvas, inner, colors, image.caption);
}

// The heights and the offer text are fixed, so this layout suits one image size; the caption and
// the index are not used.
void paintShopPanel(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    const Box panel{10, 6, image.width - 20.0, image.height - 24.0};
    const Box inner = drawPanelFrame(canvas, panel, colors, 44);
    cairo_t* cr = canvas.cr();
    // The title image stands 105 px below the top; a treasure of coins in the middle,
    // the offer text under it, a coin stack right of the free-coins button.
    innerRays(cr, inner, inner.cx(), 360);
    drawCoinPile(cr, inner.cx(), 470, 56);
    TextStyle big = captionStyle(tone(Tone::Orange), 56);
    drawText(cr, "+50 COINS", inner.cx(), 560, inner.w - 80, big);
    drawLines(cr, "Watch a short video\nto get free coins!", inner.cx(), 635, 44, inner.w - 80,
              bodyStyle(36));
    for (int i = 0; i < 4; ++i) drawCoin(cr, 470, 800 - i * 14, 30);
    for (int i = 0; i < 3; ++i) drawCoin(cr, 530, 800 - i * 14, 30);
}

void paintGameOverPop(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    const Box panel{10, 6, image.width - 20.0, image.height - 24.0};
    const Box inner = drawPanelFrame(canvas, panel, colors, 40);
    drawTitleRibbon(canvas, inner, colors, image.caption);
    // The score label stands at (326, 276) and the coins label at (326, 131), y up.
    drawValueRow(canvas, image.height - 276.0, "SCORE", false);
    drawValueRow(canvas, image.height - 131.0, "COINS", true);
}

void paintMissedWordPop(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    const Box panel{10, 6, image.width - 20.0, image.height - 24.0};
    const Box inner = drawPanelFrame(canvas, panel, colors, 40);
    cairo_t* cr = canvas.cr();
    drawTitleRibbon(canvas, inner, colors, firstLine(image.caption));
    // The coin count label starts at x = 325, 435 px above the bottom.
    const double rowCy = image.height - 435.0;
    // The coin ends at x = 314, 11 px before the game's count label, and the field runs on to 480
    // to hold the digits.
    drawTrough(cr, {240, rowCy - 40, 240, 80}, 26, hex(0x27305e), 1);
    drawCoin(cr, 284, rowCy, 30);
    drawLines(cr, otherLines(image.caption), inner.cx(), rowCy + 92, 44, inner.w - 60,
              bodyStyle(36));
}

void paintTextArt(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    TextStyle s;
    s.size = image.height * 0.72;
    s.gradient = true;
    s.fill = lighten(colors.top, 0.55);
    s.fillBottom = colors.bottom;
    s.outline = colors.ink;
    s.outlineWidth = std::max(2.0, s.size * 0.08);
    s.rim = kWhite;
    s.rimWidth = std::max(1.0, s.size * 0.025);
    s.shadowAlpha = 0.35;
    s.shadowDy = s.size * 0.07;
    // Raising the text by half the shadow offset centres letters and shadow together: at 100 px
    // height the shadow falls 5 px and the text centre is at 47.5.
    drawText(canvas.cr(), image.caption, image.width / 2.0, image.height / 2.0 - s.shadowDy / 2,
             image.width - 12, s);
}

void paintRibbonTitle(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    const Box ribbon{4, 4, image.width - 8.0, image.height - 10.0};
    drawRibbon(canvas, ribbon, colors);
    drawText(canvas.cr(), image.caption, ribbon.cx(), ribbon.y + (ribbon.h - ribbon.h * 0.22) / 2,
             ribbon.w * 0.74, captionStyle(colors, ribbon.h * 0.5));
}

void paintBannerText(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    cairo_t* cr = canvas.cr();
    const Box ribbon{4, 16, image.width - 8.0, image.height - 20.0};
    drawRibbon(canvas, ribbon, colors);
    drawText(cr, image.caption, ribbon.cx(), ribbon.y + (ribbon.h - ribbon.h * 0.22) / 2,
             ribbon.w * 0.72, captionStyle(colors, ribbon.h * 0.56));
    // The sparkles reach from y = 2 to 22 and so overlap the ribbon, which starts at 16; they must
    // be drawn after it.
    for (const double x : {image.width * 0.2, image.width * 0.8}) {
        star(cr, x, 12, 10, 2.5, 4);
        setColor(cr, kWhite, 0.9);
        cairo_fill(cr);
    }
}

void paintLevelClear(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    cairo_t* cr = canvas.cr();
    const int frame = image.index - 1;  // 0..8
    const double w = image.width;
    const Box ribbon{4, 78, w - 8, image.height - 84.0};
    drawRibbon(canvas, ribbon, colors);
    const double textCy = ribbon.y + (ribbon.h - ribbon.h * 0.22) / 2;
    drawText(cr, image.caption, ribbon.cx(), textCy, ribbon.w * 0.74,
             captionStyle(colors, ribbon.h * 0.52));
    // A shine band sweeps across the ribbon from one frame to the next.
    cairo_save(cr);
    const Box band{ribbon.x + ribbon.w * 0.1, ribbon.y, ribbon.w * 0.8, ribbon.h * 0.78};
    roundedRect(cr, band, band.h * 0.18);
    cairo_clip(cr);
    // The band starts 80 px left of the clip area and ends 80 px past its right edge, moving one
    // eighth of the way per frame. With band.w = 480 the step is 80 px, and at frame 8 the shine
    // is fully outside.
    const double sx = band.x - 80 + frame * (band.w + 160) / 8.0;
    cairo_move_to(cr, sx, band.bottom());
    cairo_line_to(cr, sx + 40, band.bottom());
    cairo_line_to(cr, sx + 90, band.y);
    cairo_line_to(cr, sx + 50, band.y);
    cairo_close_path(cr);
    setColor(cr, kWhite, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    // Three stars over the ribbon, twinkling in turn.
    static constexpr double kStars[][3] = {{-118, 48, 30}, {0, 40, 40}, {118, 48, 30}};
    for (int i = 0; i < 3; ++i) {
        // One wave lasts 9 frames, so frame 8 runs on into frame 0 without a jump. The stars are 3
        // frames apart, a third of a wave.
        const double pulse = 1 + 0.08 * std::sin((frame + i * 3) * 2 * M_PI / 9);
        drawGoldStar(cr, w / 2 + kStars[i][0], kStars[i][1], kStars[i][2] * pulse, true);
    }
    static constexpr double kSparkles[][2] = {{60, 40},  {500, 30}, {170, 14},
                                              {390, 12}, {30, 110}, {530, 110}};
    for (int i = 0; i < 6; ++i) {
        // The six sparkles are spread evenly over one wave. Those in its negative half are
        // skipped, as their radius would be negative.
        const double phase = std::sin((frame + i * 1.5) * 2 * M_PI / 9);
        if (phase <= 0) continue;
        const double r = 10 * phase;
        star(cr, kSparkles[i][0], kSparkles[i][1], r, r * 0.2, 4);
        setColor(cr, kWhite, 0.9);
        cairo_fill(cr);
    }
}

void paintSpeechBubble(Canvas& canvas, const Image& image) {
    // A Red bubble points down-left to the input below it; a Blue one up-left to the
    // word row above it (its anchor is its top-left corner).
    const ToneColors& colors = tone(image.tone);
    const bool tailUp = image.tone != Tone::Red;
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    const double tail = 18;
    // The body leaves room for the tail on one side only: from 20 to h - 8 when the tail points
    // up, from 3 to h - 25 when it points down.
    const Box body{3, tailUp ? tail + 2 : 3, w - 6, h - tail - 10};
    // One outline for the body and its tail, so the border runs round both.
    auto shape = [&](cairo_t* c) {
        const double r = 22;
        const double edgeY = tailUp ? body.y : body.bottom();
        const double tipY = tailUp ? 2 : h - 6;
        cairo_new_sub_path(c);
        cairo_arc(c, body.right() - r, body.y + r, r, -M_PI / 2, 0);
        cairo_arc(c, body.right() - r, body.bottom() - r, r, 0, M_PI / 2);
        // The outline runs clockwise, so a lower tail is drawn from right to left, before the
        // bottom-left corner, and an upper one from left to right after the top-left corner. Other
        // orders would make the outline cross itself.
        if (!tailUp) {
            cairo_line_to(c, 58, edgeY);
            cairo_line_to(c, 12, tipY);
            cairo_line_to(c, 30, edgeY);
        }
        cairo_arc(c, body.x + r, body.bottom() - r, r, M_PI / 2, M_PI);
        cairo_arc(c, body.x + r, body.y + r, r, M_PI, 3 * M_PI / 2);
        if (tailUp) {
            cairo_line_to(c, 30, edgeY);
            cairo_line_to(c, 12, tipY);
            cairo_line_to(c, 58, edgeY);
        }
        cairo_close_path(c);
    };
    dropShadow(canvas, shape, 0, 3, 3, 0.35);
    shape(cr);
    setVerticalGradient(cr, kWhite, hex(0xf2f4fa), 0, h);
    cairo_fill_preserve(cr);
    setColor(cr, colors.bottom);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);

    const std::string first = firstLine(image.caption);
    const std::string rest = otherLines(image.caption);
    const int lines = lineCount(image.caption);
    // The extra 0.6 of a line leaves a margin above and below. A body of 104 px with 2 lines gives
    // a gap of 40, line centres 20 px either side of the middle and a text size of 24.8.
    const double gap = body.h / (lines + 0.6);
    double cy = body.y + body.h / 2 - gap * (lines - 1) / 2;
    TextStyle head = bodyStyle(gap * 0.62);
    head.fill = tailUp ? kBodyText : colors.bottom;
    drawText(cr, first, body.cx(), cy, body.w - 30, head);
    drawLines(cr, rest, body.cx(), cy + gap, gap, body.w - 30, bodyStyle(gap * 0.62));
}

void paintHeaderFrame(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const ToneColors& wood = tone(image.tone);
    const Box board{6, 4, image.width - 12.0, image.height - 16.0};
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, board, 30); }, 0, 5, 5, 0.4);
    roundedRect(cr, board.moved(0, 6), 30);
    setColor(cr, wood.edge);
    cairo_fill(cr);
    roundedRect(cr, board, 30);
    setVerticalGradient(cr, wood.top, wood.bottom, board.y, board.bottom());
    cairo_fill(cr);
    // The episode title (400 x 80) goes on the dark inlay.
    const Box inlay = board.inset(26, 16);
    drawTrough(cr, inlay, 20, darken(wood.edge, 0.35), 1);
    // The two studs sit in the 26 px of wood left beside the inlay, 14 px in from the ends.
    for (const double x : {board.x + 14, board.right() - 14}) {
        circle(cr, x, board.cy(), 5);
        setColor(cr, hex(0x6b6f78));
        cairo_fill(cr);
    }
}

void paintRibbonBanner(Canvas& canvas, const Image& image) {
    // The spins label sits 6 px below the centre: the band (the upper 78 % of a
    // ribbon, whose folded ends hang below it) is centred there.
    const double band = 1 - 0.22;
    const double bandCy = image.height / 2.0 + 6;
    // Picks the ribbon height that centres the band on bandCy and ends the folds 1 px above the
    // bottom edge. For a 100 px image bandCy is 56 and h = 43 / 0.61, about 70.5, so the ribbon
    // runs from 28.5 to 99.
    const double h = (image.height - 1 - bandCy) / (1 - band / 2);
    drawRibbon(canvas, {4, bandCy - h * band / 2, image.width - 8.0, h}, tone(image.tone));
}

}  // namespace artgen
