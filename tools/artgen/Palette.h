#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace artgen {

// A colour with components 0..1 (Cairo's convention).
struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// t = 0 gives a, t = 1 gives b.
constexpr Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
constexpr Rgb lighten(Rgb c, double t) {
    return mix(c, {1, 1, 1}, t);
}
constexpr Rgb darken(Rgb c, double t) {
    return mix(c, {0, 0, 0}, t);
}

// The families of colour every image is drawn from, so that buttons, panels and
// scenes of one game agree with each other.
enum class Tone : uint8_t {
    Green,
    Orange,
    Blue,
    Red,
    Purple,
    Gold,
    Wood,
    Cream,
    Grey,
    Teal,
    Pink,
    Navy,
    Leaf,
    Slate,
    Count
};

// top/bottom: the body's vertical gradient; edge: the darker rim and bottom lip;
// ink: outline of captions drawn on the body.
struct ToneColors {
    Rgb top, bottom, edge, ink;
};

constexpr std::array<ToneColors, static_cast<size_t>(Tone::Count)> kTones = {{
    {hex(0x8fe35e), hex(0x3eab3b), hex(0x24782b), hex(0x1d5e22)},  // Green
    {hex(0xffcb5c), hex(0xf58e1f), hex(0xb45a10), hex(0x8a420a)},  // Orange
    {hex(0x74cbff), hex(0x2b82df), hex(0x1a57a6), hex(0x134282)},  // Blue
    {hex(0xff8e7e), hex(0xe4473a), hex(0xa42a22), hex(0x7e1c16)},  // Red
    {hex(0xc79fff), hex(0x8252df), hex(0x5530a5), hex(0x3f2180)},  // Purple
    {hex(0xffe57e), hex(0xf5b200), hex(0xb57e00), hex(0x8a5e00)},  // Gold
    {hex(0xf2c88f), hex(0xc8844a), hex(0x8a5426), hex(0x5e3516)},  // Wood
    {hex(0xfffaf0), hex(0xf6e2c0), hex(0xd0ad7c), hex(0x8a6a40)},  // Cream
    {hex(0xdde1e7), hex(0xa4abb7), hex(0x727a87), hex(0x4f5561)},  // Grey
    {hex(0x72e8d2), hex(0x1fae9c), hex(0x127a6e), hex(0x0c5a51)},  // Teal
    {hex(0xffa9d2), hex(0xef5f9e), hex(0xb23b73), hex(0x8a2656)},  // Pink
    {hex(0x55669f), hex(0x2a3363), hex(0x171c3c), hex(0x0e1128)},  // Navy
    {hex(0xa3e27e), hex(0x53ae4b), hex(0x2f7a35), hex(0x215a26)},  // Leaf
    {hex(0x7d8696), hex(0x4a5262), hex(0x323843), hex(0x20242b)},  // Slate
}};

constexpr const ToneColors& tone(Tone t) {
    return kTones[static_cast<size_t>(t)];
}

// Fixed colours shared by many images.
inline constexpr Rgb kWhite = {1, 1, 1};
inline constexpr Rgb kBlack = {0, 0, 0};
inline constexpr Rgb kCoinLight = hex(0xffe98a);
inline constexpr Rgb kCoinDark = hex(0xe9a400);
inline constexpr Rgb kCoinRim = hex(0xb67800);
inline constexpr Rgb kHeartRed = hex(0xf23b4c);
inline constexpr Rgb kHeartDark = hex(0xa8192a);
inline constexpr Rgb kLetterInk = hex(0x710404);  // the games' letter colour (113, 4, 4)

// Cell colours of the Word Search palette (index 0 idle, k the k-th word found);
// the letters use these colours, so the cells are light tints of them.
inline constexpr std::array<Rgb, 10> kSearchPalette = {{
    {73 / 255.0, 72 / 255.0, 59 / 255.0},
    {127 / 255.0, 68 / 255.0, 0},
    {1 / 255.0, 73 / 255.0, 128 / 255.0},
    {133 / 255.0, 0, 0},
    {0, 95 / 255.0, 58 / 255.0},
    {111 / 255.0, 0, 100 / 255.0},
    {0, 96 / 255.0, 106 / 255.0},
    {123 / 255.0, 22 / 255.0, 2 / 255.0},
    {16 / 255.0, 94 / 255.0, 1 / 255.0},
    {94 / 255.0, 1 / 255.0, 138 / 255.0},
}};

}  // namespace artgen
