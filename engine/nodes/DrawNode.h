#pragma once

#include <vector>

#include "engine/nodes/Node.h"

namespace qe {

// Round-capped line segments in the node's own space (design units).
class DrawNode : public Node {
  public:
    static DrawNode* create();
    bool init() override;

    // `radius` is half the line width.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    void clear() { segments_.clear(); }
    size_t segmentCount() const { return segments_.size(); }

    void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

  private:
    struct Segment {
        Vec2 from, to;
        float radius;
        Color4F color;
    };
    std::vector<Segment> segments_;
};

}  // namespace qe
