/*
 * Paints small game pictures with cairo: coins, hearts, stars, avatars, category tiles, game icons
 * and particles. Each public painter takes a canvas and an image record, works out its geometry
 * from the record or from fixed pixel positions, and draws from back to front, so later shapes
 * cover earlier ones. Faces and category pictures are written in a 100 x 100 space, which inBox
 * maps onto a square of the target. The helpers share the state of one cairo context: shapes add
 * to the current path, and a fill or stroke consumes it. Changes of transform or clip are
 * therefore bracketed by save and restore.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "Painters.h"
#include "Widgets.h"

namespace artgen {

namespace {

// Paints and consumes the current path, so the caller builds the shape first. The stroke is
// centred on the edge: with width 3, 1.5 units lie outside the shape and 1.5 cover the fill.
void outlineFill(cairo_t* cr, Rgb fill, Rgb line, double width) {
    setColor(cr, fill);
    // The preserving fill keeps the path for the stroke below; a plain cairo_fill would clear it
    // and no outline would appear.
    cairo_fill_preserve(cr);
    setColor(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The white glint sits up and to the left of the pupil and scales with r. For an eye at (40, 60)
// with r = 4 it is centred at (38.6, 58.4) with radius 1.4.
void eye(cairo_t* cr, double x, double y, double r) {
    ellipse(cr, x, y, r, r * 1.15);
    setColor(cr, hex(0x2a1e1a));
    cairo_fill(cr);
    circle(cr, x - r * 0.35, y - r * 0.4, r * 0.35);
    setColor(cr, kWhite);
    cairo_fill(cr);
}

// Expects an empty path, because cairo_arc would otherwise draw a line from the current point to
// the start of the arc.
void smile(cairo_t* cr, double cx, double cy, double r, Rgb color) {
    // Angles grow clockwise on screen since y points down, so 36 to 144 degrees is the lower part
    // of the circle. The centre is raised by 0.4 r, which puts the lowest point of the mouth at cy
    // + 0.6 r.
    cairo_arc(cr, cx, cy - r * 0.4, r, M_PI * 0.2, M_PI * 0.8);
    setColor(cr, color);
    // The floor of 2 keeps small mouths visible: r = 9 gives a width of 2.52, while r = 5 would
    // give 1.4 and is raised to 2.
    cairo_set_line_width(cr, std::max(2.0, r * 0.28));
    // The round cap stays set in the context after this call, until it is changed or a
    // cairo_restore brings back the earlier one.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// dx is the distance of each cheek from the centre. Both ellipses go into one translucent fill, so
// the face colour shows through.
void cheeks(cairo_t* cr, double cx, double cy, double dx, double r) {
    ellipse(cr, cx - dx, cy, r, r * 0.6);
    ellipse(cr, cx + dx, cy, r, r * 0.6);
    setColor(cr, hex(0xff7f8f), 0.45);
    cairo_fill(cr);
}

// The ten rival faces and the player's, in a 100 x 100 box centred on (50, 54).
void avatarFace(cairo_t* cr, int kind) {
    // Values 0 to 9 have their own case and all others get the robot. Coordinates and line widths
    // are in units of the 100 x 100 box, so outlines grow with the face when the caller scales the
    // context.
    const Rgb line = hex(0x3a2a22);
    switch (kind) {
        case 0: {  // the player: a smiling kid with a cap
            circle(cr, 50, 56, 30);
            outlineFill(cr, hex(0xffd3a8), line, 3);
            // From pi to 2 pi is the upper half of the circle with y pointing down. Closing the
            // path adds the straight lower edge of the cap at y = 48.
            cairo_arc(cr, 50, 48, 31, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            outlineFill(cr, hex(0xf5a623), line, 3);
            roundedRect(cr, {48, 42, 34, 9}, 4);
            outlineFill(cr, hex(0xe0861a), line, 3);
            eye(cr, 40, 60, 4);
            eye(cr, 60, 60, 4);
            smile(cr, 50, 74, 9, line);
            cheeks(cr, 50, 70, 18, 5);
            break;
        }
        case 1:    // cat
        case 4: {  // fox
            const Rgb fur = kind == 1 ? hex(0xffb45e) : hex(0xf06a2a);
            // The side factor mirrors one triangle about x = 50: side -1 gives (36, 34), (20, 14)
            // and (18, 44). The ears come before the head so that the head covers their lower
            // inner parts.
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, 50 + side * 14, 34);
                cairo_line_to(cr, 50 + side * 30, 14);
                cairo_line_to(cr, 50 + side * 32, 44);
                cairo_close_path(cr);
                outlineFill(cr, fur, line, 3);
            }
            ellipse(cr, 50, 58, 32, 28);
            outlineFill(cr, fur, line, 3);
            // The white muzzle has to precede the eyes, nose and mouth, because the nose and mouth
            // lie on top of it.
            if (kind == 4) {
                ellipse(cr, 50, 70, 18, 13);
                setColor(cr, kWhite);
                cairo_fill(cr);
            }
            eye(cr, 38, 54, 4.5);
            eye(cr, 62, 54, 4.5);
            ellipse(cr, 50, 64, 4, 3);
            setColor(cr, hex(0x5a2a2a));
            cairo_fill(cr);
            smile(cr, 50, 74, 6, line);
            break;
        }
        case 2:    // dog
        case 3: {  // bear
            const Rgb fur = kind == 2 ? hex(0xc88a5a) : hex(0x9a6a44);
            if (kind == 2) {
                // These ears reach from x = 12 to 32 and the head starts at x = 20, so drawing the
                // head afterwards leaves just the outer part of each ear in view.
                ellipse(cr, 22, 50, 10, 20);
                ellipse(cr, 78, 50, 10, 20);
                outlineFill(cr, hex(0x7a4a2a), line, 3);
            } else {
                circle(cr, 26, 32, 11);
                circle(cr, 74, 32, 11);
                outlineFill(cr, fur, line, 3);
            }
            circle(cr, 50, 56, 30);
            outlineFill(cr, fur, line, 3);
            ellipse(cr, 50, 68, 15, 11);
            setColor(cr, hex(0xf3dcc0));
            cairo_fill(cr);
            eye(cr, 39, 52, 4.5);
            eye(cr, 61, 52, 4.5);
            ellipse(cr, 50, 64, 5, 4);
            setColor(cr, hex(0x2a1e1a));
            cairo_fill(cr);
            smile(cr, 50, 76, 5, line);
            break;
        }
        case 5: {  // panda
            circle(cr, 26, 32, 11);
            circle(cr, 74, 32, 11);
            outlineFill(cr, hex(0x2a2a30), line, 3);
            circle(cr, 50, 56, 30);
            outlineFill(cr, kWhite, line, 3);
            ellipse(cr, 38, 54, 8, 10);
            ellipse(cr, 62, 54, 8, 10);
            setColor(cr, hex(0x2a2a30));
            cairo_fill(cr);
            // White dots replace eye() here, since its dark pupil would hardly show on the nearly
            // black patches.
            circle(cr, 38, 53, 2.5);
            circle(cr, 62, 53, 2.5);
            setColor(cr, kWhite);
            cairo_fill(cr);
            ellipse(cr, 50, 66, 5, 3.5);
            setColor(cr, hex(0x2a2a30));
            cairo_fill(cr);
            smile(cr, 50, 77, 5, line);
            break;
        }
        case 6: {  // rabbit
            // Each ear is finished, pink inner part included, before the head is drawn, so the
            // head hides the lower ends of both layers.
            for (int side = -1; side <= 1; side += 2) {
                ellipse(cr, 50 + side * 13, 24, 8, 20);
                outlineFill(cr, hex(0xf4f0f6), line, 3);
                ellipse(cr, 50 + side * 13, 26, 4, 13);
                setColor(cr, hex(0xffb0c8));
                cairo_fill(cr);
            }
            circle(cr, 50, 60, 28);
            outlineFill(cr, hex(0xf4f0f6), line, 3);
            eye(cr, 40, 58, 4);
            eye(cr, 60, 58, 4);
            ellipse(cr, 50, 67, 3.5, 2.5);
            setColor(cr, hex(0xff7f9f));
            cairo_fill(cr);
            cheeks(cr, 50, 70, 16, 5);
            break;
        }
        case 7: {  // owl
            ellipse(cr, 50, 58, 32, 32);
            outlineFill(cr, hex(0x8a6a9a), line, 3);
            circle(cr, 38, 52, 12);
            circle(cr, 62, 52, 12);
            outlineFill(cr, kWhite, line, 2.5);
            eye(cr, 38, 52, 6);
            eye(cr, 62, 52, 6);
            cairo_move_to(cr, 45, 62);
            cairo_line_to(cr, 55, 62);
            cairo_line_to(cr, 50, 72);
            cairo_close_path(cr);
            outlineFill(cr, hex(0xf5b020), line, 2);
            break;
        }
        case 8: {  // frog
            circle(cr, 34, 34, 13);
            circle(cr, 66, 34, 13);
            outlineFill(cr, hex(0x6fcf4a), line, 3);
            ellipse(cr, 50, 62, 34, 25);
            outlineFill(cr, hex(0x6fcf4a), line, 3);
            // The whites are painted after the head because they reach down to y = 42, while the
            // head already begins near y = 40 at x = 34. Drawn earlier, their lower edge would be
            // covered.
            circle(cr, 34, 34, 8);
            circle(cr, 66, 34, 8);
            setColor(cr, kWhite);
            cairo_fill(cr);
            eye(cr, 34, 35, 4.5);
            eye(cr, 66, 35, 4.5);
            // This wide mouth is drawn directly instead of with smile(), running from 27 to 153
            // degrees. The fills inside eye() have left the path empty, so no stray line leads
            // into the arc.
            cairo_arc(cr, 50, 58, 18, M_PI * 0.15, M_PI * 0.85);
            setColor(cr, line);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cheeks(cr, 50, 68, 22, 5);
            break;
        }
        case 9: {  // penguin
            ellipse(cr, 50, 56, 32, 32);
            outlineFill(cr, hex(0x2d3550), line, 3);
            ellipse(cr, 50, 62, 22, 22);
            setColor(cr, kWhite);
            cairo_fill(cr);
            eye(cr, 41, 55, 4);
            eye(cr, 59, 55, 4);
            cairo_move_to(cr, 43, 64);
            cairo_line_to(cr, 57, 64);
            cairo_line_to(cr, 50, 72);
            cairo_close_path(cr);
            outlineFill(cr, hex(0xf59a20), line, 2);
            break;
        }
        // Also catches numbers outside the listed cases. The antenna is stroked first, so the ball
        // hides its upper end and the head's outline covers its foot at y = 26.
        default: {  // robot
            cairo_move_to(cr, 50, 26);
            cairo_line_to(cr, 50, 16);
            setColor(cr, line);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            circle(cr, 50, 14, 5);
            outlineFill(cr, hex(0xff5a5a), line, 2);
            roundedRect(cr, {22, 26, 56, 52}, 12);
            outlineFill(cr, hex(0xb8c4d8), line, 3);
            roundedRect(cr, {30, 40, 40, 16}, 7);
            setColor(cr, hex(0x27305e));
            cairo_fill(cr);
            circle(cr, 40, 48, 4);
            circle(cr, 60, 48, 4);
            setColor(cr, hex(0x6ff0ff));
            cairo_fill(cr);
            roundedRect(cr, {38, 62, 24, 6}, 3);
            setColor(cr, line);
            cairo_fill(cr);
            break;
        }
    }
}

// The nine category pictures, in a 100 x 100 box.
void categoryPicture(cairo_t* cr, int category) {
    // Cases 0 to 7 are listed and the infinity sign takes all other values. The tile painter
    // passes its one-based index less one, so index 9 arrives here as 8 and gets that sign.
    const Rgb line = hex(0x2f3a2a);
    switch (category) {
        case 0: {  // bird
            ellipse(cr, 48, 56, 30, 24);
            outlineFill(cr, hex(0x5ab8f0), line, 3);
            // The wing's second curve ends where the first began, at (36, 52), so the fill has a
            // closed area without a cairo_close_path.
            cairo_move_to(cr, 36, 52);
            cairo_curve_to(cr, 44, 40, 62, 44, 62, 60);
            cairo_curve_to(cr, 52, 64, 40, 62, 36, 52);
            outlineFill(cr, hex(0x3a90d0), line, 2.5);
            circle(cr, 66, 40, 16);
            outlineFill(cr, hex(0x5ab8f0), line, 3);
            cairo_move_to(cr, 80, 38);
            cairo_line_to(cr, 94, 43);
            cairo_line_to(cr, 80, 48);
            cairo_close_path(cr);
            outlineFill(cr, hex(0xf5a623), line, 2);
            eye(cr, 70, 37, 3.5);
            cairo_move_to(cr, 20, 50);
            cairo_line_to(cr, 6, 42);
            cairo_line_to(cr, 10, 60);
            cairo_close_path(cr);
            outlineFill(cr, hex(0x3a90d0), line, 2.5);
            break;
        }
        case 1: {  // apple and carrot
            // The carrot and its leaves go first, so that the apple overlaps them.
            cairo_move_to(cr, 70, 30);
            cairo_line_to(cr, 92, 86);
            cairo_line_to(cr, 60, 40);
            cairo_close_path(cr);
            outlineFill(cr, hex(0xf58a2a), line, 3);
            // Three leaves fan out at x = 59, 64 and 69. Each is filled and outlined on its own,
            // which keeps the outlines visible where they overlap.
            for (int i = -1; i <= 1; ++i) {
                ellipse(cr, 64 + i * 5, 22, 4, 10);
                outlineFill(cr, hex(0x5fbf4a), line, 2);
            }
            circle(cr, 38, 62, 26);
            outlineFill(cr, hex(0xe8383a), line, 3);
            cairo_move_to(cr, 38, 38);
            cairo_curve_to(cr, 38, 30, 42, 24, 46, 22);
            setColor(cr, line);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
            ellipse(cr, 50, 30, 9, 5);
            outlineFill(cr, hex(0x5fbf4a), line, 2);
            ellipse(cr, 28, 52, 6, 9);
            setColor(cr, kWhite, 0.6);
            cairo_fill(cr);
            break;
        }
        case 2: {  // mountain and river
            cairo_move_to(cr, 4, 82);
            cairo_line_to(cr, 38, 22);
            cairo_line_to(cr, 58, 56);
            cairo_line_to(cr, 70, 38);
            cairo_line_to(cr, 96, 82);
            cairo_close_path(cr);
            outlineFill(cr, hex(0x7f8fa8), line, 3);
            // The snow's first edge runs from the peak to (48, 39), a slope of 17 over 10. That
            // equals the ridge's 34 over 20, so the snow follows the mountainside; if the ridge
            // moves, these points must move too.
            cairo_move_to(cr, 38, 22);
            cairo_line_to(cr, 48, 39);
            cairo_line_to(cr, 40, 36);
            cairo_line_to(cr, 33, 41);
            cairo_line_to(cr, 29, 37);
            cairo_close_path(cr);
            setColor(cr, kWhite);
            cairo_fill(cr);
            cairo_move_to(cr, 44, 82);
            cairo_curve_to(cr, 52, 72, 40, 66, 54, 58);
            cairo_line_to(cr, 60, 60);
            cairo_curve_to(cr, 50, 68, 64, 74, 58, 82);
            cairo_close_path(cr);
            outlineFill(cr, hex(0x4fb8f0), line, 2);
            break;
        }
        case 3: {  // flower
            // The stem starts at y = 56, inside the area of the petals, which are drawn later and
            // hide its upper end.
            cairo_move_to(cr, 50, 56);
            cairo_curve_to(cr, 48, 70, 52, 80, 50, 94);
            setColor(cr, hex(0x3f8f3a));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            ellipse(cr, 38, 80, 10, 5);
            outlineFill(cr, hex(0x5fbf4a), line, 2);
            for (int i = 0; i < 6; ++i) {
                // Petals sit 60 degrees apart on a circle of radius 17: i = 0 is at (67, 40), i =
                // 1 at about (58.5, 54.7). Neighbouring centres are 17 apart, less than two petal
                // radii of 12, so the petals overlap.
                const double a = i * M_PI / 3;
                circle(cr, 50 + 17 * std::cos(a), 40 + 17 * std::sin(a), 12);
                outlineFill(cr, hex(0xff8fc0), line, 2.5);
            }
            // The petals' inner edges stay 5 units from the centre, so this disc of radius 11
            // closes the gap between them.
            circle(cr, 50, 40, 11);
            outlineFill(cr, hex(0xffd23a), line, 2.5);
            break;
        }
        case 4: {  // planet with a ring and stars
            // The whole ring is stroked before the planet, which then hides its middle part. The
            // front half is added again later.
            ellipse(cr, 50, 52, 44, 12);
            setColor(cr, line);
            cairo_set_line_width(cr, 9);
            cairo_stroke(cr);
            circle(cr, 50, 52, 26);
            outlineFill(cr, hex(0xb07cff), line, 3);
            // A clip can only shrink, so it must be undone by cairo_restore. It trims the light
            // band, which is 60 units wide, to the planet, which is 52 wide.
            cairo_save(cr);
            circle(cr, 50, 52, 26);
            cairo_clip(cr);
            ellipse(cr, 50, 44, 30, 5);
            setColor(cr, kWhite, 0.3);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_save(cr);
            cairo_translate(cr, 50, 52);
            cairo_scale(cr, 44, 12);
            cairo_arc(cr, 0, 0, 1, 0, M_PI);
            // The half ellipse is built in stretched space, but the scale is dropped before
            // stroking. The path survives the restore, and the pen keeps an even width of 5
            // instead of being stretched 44 to 12.
            cairo_restore(cr);
            setColor(cr, hex(0xffc85a));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            star(cr, 16, 20, 7, 3, 5);
            star(cr, 84, 18, 5, 2, 5);
            star(cr, 86, 84, 6, 2.5, 5);
            setColor(cr, hex(0xffe35c));
            cairo_fill(cr);
            break;
        }
        case 5: {  // city skyline
            // Each row is x, y, width and height, and y plus height is 88 in all five, so the
            // buildings share one ground line. Some neighbours overlap by two units, where the
            // later block covers the earlier.
            static constexpr double kBlocks[][4] = {{6, 48, 20, 40},
                                                    {24, 28, 20, 60},
                                                    {44, 40, 18, 48},
                                                    {60, 18, 20, 70},
                                                    {78, 44, 16, 44}};
            // Parallel to kBlocks: the loop below uses one index for both tables, so a new block
            // needs a colour and a higher loop limit.
            static constexpr Rgb kColors[] = {hex(0x5a8fd8), hex(0x7aa8f0), hex(0x4a78c8),
                                              hex(0x8ab8ff), hex(0x5a8fd8)};
            for (int i = 0; i < 5; ++i) {
                cairo_rectangle(cr, kBlocks[i][0], kBlocks[i][1], kBlocks[i][2], kBlocks[i][3]);
                outlineFill(cr, kColors[i], line, 2.5);
                // Windows are 4 x 5 units on a 7 x 10 grid. The first block has columns at x = 10
                // and 17 and rows at y = 54, 64 and 74. The limit of 82 keeps the last row above
                // the ground line at 88.
                for (double y = kBlocks[i][1] + 6; y < 82; y += 10) {
                    for (double x = kBlocks[i][0] + 4; x < kBlocks[i][0] + kBlocks[i][2] - 4;
                         x += 7) {
                        cairo_rectangle(cr, x, y, 4, 5);
                    }
                }
                // The windows of a block are collected in one path and filled together, before the
                // next block is drawn over any shared edge.
                setColor(cr, hex(0xfff3a0));
                cairo_fill(cr);
            }
            break;
        }
        case 6: {  // car
            cairo_move_to(cr, 8, 66);
            cairo_line_to(cr, 12, 50);
            cairo_line_to(cr, 30, 46);
            cairo_line_to(cr, 40, 30);
            cairo_line_to(cr, 70, 30);
            cairo_line_to(cr, 82, 46);
            cairo_line_to(cr, 94, 52);
            cairo_line_to(cr, 94, 66);
            cairo_close_path(cr);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            outlineFill(cr, hex(0xe8383a), line, 3);
            cairo_move_to(cr, 36, 46);
            cairo_line_to(cr, 44, 35);
            cairo_line_to(cr, 54, 35);
            cairo_line_to(cr, 54, 46);
            cairo_close_path(cr);
            // The second pane is a separate closed subpath, so one fill colours both panes and
            // leaves the red pillar between them.
            cairo_move_to(cr, 58, 46);
            cairo_line_to(cr, 58, 35);
            cairo_line_to(cr, 67, 35);
            cairo_line_to(cr, 75, 46);
            cairo_close_path(cr);
            setColor(cr, hex(0xbfe8ff));
            cairo_fill(cr);
            // The wheels follow the body because they overlap its lower edge at y = 66.
            for (const double x : {28.0, 74.0}) {
                circle(cr, x, 68, 11);
                outlineFill(cr, hex(0x2a2a30), line, 2);
                circle(cr, x, 68, 4.5);
                setColor(cr, hex(0xc0c6d0));
                cairo_fill(cr);
            }
            break;
        }
        case 7: {  // fish with bubbles
            cairo_move_to(cr, 16, 52);
            cairo_curve_to(cr, 30, 24, 70, 24, 80, 52);
            cairo_curve_to(cr, 70, 80, 30, 80, 16, 52);
            outlineFill(cr, hex(0xffa53a), line, 3);
            // The tail's point at (20, 52) lies inside the body, so the two shapes join without a
            // gap.
            cairo_move_to(cr, 20, 52);
            cairo_line_to(cr, 4, 36);
            cairo_line_to(cr, 4, 68);
            cairo_close_path(cr);
            outlineFill(cr, hex(0xff7f2a), line, 3);
            cairo_move_to(cr, 44, 34);
            cairo_curve_to(cr, 48, 44, 48, 60, 44, 70);
            setColor(cr, line, 0.5);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            eye(cr, 64, 46, 4.5);
            for (int i = 0; i < 3; ++i) {
                // The bubbles rise, drift right and grow: (86, 36) with radius 4, then (89, 24)
                // with 5, then (92, 12) with 6.
                circle(cr, 86 + i * 3, 36 - i * 12, 4 + i);
                setColor(cr, hex(0x4fb8f0));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
            break;
        }
        default: {  // infinity
            // The sign is made of strokes alone. A dark stroke of width 13 is kept and stroked
            // again at width 7, which leaves a dark border of 3 units on each side.
            cairo_set_line_width(cr, 13);
            cairo_move_to(cr, 50, 52);
            cairo_curve_to(cr, 62, 30, 90, 30, 90, 52);
            cairo_curve_to(cr, 90, 74, 62, 74, 50, 52);
            cairo_curve_to(cr, 38, 30, 10, 30, 10, 52);
            cairo_curve_to(cr, 10, 74, 38, 74, 50, 52);
            cairo_close_path(cr);
            setColor(cr, line);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 7);
            cairo_set_source_rgb(cr, 0.7, 0.45, 1);
            cairo_stroke(cr);
            break;
        }
    }
}

// Turns the pixels of a box grey in place. The box is in surface pixels, untouched by the
// context's transform, and must lie inside the surface because its limits are used as they are.
// The 32-bit access expects cairo's ARGB layout with premultiplied alpha.
void desaturate(cairo_surface_t* surface, Box box) {
    // Pending drawing has to reach the pixel memory before it is read. The mark_dirty call at the
    // end is the counterpart, telling cairo that the pixels changed behind its back.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y) {
        // The stride is in bytes and may include padding, so the offset is added to the byte
        // pointer before the cast.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            const uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Luma, lifted toward the alpha so the grey reads as "faded".
            const uint32_t l = (r * 77 + g * 150 + b * 29) >> 8;
            // A premultiplied channel may not exceed its alpha, hence the cap. The weights 77, 150
            // and 29 sum to 256, matching the shift by 8. Opaque pure red gives l = 76 and v =
            // (228 + 255) / 4 = 120; a fully transparent pixel stays 0.
            const uint32_t v = std::min(a, (l * 3 + a) / 4);
            row[x] = (a << 24) | (v << 16) | (v << 8) | v;
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Maps the 100 x 100 space onto the largest centred square of the box. A 200 x 100 box at the
// origin gives side 100, a shift of (50, 0) and a scale of 1. The transform stays changed, so
// callers wrap this in save and restore.
void inBox(cairo_t* cr, Box box) {
    const double side = std::min(box.w, box.h);
    cairo_translate(cr, box.cx() - side / 2, box.cy() - side / 2);
    cairo_scale(cr, side / 100, side / 100);
}

}  // namespace

void paintCoin(Canvas& canvas, const Image& image) {
    // The coin sits one pixel above the middle to leave room for its shadow, which is drawn 2
    // pixels lower. A 64 x 64 image gives a centre of (32, 31) and a radius of 27.
    const double cx = image.width / 2.0, cy = image.height / 2.0 - 1;
    const double r = std::min(cx, cy) - 4;
    dropShadow(
        canvas, [&](cairo_t* c) { circle(c, cx, cy + 2, r); }, 0, 1, 2, 0.35);
    drawCoin(canvas.cr(), cx, cy, r);
}

void paintCoinPile(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double r = image.height * 0.2;
    // Offsets are in steps of roughly one radius, with negative y going up. The bottom row comes
    // first, so upper coins overlap lower ones.
    static constexpr double kCoins[][2] = {{-1.5, 0},   {0, 0},     {1.5, 0},
                                           {-0.75, -1}, {0.75, -1}, {0, -2}};
    // The base line leaves 6 pixels under the bottom coins. With height 100, r is 20 and base is
    // 74, and the three rows are centred at y = 74, 53 and 32.
    const double cx = image.width / 2.0, base = image.height - r - 6;
    dropShadow(
        canvas, [&](cairo_t* c) { ellipse(c, cx, base + r * 0.6, r * 2.6, r * 0.5); }, 0, 0, 3,
        0.35);
    for (const auto& c : kCoins) drawCoin(cr, cx + c[0] * r * 1.1, base + c[1] * r * 1.05, r);
}

void paintFreeCoin(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double cx = image.width / 2.0;
    drawCoin(cr, cx, image.height * 0.4, image.width * 0.25);
    const ToneColors& ribbon = tone(image.tone);
    const Box band{6, image.height * 0.62, image.width - 12.0, image.height * 0.26};
    // The same shape in the edge colour, 2 pixels lower, is drawn first, so a thin rim shows below
    // the ribbon.
    roundedRect(cr, band.moved(0, 2), 6);
    setColor(cr, ribbon.edge);
    cairo_fill(cr);
    roundedRect(cr, band, 6);
    setVerticalGradient(cr, ribbon.top, ribbon.bottom, band.y, band.bottom());
    cairo_fill(cr);
    drawText(cr, image.caption, cx, band.cy(), band.w - 8, captionStyle(ribbon, band.h * 0.8));
}

void paintRays(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double cx = image.width / 2.0, cy = image.height / 2.0;
    const double length = std::min(cx, cy);
    for (int i = 0; i < 12; ++i) {
        // Each ray covers 15 degrees and is followed by a gap of 15, so twelve of them fill the
        // circle. The wedges gather in one path and share a single gradient fill.
        const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 12;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + length * std::cos(a0), cy + length * std::sin(a0));
        cairo_line_to(cr, cx + length * std::cos(a1), cy + length * std::sin(a1));
        cairo_close_path(cr);
    }
    setRadialGradient(cr, cx, cy, length, hex(0xfff3a0), hex(0xffd040), 0.95, 0);
    cairo_fill(cr);
}

void paintHeartEmpty(Canvas& canvas, const Image& image) {
    // Uses the same 3 pixel margin as the two half hearts, so the three pictures line up when
    // placed at the same position.
    drawHeart(canvas.cr(), {3, 3, image.width - 6.0, image.height - 6.0}, false);
}

void paintHeartLeft(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // Draws the complete heart and lets the clip cut it, which keeps the shape identical to the
    // right half. Dividing by 2.0 makes both clips meet at the same x for odd widths too: 45 gives
    // 22.5.
    cairo_rectangle(cr, 0, 0, image.width / 2.0, image.height);
    cairo_clip(cr);
    drawHeart(cr, {3, 3, image.width - 6.0, image.height - 6.0}, true);
    cairo_restore(cr);
}

void paintHeartRight(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_rectangle(cr, image.width / 2.0, 0, image.width / 2.0, image.height);
    cairo_clip(cr);
    drawHeart(cr, {3, 3, image.width - 6.0, image.height - 6.0}, true);
    cairo_restore(cr);
}

void paintStarFilled(Canvas& canvas, const Image& image) {
    // c serves as both x and y centre, so the image is expected to be square.
    const double c = image.width / 2.0;
    dropShadow(
        canvas, [&](cairo_t* cc) { star(cc, c, c + 3, c - 6, (c - 6) * 0.48, 5); }, 0, 2, 3, 0.35);
    drawGoldStar(canvas.cr(), c, c, c - 6, true);
}

void paintStarEmpty(Canvas& canvas, const Image& image) {
    const double c = image.width / 2.0;
    drawGoldStar(canvas.cr(), c, c, c - 6, false);
}

void paintJar(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double w = image.width, h = image.height;
    const Box glass{8, 22, w - 16, h - 28};
    dropShadow(
        canvas, [&](cairo_t* c) { roundedRect(c, glass, 20); }, 0, 3, 3, 0.35);
    // Stars and letters inside the glass, then the glass and its lid.
    roundedRect(cr, glass, 20);
    // The glass is filled before the stars so that they appear inside it. Its outline comes after
    // them and needs the path built again, because this fill consumes it.
    setVerticalGradient(cr, hex(0xd8fff6), hex(0x7fe3cf), glass.y, glass.bottom(), 0.85);
    cairo_fill(cr);
    // Each row holds x and y as fractions of the glass, then a radius in pixels. The positions
    // therefore follow the image size while the stars keep theirs.
    static constexpr double kStars[][3] = {
        {0.3, 0.7, 9}, {0.65, 0.62, 11}, {0.45, 0.45, 8}, {0.7, 0.85, 8}, {0.28, 0.88, 7}};
    for (const auto& s : kStars) {
        star(cr, glass.x + glass.w * s[0], glass.y + glass.h * s[1], s[2], s[2] * 0.45, 5);
        setColor(cr, hex(0xffd23a));
        cairo_fill(cr);
    }
    roundedRect(cr, glass, 20);
    setColor(cr, tone(image.tone).edge);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, {glass.x + 7, glass.y + 10, 8, glass.h * 0.55}, 4);
    setColor(cr, kWhite, 0.7);
    cairo_fill(cr);
    // The lid covers y = 8 to 26 and the glass starts at 22, so painting the lid last hides the
    // top edge of the glass.
    const Box lid{14, 8, w - 28, 18};
    roundedRect(cr, lid, 6);
    setVerticalGradient(cr, hex(0xffb45e), hex(0xd8741a), lid.y, lid.bottom());
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8a420a));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void paintHand(Canvas& canvas, const Image&) {
    // A pointing hand whose finger tip touches the top-left corner.
    cairo_t* cr = canvas.cr();
    // The image record is unused and all positions are fixed. The cuff's corners reach about x =
    // 119 and y = 109 after rotation, so the image has to be larger than that.
    const Rgb skin = hex(0xffd9b0), line = hex(0x8a5a3a);
    // Outlines palm and pointing finger for the shadow. It repeats the transform used for the
    // drawing below, so the two must be changed together. The path outlives the restore inside.
    auto shape = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, 6, 4);
        cairo_rotate(c, -0.6);
        roundedRect(c, {-10, -2, 20, 64}, 10);
        roundedRect(c, {-12, 46, 66, 56}, 20);
        cairo_restore(c);
    };
    dropShadow(canvas, shape, 3, 4, 3, 0.3);
    cairo_save(cr);
    cairo_translate(cr, 6, 4);
    // Turns the upright hand about 34 degrees anticlockwise around (6, 4). The finger tip, (0, -2)
    // in local units, lands near (4.9, 2.3), and the hand extends down to the right.
    cairo_rotate(cr, -0.6);
    roundedRect(cr, {-12, 46, 66, 56}, 20);
    outlineFill(cr, skin, line, 3);
    // The folded fingers start at x = 12, 26 and 40 and end at 54, the right edge of the palm.
    // They follow the palm, and the pointing finger covers the joint on the left.
    for (int i = 0; i < 3; ++i) {
        roundedRect(cr, {12.0 + i * 14, 40, 14, 26}, 7);
        outlineFill(cr, skin, line, 2.5);
    }
    roundedRect(cr, {-10, -2, 20, 64}, 10);
    outlineFill(cr, skin, line, 3);
    roundedRect(cr, {-5, 4, 10, 12}, 5);
    setColor(cr, kWhite, 0.6);
    cairo_fill(cr);
    roundedRect(cr, {-14, 96, 70, 22}, 6);
    outlineFill(cr, hex(0x4a8fe8), hex(0x1a57a6), 3);
    cairo_restore(cr);
}

void paintSadEmoji(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    // The eyes, where the tears start, are at x = 45 and 92, 63 px above the bottom.
    const double eyeY = image.height - 63.0;
    // 68.5 is the midpoint of the eye positions 45 and 92. The face is tied to these fixed
    // positions and to the bottom edge, so a larger image does not enlarge it.
    const double cx = 68.5, cy = eyeY + 2, r = 62;
    dropShadow(
        canvas, [&](cairo_t* c) { circle(c, cx, cy, r); }, 0, 3, 3, 0.35);
    circle(cr, cx, cy, r);
    setRadialGradient(cr, cx - 18, cy - 24, r * 1.5, hex(0xfff19a), hex(0xf5a800));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xc07800));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (const double ex : {45.0, 92.0}) {
        ellipse(cr, ex, eyeY - 6, 7, 9);
        setColor(cr, hex(0x3a2410));
        cairo_fill(cr);
        circle(cr, ex - 2, eyeY - 9, 2.5);
        setColor(cr, kWhite);
        cairo_fill(cr);
        // dir points towards the middle of the face. The left brow runs from x = 35 to 53 and the
        // right one from 102 to 84, each ending 8 pixels higher than it began.
        const double dir = ex < cx ? 1 : -1;
        // Inner ends raised: a sad, not an angry, face.
        cairo_move_to(cr, ex - dir * 10, eyeY - 19);
        cairo_line_to(cr, ex + dir * 8, eyeY - 27);
        setColor(cr, hex(0x7a4a10));
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // From 216 to 324 degrees is the upper part of the circle, which makes the mouth a frown. Its
    // highest point is at cy + 24.
    cairo_arc(cr, cx, cy + 44, 20, M_PI * 1.2, M_PI * 1.8);
    setColor(cr, hex(0x7a4a10));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void paintStamp(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const ToneColors& ink = tone(image.tone);
    const double w = image.width, h = image.height;
    cairo_save(cr);
    // Moving the origin to the centre first makes the tilt turn about the middle and lets the
    // frame be given symmetrically around zero. In a 100 x 100 image the tilted corners reach
    // about 46 from the centre, within the 50 available.
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.2);
    const Box frame{-w * 0.4, -h * 0.36, w * 0.8, h * 0.72};
    roundedRect(cr, frame, 14);
    setColor(cr, kWhite, 0.75);
    cairo_fill_preserve(cr);
    setColor(cr, ink.bottom);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    roundedRect(cr, frame.inset(6), 9);
    // Colour is not set again: the ink chosen for the outer frame is still the current source.
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The icon takes the upper part and the caption the lower. For a frame 72 high, the icon spans
    // y = -32 to about 1 and the caption is centred near 17.
    const double g = frame.h * 0.46;
    drawGlyph(cr, image.icon, {-g / 2, frame.y + 4, g, g}, ink.bottom);
    TextStyle s;
    s.size = frame.h * 0.36;
    s.fill = ink.bottom;
    drawText(cr, image.caption, 0, frame.bottom() - frame.h * 0.26, frame.w - 16, s);
    cairo_restore(cr);
}

void paintAvatar(Canvas& canvas, const Image& image) {
    static constexpr Tone kRings[] = {Tone::Orange, Tone::Red,  Tone::Blue, Tone::Green,
                                      Tone::Purple, Tone::Teal, Tone::Pink, Tone::Gold,
                                      Tone::Leaf,   Tone::Blue, Tone::Slate};
    // One file name always selects the player's face; others use their index, which must be 0 to
    // 10 to stay within the eleven ring tones. The comparison needs the exact spelling used here.
    const int kind = image.name == "avtar_you.png" ? 0 : image.index;
    const ToneColors& ring = tone(kRings[kind]);
    cairo_t* cr = canvas.cr();
    const double c = image.width / 2.0, r = c - 6;
    dropShadow(
        canvas, [&](cairo_t* cc) { circle(cc, c, c, r); }, 0, 3, 3, 0.4);
    circle(cr, c, c, r);
    setVerticalGradient(cr, ring.top, ring.edge, c - r, c + r);
    cairo_fill(cr);
    circle(cr, c, c, r - 8);
    setRadialGradient(cr, c, c - r * 0.3, r * 1.2, hex(0xffffff), lighten(ring.top, 0.5));
    cairo_fill(cr);
    // The outer save holds the clip, the inner one the face's transform. Both must end before the
    // white ring and the name tag, as the tag extends beyond the clipped disc.
    cairo_save(cr);
    circle(cr, c, c, r - 8);
    cairo_clip(cr);
    cairo_save(cr);
    // The box is centred across and raised 4 pixels. In a 160 pixel image it starts at (12, 8)
    // with side 136, so the face's centre (50, 54) lands at about (80, 81).
    inBox(cr, {c - r + 6, c - r + 2, 2 * r - 12, 2 * r - 12});
    avatarFace(cr, kind);
    cairo_restore(cr);
    cairo_restore(cr);
    circle(cr, c, c, r - 8);
    setColor(cr, kWhite, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (kind == 0) {
        const Box tag{c - 34, image.height - 38.0, 68, 30};
        roundedRect(cr, tag, 15);
        setVerticalGradient(cr, tone(Tone::Green).top, tone(Tone::Green).bottom, tag.y,
                            tag.bottom());
        cairo_fill_preserve(cr);
        setColor(cr, kWhite);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        drawText(cr, "YOU", tag.cx(), tag.cy(), tag.w - 10, captionStyle(tone(Tone::Green), 22));
    }
}

void paintCategoryTile(Canvas& canvas, const Image& image) {
    static constexpr Tone kTiles[] = {Tone::Blue, Tone::Red,    Tone::Teal,
                                      Tone::Pink, Tone::Purple, Tone::Orange,
                                      Tone::Gold, Tone::Blue,   Tone::Purple};
    const bool locked = image.icon == Icon::Lock;
    // The index is one-based and must be 1 to 9, because it selects from nine tones before any
    // drawing starts.
    const int category = image.index - 1;
    const ToneColors& colors = tone(kTiles[category]);
    cairo_t* cr = canvas.cr();
    const double lip = 8;
    const Box body{4, 2, image.width - 8.0, image.height - lip - 6.0};
    drawBody(canvas, body, 30, colors, lip);
    // Picture window, title band and (35 px above the bottom) the progress strip.
    const Box window{body.x + 14, body.y + 12, body.w - 28, 128};
    roundedRect(cr, window, 22);
    setRadialGradient(cr, window.cx(), window.cy() - 20, window.w * 0.8, kWhite,
                      lighten(colors.top, 0.45));
    cairo_fill(cr);
    cairo_save(cr);
    inBox(cr, window.inset(12, 8));
    categoryPicture(cr, category);
    cairo_restore(cr);
    drawText(cr, image.caption, body.cx(), window.bottom() + 24, body.w - 20,
             captionStyle(colors, 26));
    const Box strip{body.cx() - 60, image.height - 35.0 - 14, 120, 28};
    roundedRect(cr, strip, 14);
    setColor(cr, kWhite, 0.92);
    cairo_fill(cr);
    // The order matters: desaturation greys what has been painted so far, over the complete image,
    // and the golden lock medal is drawn afterwards so that it keeps its colour.
    if (locked) {
        desaturate(canvas.surface(),
                   {0, 0, static_cast<double>(image.width), static_cast<double>(image.height)});
        const double r = 34;
        const double cx = window.cx(), cy = window.cy();
        circle(cr, cx, cy + 3, r);
        setColor(cr, kBlack, 0.3);
        cairo_fill(cr);
        circle(cr, cx, cy, r);
        setVerticalGradient(cr, hex(0xffe08a), hex(0xe8961a), cy - r, cy + r);
        cairo_fill(cr);
        drawGlyph(cr, Icon::Lock, {cx - r * 0.62, cy - r * 0.66, r * 1.24, r * 1.24},
                  hex(0x6b4200));
    }
}

void paintGameIcon(Canvas& canvas, const Image& image) {
    // The three tables are parallel and hold six entries each, so the image index must be 1 to 6.
    // A new icon needs a row in all of them.
    static constexpr Tone kTones[] = {Tone::Orange, Tone::Blue, Tone::Green,
                                      Tone::Purple, Tone::Teal, Tone::Pink};
    static constexpr Icon kGlyphs[] = {Icon::Wheel,  Icon::Crossword, Icon::Magnifier,
                                       Icon::Swords, Icon::Keyboard,  Icon::Star};
    static constexpr const char* kLetters[] = {"ABC", "XO", "FIND", "VS", "TYPE", "QUIZ"};
    const int k = image.index - 1;
    const ToneColors& colors = tone(kTones[k]);
    const double lip = 8;
    const Box body = bodyBox(canvas, lip);
    drawBody(canvas, body, 44, colors, lip);
    cairo_t* cr = canvas.cr();
    // The glyph spans 12 to 62 percent of the body height. The caption is centred at 80 percent
    // with a size of 20, which leaves a gap between them.
    const double g = body.h * 0.5;
    drawButtonGlyph(cr, kGlyphs[k], {body.cx() - g / 2, body.y + body.h * 0.12, g, g}, colors.ink);
    drawText(cr, kLetters[k], body.cx(), body.y + body.h * 0.8, body.w - 30,
             captionStyle(colors, body.h * 0.2));
}

void paintTypingShortcut(Canvas& canvas, const Image& image) {
    const ToneColors& colors = tone(image.tone);
    const double lip = 7;
    const Box body = bodyBox(canvas, lip);
    drawBody(canvas, body, 28, colors, lip);
    cairo_t* cr = canvas.cr();
    // With a body 100 high the glyph covers 6 to 62, and the caption of size 22 is centred at 80,
    // clear of it.
    const double g = body.h * 0.56;
    drawButtonGlyph(cr, Icon::Keyboard, {body.cx() - g / 2, body.y + 6, g, g}, colors.ink);
    drawText(cr, "TYPING", body.cx(), body.y + body.h * 0.8, body.w - 12,
             captionStyle(colors, body.h * 0.22));
}

void paintParticleDot(Canvas& canvas, const Image& image) {
    const double c = image.width / 2.0;
    setRadialGradient(canvas.cr(), c, c, c, kWhite, kWhite, 1, 0);
    // Paints the complete surface instead of a circle. Cairo extends a gradient's last stop beyond
    // its radius, so the corners take the outer value.
    cairo_paint(canvas.cr());
}

void paintParticleStar(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const double c = image.width / 2.0;
    // The soft glow goes beneath the star. In a 32 pixel image its radius is 11.2, while the
    // star's points reach 15 and its waist is 2.9, so the tips stick out of the glow.
    setRadialGradient(cr, c, c, c * 0.7, kWhite, kWhite, 0.6, 0);
    cairo_paint(cr);
    star(cr, c, c, c - 1, c * 0.18, 4);
    setColor(cr, kWhite);
    cairo_fill(cr);
}

void paintParticleConfetti(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    // The one pixel margin leaves room for the smoothed edges inside the image.
    const Box b{1, 1, image.width - 2.0, image.height - 2.0};
    roundedRect(cr, b, 3);
    setVerticalGradient(cr, kWhite, hex(0xe8e8e8), b.y, b.bottom());
    cairo_fill(cr);
}

void paintParticleTear(Canvas& canvas, const Image& image) {
    cairo_t* cr = canvas.cr();
    const Box b{2, 1, image.width - 4.0, image.height - 2.0};
    drop(cr, b);
    setVerticalGradient(cr, hex(0xd8f0ff), hex(0x6fbfff), b.y, b.bottom());
    cairo_fill(cr);
    // The highlight lies low and left of centre and is sized by the width of the drop. A 16 x 24
    // image puts it at about (5.8, 16.4).
    ellipse(cr, b.cx() - b.w * 0.18, b.bottom() - b.w * 0.55, b.w * 0.12, b.w * 0.18);
    setColor(cr, kWhite, 0.9);
    cairo_fill(cr);
}

}  // namespace artgen
