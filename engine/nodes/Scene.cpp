/*
 * Provides the window-sized containers a screen is built from, plus a layer that paints itself one
 * colour. Sizes are read from the Director once, in init or create, so later window changes do not
 * reach existing nodes.
 */
#include "engine/nodes/Scene.h"

#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"

namespace qe {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

Node* Scene::getMainLayer() const {
    // Takes the first match in child order; subclasses of Layer count too, and a scene without one
    // gives null.
    for (Node* child : getChildren())
        if (dynamic_cast<Layer*>(child)) return child;
    return nullptr;
}

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

LayerColor* LayerColor::create(Color4B color) {
    Size win = Director::getInstance().getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return createAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init(Color4B color, float width, float height) {
    Layer::init();
    // Must follow Layer::init(), which sets the window size.
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Solid;
    c.transform = world;
    c.size = getContentSize();
    // Alpha is the opacity passed in, not the colour's own, which init stored as the node's
    // opacity.
    c.color = {getColor().r, getColor().g, getColor().b, opacity};
    list.add(std::move(c));
}

}  // namespace qe
