/*
 * Keeps no record of its own of whether a video shows: draw and touchBegan each ask the kit
 * through isShowing first and do nothing when it is not presenting. Commands are appended back to
 * front, the panel, then the labels, then the button and its cross. The labels hang under no
 * parent node, so draw visits them itself with the identity transform and full opacity.
 */
#include "platform/sdl/VideoOverlay.h"

#include <cmath>
#include <string>

#include "engine/plugins/SimulatedKit.h"
#include "engine/render/FontCache.h"
#include "platform/sdl/OverlayShapes.h"

namespace qe {
namespace {

constexpr Size kDesign{768, 1024};
constexpr Color4B kPanel{18, 20, 30, 255};
constexpr Color4B kButton{90, 94, 110, 255};
constexpr Color4B kCross{255, 255, 255, 255};

}  // namespace

VideoOverlay::VideoOverlay(SimulatedKit& kit) : kit_(kit) {
    title_ = Label::createWithTTF("Video", FontCache::kFallbackFont, 96);
    title_->setPosition(kDesign.width / 2, kDesign.height / 2 + 60);
    countdown_ = Label::createWithTTF("", FontCache::kFallbackFont, 56);
    countdown_->setColor({200, 204, 220});
    countdown_->setPosition(kDesign.width / 2, kDesign.height / 2 - 60);
}

VideoOverlay::~VideoOverlay() = default;

bool VideoOverlay::isShowing() const {
    return kit_.isPresenting();
}

void VideoOverlay::draw(DrawList& list) {
    if (!isShowing()) return;
    list.add(solidRect({0, 0, kDesign.width, kDesign.height}, kPanel));
    title_->visit(list, AffineTransform::identity(), 255);
    // Rounded up, so 0.2 seconds left still reads "1 s".
    int seconds = static_cast<int>(std::ceil(kit_.remainingSeconds()));
    countdown_->setString(std::to_string(seconds) + " s");
    countdown_->visit(list, AffineTransform::identity(), 255);

    list.add(roundSegment(kCloseCentre, kCloseCentre, kCloseRadius, kButton));
    // 36 x 0.45 = 16.2 units along each axis, about 22.9 from the centre, which keeps the cross
    // inside the button.
    const float arm = kCloseRadius * 0.45f;
    list.add(
        roundSegment(kCloseCentre + Vec2(-arm, -arm), kCloseCentre + Vec2(arm, arm), 4, kCross));
    list.add(
        roundSegment(kCloseCentre + Vec2(-arm, arm), kCloseCentre + Vec2(arm, -arm), 4, kCross));
}

bool VideoOverlay::touchBegan(Vec2 design) {
    if (!isShowing()) return false;
    if (design.distance(kCloseCentre) <= kCloseRadius) kit_.close();
    return true;
}

}  // namespace qe
