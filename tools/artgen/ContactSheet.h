#pragma once

#include <string>
#include <vector>

#include "Canvas.h"
#include "Manifest.h"

namespace artgen {

struct DrawnImage {
    const Image* image;
    const Canvas* canvas;
};

// Writes one PNG showing every image scaled to fit a grid cell over a checkerboard
// (so transparency shows), with its name and size under it.
bool writeContactSheet(const std::vector<DrawnImage>& images, const std::string& path);

}  // namespace artgen
