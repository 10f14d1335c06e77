#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/Texture.h"

namespace qe {

// An image. Content size = the image's pixel size, so art sizes decide hit areas.
// A missing image gives a sprite of zero size (and one log line naming the file).
class Sprite : public Node {
  public:
    static Sprite* create(const std::string& imageName);
    static Sprite* create();  // no image yet
    bool init() override;
    bool init(const std::string& imageName);

    // Swaps the image; the content size follows the new image.
    void setTexture(const std::string& imageName);
    void setTexture(const TexturePtr& texture);
    const TexturePtr& getTexture() const { return texture_; }
    // The name the image was asked for ("" when none).
    const std::string& getImageName() const { return imageName_; }

    void setFlippedX(bool on) { flippedX_ = on; }
    void setFlippedY(bool on) { flippedY_ = on; }
    void setAdditiveBlending(bool on) { additive_ = on; }

    void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

  private:
    TexturePtr texture_;
    std::string imageName_;
    bool flippedX_ = false, flippedY_ = false, additive_ = false;
};

}  // namespace qe
