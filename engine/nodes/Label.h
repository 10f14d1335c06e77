#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/LabelRaster.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace qe {

// TrueType text. Metrics and pixels come from the engine's own text layout, so every
// host sees the same sizes. Content size = the laid-out text; anchor (0.5, 0.5).
// The node's colour is the text colour; single letters can be recoloured or faded by
// character index. The image is re-rendered only when text, font, size or a colour
// changes (opacity of the whole label is applied when drawing).
class Label : public Node {
  public:
    // `fontFile` is an asset name or alias ("calibrib.ttf"); `fontSize` in design units.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, HAlign align = HAlign::Center);
    bool init(const std::string& text, const std::string& fontFile, float fontSize, HAlign align);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Characters (not bytes) of the text.
    int getStringLength() const { return static_cast<int>(layout_.characterCount); }
    void setFontSize(float size);
    float getFontSize() const { return style_.fontSize; }
    const std::string& getFontFile() const { return style_.fontFile; }
    void setAlignment(HAlign align);
    void setColor(Color3B c) override;
    void setTextColor(Color4B c);

    // Offset in design units (x right, y up).
    void enableShadow(Color4B color = {0, 0, 0, 255}, Vec2 offset = {2, -2});
    void disableShadow();
    void setStrikeThrough(bool on);
    bool isStrikeThrough() const { return paint_.strikeThrough; }

    // Per-letter look by character index; out-of-range indexes are ignored.
    void setLetterColor(int index, Color3B color);
    void setLetterOpacity(int index, uint8_t opacity);
    std::optional<Color3B> getLetterColor(int index) const;
    uint8_t getLetterOpacity(int index) const;
    void clearLetterStyles();

    const TextLayout& getLayout() const { return layout_; }
    void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

    // Times any label image was rendered since start (benchmarks check it stays flat).
    static unsigned long renderCount();

  private:
    void relayout();
    void markImageDirty() { imageDirty_ = true; }

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    LabelPaint paint_;
    TexturePtr texture_;
    Rect imageBounds_;
    bool imageDirty_ = true;
};

}  // namespace qe
