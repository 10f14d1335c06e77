/*
 * Fills in draw commands for two plain shapes, leaving the fields a shape does not set at their
 * defaults.
 */
#include "platform/sdl/OverlayShapes.h"

namespace qe {

DrawCommand solidRect(Rect r, Color4B color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Solid;
    // The size extends from the transform's origin, which is therefore moved to the rectangle's
    // minimum corner.
    c.transform.tx = r.minX();
    c.transform.ty = r.minY();
    c.size = r.size;
    c.color = color;
    return c;
}

DrawCommand roundSegment(Vec2 from, Vec2 to, float radius, Color4B color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Segment;
    c.from = from;
    c.to = to;
    c.radius = radius;
    c.color = color;
    return c;
}

}  // namespace qe
