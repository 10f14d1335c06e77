#pragma once

#include <SDL.h>

#include "engine/base/Geometry.h"

namespace qe {

// Where the design view goes on an output of `outputWidth` x `outputHeight` pixels: the
// largest rectangle of the design's own shape, centred (bars fill the rest), or with
// `stretch` the whole output, whatever its shape. Never empty.
SDL_Rect fitView(int outputWidth, int outputHeight, Size design, bool stretch);

// An output pixel (origin top-left, y down) to a design point (origin bottom-left, y up)
// through the view rectangle `view`; points on the bars map outside 0 … design.
Vec2 outputToDesign(Vec2 pixel, const SDL_Rect& view, Size design);

}  // namespace qe
