/*
 * Lays out, draws and hit-tests a modal panel in fixed 768 x 1024 design units. show() stores the
 * content and builds its labels once; draw() then appends shapes and labels from back to front
 * while showing_ is set. Drawing and hit-testing both take positions from buttonCentre(), so they
 * stay in step. Touches and keys meet in press(), which closes the dialog before it runs the
 * button's action.
 */
#include "platform/sdl/HostDialog.h"

#include <algorithm>

#include "engine/render/FontCache.h"
#include "platform/sdl/OverlayShapes.h"

namespace qe {
namespace {

constexpr Size kDesign{768, 1024};
constexpr Color4B kCover{0, 0, 0, 150};
constexpr Color4B kPanel{34, 38, 56, 255};
constexpr Color4B kFrame{120, 128, 160, 255};
constexpr Color4B kButton{74, 132, 214, 255};  // what Enter presses
constexpr Color4B kOtherButton{88, 96, 124, 255};
constexpr Color4B kInk{255, 255, 255, 255};
constexpr Color4B kSoftInk{206, 210, 226, 255};
constexpr Rect kPanelRect{84, 376, 600, 270};
constexpr float kFrameWidth = 3;
// y runs up: lines sit at 546 and 506. A third would land at 466, below the buttons' top edge at
// 438 + 40 = 478.
constexpr float kTitleY = 602, kFirstLineY = 546, kLineStep = 40, kButtonY = 438;
constexpr float kTitleSize = 42, kLineSize = 28, kButtonTextSize = 34;
constexpr float kButtonSpacing = 260;

// The radius extends the segment at both ends, so a button measures 2 * (70 + 40) = 220 by 80
// units.
DrawCommand pill(Vec2 centre, Color4B color) {
    const Vec2 half(HostDialog::kButtonHalfWidth, 0);
    return roundSegment(centre - half, centre + half, HostDialog::kButtonRadius, color);
}

RefPtr<Label> label(const std::string& text, float size, Color4B ink, Vec2 at) {
    RefPtr<Label> l = Label::createWithTTF(text, FontCache::kFallbackFont, size);
    l->setColor({ink.r, ink.g, ink.b});
    l->setPosition(at);
    return l;
}

}  // namespace

HostDialog::HostDialog() = default;
HostDialog::~HostDialog() = default;

Vec2 HostDialog::buttonCentre(int i, int count) {
    // Centres the row in the view: one button sits at 384, two at 254 and 514.
    const float first = kDesign.width / 2 - kButtonSpacing * static_cast<float>(count - 1) / 2;
    return {first + kButtonSpacing * static_cast<float>(i), kButtonY};
}

void HostDialog::show(Content content) {
    content_ = std::move(content);
    showing_ = true;
    // Labels read content_, since the parameter has been moved from.
    title_ = label(content_.title, kTitleSize, kInk, {kDesign.width / 2, kTitleY});
    lines_.clear();
    for (size_t i = 0; i < content_.lines.size(); ++i)
        lines_.push_back(
            label(content_.lines[i], kLineSize, kSoftInk,
                  {kDesign.width / 2, kFirstLineY - kLineStep * static_cast<float>(i)}));
    buttonLabels_.clear();
    const int count = static_cast<int>(content_.buttons.size());
    for (int i = 0; i < count; ++i)
        buttonLabels_.push_back(label(content_.buttons[static_cast<size_t>(i)].text,
                                      kButtonTextSize, kInk, buttonCentre(i, count)));
}

void HostDialog::draw(DrawList& list) {
    if (!showing_) return;
    list.add(solidRect({0, 0, kDesign.width, kDesign.height}, kCover));
    const Rect& p = kPanelRect;
    // The frame is a rectangle 3 units larger on each side, painted first so that only its rim
    // shows round the panel.
    list.add(solidRect({p.minX() - kFrameWidth, p.minY() - kFrameWidth,
                        p.size.width + 2 * kFrameWidth, p.size.height + 2 * kFrameWidth},
                       kFrame));
    list.add(solidRect(p, kPanel));
    const AffineTransform identity = AffineTransform::identity();
    title_->visit(list, identity, 255);
    for (auto& l : lines_) l->visit(list, identity, 255);
    const int count = static_cast<int>(buttonLabels_.size());
    for (int i = 0; i < count; ++i) {
        list.add(pill(buttonCentre(i, count), i == content_.enterButton ? kButton : kOtherButton));
        buttonLabels_[static_cast<size_t>(i)]->visit(list, identity, 255);
    }
}

bool HostDialog::touchBegan(Vec2 design) {
    if (!showing_) return false;
    const int count = static_cast<int>(content_.buttons.size());
    for (int i = 0; i < count; ++i) {
        const Vec2 c = buttonCentre(i, count);
        // The nearest point on the pill's centre line; within the radius of it is a hit. For a
        // button at 384, a touch at x 480 is clamped to 454, so it is 26 away at the button's own
        // height and hits.
        const float along = std::clamp(design.x, c.x - kButtonHalfWidth, c.x + kButtonHalfWidth);
        if (design.distance({along, c.y}) <= kButtonRadius) {
            press(i);
            // The action may have replaced content_, so i and count can be out of date.
            break;
        }
    }
    return true;
}

void HostDialog::press(int i) {
    // enterButton and escapeButton arrive unchecked; an index outside the buttons is ignored and
    // the dialog stays open.
    if (!showing_ || i < 0 || i >= static_cast<int>(content_.buttons.size())) return;
    // Cleared after the action, this would hide a dialog the action had just shown.
    showing_ = false;
    // The action may show another dialog: take it out of the content first.
    auto action = std::move(content_.buttons[static_cast<size_t>(i)].action);
    if (action) action();
}

}  // namespace qe
