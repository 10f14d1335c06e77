/*
 * Draws one texture as a quad the size of the node. Both setTexture overloads end in the one
 * taking a texture, which keeps image name and content size in step with it; draw then only reads
 * that state.
 */
#include "engine/nodes/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/runtime/TextureCache.h"

namespace qe {

Sprite* Sprite::create(const std::string& imageName) {
    return createAutoreleased<Sprite>(imageName);
}

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::init(const std::string& imageName) {
    init();
    setTexture(imageName);
    return true;
}

void Sprite::setTexture(const std::string& imageName) {
    // Stored before the lookup, so the requested name survives when no texture comes back. A
    // texture with a path replaces it with the file part: "ui/a.png" becomes "a.png".
    imageName_ = imageName;
    setTexture(TextureCache::getInstance().addImage(imageName));
}

void Sprite::setTexture(const TexturePtr& texture) {
    texture_ = texture;
    if (texture_ && !texture_->path().empty()) {
        // Keep the name in step for frames set by texture (animations).
        auto slash = texture_->path().find_last_of('/');
        imageName_ = texture_->path().substr(slash == std::string::npos ? 0 : slash + 1);
    }
    setContentSize(texture_ ? Size(static_cast<float>(texture_->width()),
                                   static_cast<float>(texture_->height()))
                            : Size());
}

void Sprite::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
    if (!texture_ || opacity == 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Quad;
    c.transform = world;
    c.size = getContentSize();
    c.texture = texture_;
    // A flipped axis starts at 1 and runs back by 1, mirroring the image without touching the
    // transform or hit area.
    c.uv = {flippedX_ ? 1.0f : 0.0f, flippedY_ ? 1.0f : 0.0f, flippedX_ ? -1.0f : 1.0f,
            flippedY_ ? -1.0f : 1.0f};
    c.color = {getColor().r, getColor().g, getColor().b, opacity};
    c.additive = additive_;
    list.add(std::move(c));
}

}  // namespace qe
