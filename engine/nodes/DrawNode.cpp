/*
 * Keeps line segments in local space and turns each into a world-space draw command on every draw.
 * The list is left unchanged by drawing, so segments reappear until cleared.
 */
#include "engine/nodes/DrawNode.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace qe {

DrawNode* DrawNode::create() {
    return createAutoreleased<DrawNode>();
}

bool DrawNode::init() {
    setAnchorPoint({0, 0});
    return true;
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
    segments_.push_back({from, to, radius, color});
}

void DrawNode::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
    // The radius follows the node's scale (the geometric mean of the two axes).
    float scale = std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    for (const auto& s : segments_) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Segment;
        c.from = world.apply(s.from);
        c.to = world.apply(s.to);
        // Axis scales of 2 and 8 give a factor of 4, so radius 3 becomes 12.
        c.radius = s.radius * scale;
        // Alpha 0.5 becomes 128; at opacity 128 the integer division gives 64.
        c.color = {byte(s.color.r), byte(s.color.g), byte(s.color.b),
                   static_cast<uint8_t>(byte(s.color.a) * opacity / 255)};
        list.add(std::move(c));
    }
}

}  // namespace qe
