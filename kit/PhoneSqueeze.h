#pragma once

#include "engine/base/Geometry.h"

namespace qe {
class Node;
class ScaleTo;
}  // namespace qe

namespace qm {

// Height of the band kept free at the bottom of the screen, design units.
inline constexpr float kPhoneLift = 113;
// The rate-us popup sits higher.
inline constexpr float kRateUsLift = 150;
// A full-window background grows by this so it still covers the window once squeezed.
inline constexpr float kBackgroundStretch = 1.35f;

// Fits a screen above the bottom band: the layer moves up by `lift` and its vertical
// scale is multiplied by Scale_XY; the background (if any) stretches vertically by 1.35.
void applyPhoneSqueeze(qe::Node* layer, qe::Node* background, float lift = kPhoneLift);

// The standard scale of a game element: horizontal 1, vertical Scale_XY.
qe::Vec2 standardScale();
// Scales to `factor` times the standard scale over `seconds`.
qe::ScaleTo* scaleToStandard(float seconds, float factor = 1);

}  // namespace qm
