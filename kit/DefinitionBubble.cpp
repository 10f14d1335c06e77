/*
 * Builds a panel with a word and its definition near a tapped point and takes it down on the next
 * touch or after a delay. attach() must come before show(), which needs the parent it stores.
 * show() makes a fresh node tree each time: it wraps and colours the text, derives the panel
 * height from the labels, then lets place() fit the result on the screen. The touch listener, the
 * timer and show() itself all end a bubble through close().
 */
#include "kit/DefinitionBubble.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "kit/TextWrap.h"

namespace qm {

namespace {

constexpr const char* kFont = "calibrib.ttf";

// Each value is both the number put into the image name and the index into the slices array in
// show(), so the three orders must agree.
enum Slice { kTop, kMiddle, kBottom };

std::string sliceImage(const char* format, Slice slice) {
    char name[64];
    std::snprintf(name, sizeof name, format, static_cast<int>(slice));
    return name;
}

std::string capitals(std::string word) {
    // toupper() is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the cast to unsigned char.
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

qe::Label* addLabel(qe::Node* parent, const std::string& text, float size, qe::Color3B colour,
                    qe::HAlign align, qe::Vec2 anchor, const char* name) {
    qe::Label* label = qe::Label::createWithTTF(text, kFont, size, align);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setName(name);
    parent->addChild(label, 1);
    return label;
}

// The "noun:" that opens a sense, or nothing for any other line.
std::string_view senseHead(std::string_view paragraph) {
    // A space before the colon marks ordinary prose. "noun: a young person" gives "noun:", while
    // "plural of child" has no colon and gives an empty view.
    const size_t colon = paragraph.find(':');
    if (colon == std::string_view::npos ||
        paragraph.substr(0, colon).find(' ') != std::string_view::npos)
        return {};
    return paragraph.substr(0, colon + 1);
}

// Each sense's part of speech in `colour`, where its paragraph begins a line of `label`.
void colourSenseHeads(qe::Label* label, std::string_view source, qe::Color3B colour) {
    // The heads are collected from the unwrapped source, because in the wrapped label a line start
    // no longer tells a new paragraph from a continued one. They are then matched in order against
    // the label's lines.
    std::vector<std::string_view> heads;
    for (size_t start = 0; start <= source.size();) {
        // On the last paragraph find() returns npos, which min() turns into the text's size; start
        // then passes the size and ends the loop.
        const size_t end = std::min(source.find('\n', start), source.size());
        if (std::string_view head = senseHead(source.substr(start, end - start)); !head.empty())
            heads.push_back(head);
        start = end + 1;
    }
    const std::string& shown = label->getString();
    size_t next = 0;
    int firstChar = 0;
    for (size_t start = 0; start <= shown.size() && next < heads.size();) {
        const size_t end = std::min(shown.find('\n', start), shown.size());
        const std::string_view line(shown.data() + start, end - start);
        if (line.starts_with(heads[next])) {
            // Letters are counted in characters, not bytes, so a multi-byte character in an
            // earlier line does not shift the colour.
            const int length = static_cast<int>(qe::decodeUtf8(heads[next++]).size());
            for (int i = 0; i < length; ++i) label->setLetterColor(firstChar + i, colour);
        }
        // The extra one is the newline. After "plural of child", 15 characters, the next line
        // starts at 16, and its "noun:" colours letters 16 to 20.
        firstChar += static_cast<int>(qe::decodeUtf8(line).size()) + 1;
        start = end + 1;
    }
}

}  // namespace

DefinitionBubbleDef defaultDefinitionBubbleDef() {
    DefinitionBubbleDef def;
    def.describe = [](const std::string& word) { return definitionText(lookupDefinition(word)); };
    return def;
}

std::string definitionText(const std::optional<Definition>& definition) {
    if (!definition || definition->senses.empty()) return DefinitionBubble::kNoDefinition;
    std::string text;
    auto line = [&text](const std::string& s) { text += (text.empty() ? "" : "\n") + s; };
    if (!definition->form.empty()) line(definition->form + " " + definition->base);
    for (const DefinitionSense& sense : definition->senses)
        line(sense.partOfSpeech + ": " + sense.gloss);
    return text;
}

void DefinitionBubble::attach(qe::Node* parent, int z, DefinitionBubbleDef def) {
    parent_ = parent;
    z_ = z;
    def_ = std::move(def);
}

void DefinitionBubble::show(const std::string& word, qe::Vec2 point) {
    // Without this the old node would stay on the parent when root_ is overwritten, and its timer
    // would later close the new bubble.
    close();
    std::string text = def_.describe ? def_.describe(word) : std::string();
    if (text.empty()) text = kNoDefinition;
    // Wrapping uses the same font and size as the label, so the measured lines match the drawn
    // ones.
    qe::TextStyle style;
    style.fontFile = kFont;
    style.fontSize = def_.textFontSize;
    const float textWidth = def_.width - 2 * def_.sidePadding;

    root_ = qe::Node::create();
    root_->setName("definitionBubble");
    root_->setAnchorPoint({0, 0});
    word_ = addLabel(root_, capitals(word), def_.wordFontSize, def_.wordColour, qe::HAlign::Center,
                     {0.5f, 1}, "definitionWord");
    text_ = addLabel(root_, wrapText(text, style, textWidth, def_.maxLines), def_.textFontSize,
                     def_.textColour, qe::HAlign::Left, {0, 1}, "definitionText");
    colourSenseHeads(text_, text, def_.headColour);
    // At least the top and bottom slices must fit, or the middle's scale would turn negative. With
    // the defaults, a word 50 high and a text 104 high give 20 + 50 + 6 + 104 + 26 = 206, and the
    // middle is stretched by (206 - 80) / 40 = 3.15.
    const float height = std::max(2 * def_.sliceHeight,
                                  def_.topPadding + word_->getContentSize().height + def_.wordGap +
                                      text_->getContentSize().height + def_.bottomPadding);
    root_->setContentSize({def_.width, height});
    // Both labels are anchored at their top edge and y grows upwards, so the offsets are taken off
    // the height.
    word_->setPosition(def_.width / 2, height - def_.topPadding);
    text_->setPosition(def_.sidePadding,
                       height - def_.topPadding - word_->getContentSize().height - def_.wordGap);

    const qe::Vec2 slices[] = {{0, height - def_.sliceHeight}, {0, def_.sliceHeight}, {0, 0}};
    for (Slice slice : {kTop, kMiddle, kBottom}) {
        qe::Sprite* part = qe::Sprite::create(sliceImage(def_.sliceFormat, slice));
        part->setName("definitionPanel");
        part->setAnchorPoint({0, 0});
        part->setPosition(slices[slice]);
        if (slice == kMiddle) part->setScaleY((height - 2 * def_.sliceHeight) / def_.sliceHeight);
        root_->addChild(part, 0);
    }
    parent_->addChild(root_, z_);
    place(point, height);

    // The touch that closes the bubble is not claimed: it goes on to the game.
    qe::EventListenerTouchOneByOne touch;
    // This callback and the timer's hold a plain pointer to this object, so it must neither be
    // moved nor destroyed while its bubble is open.
    touch.onTouchBegan = [this](qe::Touch*) {
        close();
        return false;
    };
    root_->addTouchListener(std::move(touch));
    root_->runAction(qe::Sequence::create(qe::DelayTime::create(def_.closeSeconds),
                                          qe::CallFunc::create([this] { close(); })));
}

void DefinitionBubble::place(qe::Vec2 point, float height) {
    const qe::Size design = qe::Director::getInstance().getWinSize();
    const float m = def_.edgeMargin;
    // The inner max() keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow; a bubble too wide for the screen then sits at the left margin. At a design
    // width of 768, a tap at x = 100 asks for -200 and gets 10.
    const float left =
        std::clamp(point.x - def_.width / 2, m, std::max(m, design.width - m - def_.width));
    const float top = std::min(def_.ceiling, design.height) - m;
    float bottom = point.y + def_.pointGap;
    // With the default ceiling, a design height of 1024 and a bubble 200 high, a tap at y = 800
    // would put the top at 1040, over the limit of 1014, so the bottom goes to 560 instead.
    if (bottom + height > top) bottom = point.y - def_.pointGap - height;
    bottom = std::clamp(bottom, m, std::max(m, top - height));
    // Laid out in design units whatever the holder's scale: one design unit is one unit here.
    const qe::Vec2 origin = parent_->convertToNodeSpace({left, bottom});
    // Two points one design unit apart, converted and subtracted, give the parent's inverse scale
    // per axis: a parent squeezed to half height yields unit.y = 2, which cancels it. This holds
    // for a parent that is moved and scaled but not rotated.
    const qe::Vec2 unit = parent_->convertToNodeSpace({left + 1, bottom + 1}) - origin;
    root_->setPosition(origin);
    root_->setScale(unit.x, unit.y);
}

void DefinitionBubble::close() {
    if (!root_) return;
    // The members are cleared before the node is removed, so a close() reached during the removal
    // returns at once and no member is left pointing at a released node.
    qe::Node* root = root_;
    root_ = nullptr;
    word_ = text_ = nullptr;
    root->removeFromParent();
}

}  // namespace qm
