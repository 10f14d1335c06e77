#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace qe {

// Draw commands for what a host draws over the game in design units (the simulated video,
// its dialogs): a filled upright rectangle, and a round-ended segment (a dot when both
// ends meet, a pill when they do not).
DrawCommand solidRect(Rect r, Color4B color);
DrawCommand roundSegment(Vec2 from, Vec2 to, float radius, Color4B color);

}  // namespace qe
