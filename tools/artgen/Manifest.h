#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Icons.h"
#include "Palette.h"

namespace artgen {

class Canvas;
struct Image;

// Draws one image into a canvas of the image's size.
using Painter = void (*)(Canvas&, const Image&);

// One line of the manifest: an image, or a family of images numbered first..last.
struct ImageDef {
    std::string_view name;  // file name; "%d" (or "%c" for letters) stands for the index
    int first = 0, last = 0;
    int width = 0, height = 0;  // pixels of the first image of the family
    int widthStep = 0;          // each further index is this much wider
    Painter paint = nullptr;    // the shape
    Tone tone = Tone::Orange;   // the palette
    Icon icon = Icon::None;
    // Text drawn on the image; "%d" stands for the index; '|' separates the captions
    // of the members of a family; '\n' separates lines; '#' a second text (a reward).
    std::string_view caption;
};

// One image of the manifest with its family index resolved.
struct Image {
    std::string name;
    int width = 0, height = 0;
    int index = 0;
    std::string caption;
    Tone tone = Tone::Orange;
    Icon icon = Icon::None;
    const ImageDef* def = nullptr;
};

// The whole manifest, in the order of the screens that load the images.
std::span<const ImageDef> manifest();

// Every image of the manifest, families expanded.
std::vector<Image> expandManifest();

}  // namespace artgen
