/*
 * Shows part of a sprite's image as a progress bar without adding the sprite as a child. The
 * sprite supplies the texture and tint at each draw, while its size is copied once in init. One
 * fraction per axis sets both the quad and its texture window, so the image is uncovered, not
 * squeezed.
 */
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace qe {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!sprite) return false;
    sprite_ = sprite;
    sprite_->retain();
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(sprite->getContentSize());
    return true;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

void ProgressTimer::setPercentage(float percent) {
    percentage_ = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressTimer::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
    const TexturePtr& texture = sprite_->getTexture();
    if (!texture || opacity == 0 || percentage_ <= 0) return;
    Size full = getContentSize();
    // An axis with a zero rate stays full. At 25 % with midpoint x 1, fx is 0.25 and x0 is 0.75,
    // so the right quarter shows.
    float fx = changeRate_.x > 0 ? percentage_ / 100 : 1;
    float fy = changeRate_.y > 0 ? percentage_ / 100 : 1;
    // The shown part grows out of the midpoint along each axis that changes.
    float x0 = midpoint_.x * (1 - fx);
    float y0 = midpoint_.y * (1 - fy);
    DrawCommand c;
    c.kind = DrawCommand::Kind::Quad;
    c.texture = texture;
    c.size = {full.width * fx, full.height * fy};
    AffineTransform offset;
    offset.tx = x0 * full.width;
    offset.ty = y0 * full.height;
    c.transform = world * offset;
    // Texture rows run top to bottom, content y runs up.
    c.uv = {x0, 1 - y0 - fy, fx, fy};
    Color3B tint = sprite_->getColor();
    c.color = {tint.r, tint.g, tint.b, opacity};
    list.add(std::move(c));
}

}  // namespace qe
