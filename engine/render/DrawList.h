#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace qe {

// What one visit of the scene graph asks the host's renderer to draw, in order,
// in design coordinates (768 x 1024, y up). Backend-neutral: the SDL renderer and
// the tests read the same list.
struct DrawCommand {
    enum class Kind {
        Quad,      // textured rectangle: `texture` region `uv` mapped onto `size` by `transform`
        Solid,     // untextured rectangle of `size` by `transform`
        Segment,   // round-capped line from `from` to `to`, `radius` wide each side
        PushClip,  // clip following commands to `clip` (axis-aligned, world)
        PopClip,
    };
    Kind kind = Kind::Quad;
    AffineTransform transform;  // content space -> world
    Size size;                  // content rectangle (0,0)-(w,h)
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};                // texture region, 0..1, origin at the image's top-left
    Color4B color{255, 255, 255, 255};  // tint and opacity
    bool additive = false;
    Vec2 from, to;
    float radius = 0;
    Rect clip;
};

class DrawList {
  public:
    void clear() { commands_.clear(); }
    void add(DrawCommand c) { commands_.push_back(std::move(c)); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    size_t size() const { return commands_.size(); }
    void reserve(size_t n) { commands_.reserve(n); }

  private:
    std::vector<DrawCommand> commands_;
};

}  // namespace qe
