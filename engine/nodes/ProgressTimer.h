#pragma once

#include "engine/nodes/Sprite.h"

namespace qe {

// A horizontal bar that shows the left `percentage` (0..100) of its sprite's image.
// Midpoint (0, y) and change rate (1, 0) give the left-to-right bar the game uses;
// midpoint (1, y) fills from the right instead.
class ProgressTimer : public Node {
  public:
    static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite);

    void setPercentage(float percent);
    float getPercentage() const { return percentage_; }
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }
    Vec2 getBarChangeRate() const { return changeRate_; }
    Sprite* getSprite() const { return sprite_; }

    void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

    ~ProgressTimer() override;

  private:
    Sprite* sprite_ = nullptr;
    float percentage_ = 0;
    Vec2 midpoint_{0, 0.5f};
    Vec2 changeRate_{1, 0};
};

}  // namespace qe
