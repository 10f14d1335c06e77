#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "kit/Definitions.h"

namespace qe {
class Label;
class Node;
}  // namespace qe

namespace qm {

// The bubble's look and where it goes. Design units (the bubble undoes any squeeze of the
// node holding it, so it reads the same in every game), seconds.
struct DefinitionBubbleDef {
    // The panel: a top, a middle that stretches to the text and a bottom, each `width` wide
    // and `sliceHeight` tall ("%d": 0 top, 1 middle, 2 bottom).
    const char* sliceFormat = "definition_bubble_%d.png";
    float width = 600;
    float sliceHeight = 40;
    // The word on top in capitals, the definition under it, left aligned and wrapped.
    float wordFontSize = 44;
    float textFontSize = 32;
    qe::Color3B wordColour{113, 4, 4};
    qe::Color3B textColour{35, 35, 35};
    qe::Color3B headColour{176, 96, 24};  // a sense's part of speech
    float sidePadding = 30;
    float topPadding = 20;
    float wordGap = 6;
    float bottomPadding = 26;
    int maxLines = 7;
    // Above the tapped point when it fits there, else below; never closer to the edge of
    // the 768 x 1024 design space than `edgeMargin`, nor higher than `ceiling` (world y: the
    // bottom of a top band whose buttons it would hide).
    float pointGap = 40;
    float edgeMargin = 10;
    float ceiling = 1024;
    // Closes by itself this long after it opened without a touch.
    float closeSeconds = 2;
    // The definition text of a word (lower case, as the game keeps it); the default looks
    // it up in "definitions.plist".
    std::function<std::string(const std::string& word)> describe;
};
DefinitionBubbleDef defaultDefinitionBubbleDef();

// What the bubble says of a definition, one line each before wrapping: the form first
// ("plural of child"), then each sense as "noun: gloss"; "No definition yet" without one.
std::string definitionText(const std::optional<Definition>& definition);

// The definition of a tapped word, shared by the word games: one bubble at a time, closed
// by the next touch anywhere or `closeSeconds` without one. It never takes a touch: the
// touch that closes it goes on to the game (a drag that starts on the wheel traces, a
// button under it presses). The game holds it at a z above its board and under its popups.
// Nodes: "definitionBubble" holding the "definitionWord" and "definitionText" labels.
class DefinitionBubble {
  public:
    static constexpr const char* kNoDefinition = "No definition yet";

    void attach(qe::Node* parent, int z, DefinitionBubbleDef def = defaultDefinitionBubbleDef());
    // Shows `word` near `point` (world, design units), replacing the bubble up now.
    void show(const std::string& word, qe::Vec2 point);
    void close();

    bool isOpen() const { return root_ != nullptr; }
    // Null while closed.
    qe::Node* node() const { return root_; }
    qe::Label* wordLabel() const { return word_; }
    qe::Label* textLabel() const { return text_; }

  private:
    void place(qe::Vec2 point, float height);

    qe::Node* parent_ = nullptr;
    int z_ = 0;
    DefinitionBubbleDef def_;
    qe::Node* root_ = nullptr;
    qe::Label* word_ = nullptr;
    qe::Label* text_ = nullptr;
};

}  // namespace qm
