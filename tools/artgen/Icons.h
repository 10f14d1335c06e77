#pragma once

#include <cairo.h>

#include <cstdint>

#include "Palette.h"
#include "Shapes.h"

namespace artgen {

// Single-colour glyphs drawn on buttons, and the few full-colour pictures that
// many images share (coin, heart, bulb, star). Coin and Bulb name pictures, not glyphs.
enum class Icon : uint8_t {
    None,
    Pause,
    Play,
    Home,
    Back,
    Next,
    Close,
    Plus,
    Check,
    Lock,
    SoundOn,
    SoundOff,
    MusicOn,
    MusicOff,
    Shuffle,
    Info,
    Camera,
    Cart,
    Grid,
    Star,
    Bulb,
    Eraser,
    Clock,
    Replay,
    Coin,
    Wheel,
    Crossword,
    Swords,
    Magnifier,
    Keyboard,
    Count
};

// Draws a glyph in one colour filling the box (kept square, centred).
void drawGlyph(cairo_t* cr, Icon icon, Box box, Rgb color, double alpha = 1);

// Draws an icon on a coloured button: a white glyph with a soft dark drop, or the
// full-colour picture for the coin and the bulb.
void drawButtonGlyph(cairo_t* cr, Icon icon, Box box, Rgb shade);

// Full-colour pictures.
void drawCoin(cairo_t* cr, double cx, double cy, double radius);
void drawHeart(cairo_t* cr, Box box, bool filled);
void drawBulb(cairo_t* cr, Box box, bool glowing);
void drawGoldStar(cairo_t* cr, double cx, double cy, double radius, bool filled);

}  // namespace artgen
