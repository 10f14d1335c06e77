#pragma once

#include "engine/nodes/Node.h"

namespace qe {

// The root of a screen. Content size = the window size, anchor (0, 0).
class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;
    // The first Layer child: its class names the screen in tools ("WordConnect").
    Node* getMainLayer() const;
};

// A full-window container with anchor (0, 0): scale and rotation pivot on its
// bottom-left corner (so the phone squeeze pushes content toward the bottom).
class Layer : public Node {
  public:
    static Layer* create();
    bool init() override;
};

// A Layer filled with one colour (opacity from the colour's alpha).
class LayerColor : public Layer {
  public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init(Color4B color, float width, float height);
    void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;
};

}  // namespace qe
