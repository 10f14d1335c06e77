/*
 * Lays out text at once but rasterizes it lazily. Changes to the text or style go through
 * relayout(), which updates the content size; changes to the paint only mark the image as
 * outdated. draw() then renders at most once for all changes since the last frame and reuses the
 * texture until the next one.
 */
#include "engine/nodes/Label.h"

#include <atomic>

#include "engine/render/DrawList.h"

namespace qe {
namespace {
// Counts rasterizations across all labels; draw() is the only place that raises it.
std::atomic<unsigned long> renders{0};
}

unsigned long Label::renderCount() {
    return renders.load();
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            HAlign align) {
    return createAutoreleased<Label>(text, fontFile, fontSize, align);
}

bool Label::init(const std::string& text, const std::string& fontFile, float fontSize,
                 HAlign align) {
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    style_.fontFile = fontFile;
    style_.fontSize = fontSize;
    style_.align = align;
    // Starts the paint from the node's colour, so that setColor() compares against what the image
    // will show.
    paint_.color = getColor();
    relayout();
    return true;
}

void Label::relayout() {
    layout_ = layoutText(text_, style_);
    // Set here and not in draw(), so callers can position by the new size immediately.
    setContentSize(layout_.size);
    markImageDirty();
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontSize(float size) {
    if (size == style_.fontSize) return;
    style_.fontSize = size;
    relayout();
}

void Label::setAlignment(HAlign align) {
    if (align == style_.align) return;
    style_.align = align;
    relayout();
}

void Label::setColor(Color3B c) {
    // Comes before the early return so the node's colour is updated even when the paint already
    // matches.
    Node::setColor(c);
    if (paint_.color == c) return;
    paint_.color = c;
    markImageDirty();
}

void Label::setTextColor(Color4B c) {
    setColor({c.r, c.g, c.b});
    // Alpha becomes node opacity and stays out of the rasterized paint.
    setOpacity(c.a);
}

void Label::enableShadow(Color4B color, Vec2 offset) {
    // Unlike the other setters this one does not compare, so repeated calls each cause a new
    // render.
    paint_.shadow = {true, offset, {color.r, color.g, color.b}, color.a};
    markImageDirty();
}

void Label::disableShadow() {
    if (!paint_.shadow.enabled) return;
    paint_.shadow.enabled = false;
    markImageDirty();
}

void Label::setStrikeThrough(bool on) {
    if (paint_.strikeThrough == on) return;
    paint_.strikeThrough = on;
    markImageDirty();
}

void Label::setLetterColor(int index, Color3B color) {
    // Styles belong to positions, not characters: setString() keeps them, and they apply to
    // whatever letter then stands at that index.
    if (index < 0 || index >= getStringLength()) return;
    auto& colors = paint_.letterColors;
    if (colors.size() <= static_cast<size_t>(index)) colors.resize(static_cast<size_t>(index) + 1);
    if (colors[static_cast<size_t>(index)] == color) return;
    colors[static_cast<size_t>(index)] = color;
    markImageDirty();
}

void Label::setLetterOpacity(int index, uint8_t opacity) {
    if (index < 0 || index >= getStringLength()) return;
    auto& ops = paint_.letterOpacities;
    // Skipped letters are filled in as opaque: index 2 on an empty list gives 255, 255 and then
    // the new value.
    if (ops.size() <= static_cast<size_t>(index)) ops.resize(static_cast<size_t>(index) + 1, 255);
    if (ops[static_cast<size_t>(index)] == opacity) return;
    ops[static_cast<size_t>(index)] = opacity;
    markImageDirty();
}

std::optional<Color3B> Label::getLetterColor(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= paint_.letterColors.size()) return std::nullopt;
    return paint_.letterColors[static_cast<size_t>(index)];
}

uint8_t Label::getLetterOpacity(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= paint_.letterOpacities.size()) return 255;
    return paint_.letterOpacities[static_cast<size_t>(index)];
}

void Label::clearLetterStyles() {
    if (paint_.letterColors.empty() && paint_.letterOpacities.empty()) return;
    paint_.letterColors.clear();
    paint_.letterOpacities.clear();
    markImageDirty();
}

void Label::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
    // Returns before the dirty check, so an invisible or empty label costs no render and stays
    // outdated until it can be seen.
    if (opacity == 0 || text_.empty()) return;
    if (imageDirty_) {
        imageDirty_ = false;
        LabelImage image = rasterizeLabel(layout_, paint_);
        ++renders;
        imageBounds_ = image.bounds();
        auto pixels = std::make_shared<const RgbaImage>(std::move(image.image));
        if (texture_)
            texture_->setImage(pixels);
        else
            texture_ = Texture::fromImage(pixels);
    }
    if (!texture_ || texture_->width() == 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Quad;
    AffineTransform offset;
    // The image need not start at the layout's origin: bounds starting at x = -3 shift the quad by
    // -3.
    offset.tx = imageBounds_.minX();
    offset.ty = imageBounds_.minY();
    c.transform = world * offset;
    c.size = imageBounds_.size;
    c.texture = texture_;
    // The colours are already in the pixels, so the tint is white and a fade changes only this
    // alpha, without a new render.
    c.color = {255, 255, 255, opacity};
    list.add(std::move(c));
}

}  // namespace qe
