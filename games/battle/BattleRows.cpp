/*
 * Lays out the battle's word rows, a mirrored pair of boxes per row, each with a word and a points
 * label inside. Rows are built hidden at scale 0 and made on demand; fill() sets the contents at
 * once and reveals the box after a delay. All boxes hang from one container, so scrolling moves
 * that node alone and row positions within it never change.
 */
#include "games/battle/BattleRows.h"

#include <cassert>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/device/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace qm {

namespace {

constexpr const char* kFont = "calibrib.ttf";
constexpr float kFontSize = 32;
constexpr qe::Color3B kInk{35, 35, 35};
constexpr qe::Color3B kRed{255, 0, 0};
constexpr float kTextY = 40;
constexpr float kScaleIn = 0.1f;
constexpr float kScrollSeconds = 0.5f;

// The two sides mirror each other: the box's anchor corner, where the word sits, and how
// the points label follows the word's length.
struct SideLook {
    const char* boxFormat;
    float x;
    qe::Vec2 anchor;
    float wordX;
    qe::Vec2 textAnchor;
    qe::HAlign align;
    qe::Color3B pointsColour;
    // The label shifts with the word's length, rightwards on the left side and leftwards on the
    // right: five letters put it at 120 + 14 * 5 = 190 or at 100 - 12 * 5 = 40.
    float pointsX, pointsPerLetter;
};
constexpr SideLook kSides[] = {
    {"l_type_box_%d.png", 10, {0, 0}, 25, {0, 0.5f}, qe::HAlign::Left, {255, 234, 0}, 120, 14},
    {"r_type_box_%d.png",
     758,
     {1, 0},
     205,
     {1, 0.5f},
     qe::HAlign::Right,
     {255, 255, 255},
     100,
     -12},
};

std::string boxImage(const SideLook& look, int letters) {
    char name[32];
    // The letter count picks the picture: 5 on the left side gives "l_type_box_5.png".
    std::snprintf(name, sizeof name, look.boxFormat, letters);
    return name;
}

}  // namespace

void BattleRows::build(qe::Node* parent, int count, int z) {
    // The container has to exist before ensure(), as buildRow() adds the boxes to it.
    container_ = qe::Node::create();
    parent->addChild(container_, z);
    ensure(count - 1);
}

// Builds the rows in between as well, so indices stay without gaps; a row that exists already, or
// a negative one, builds nothing.
void BattleRows::ensure(int row) {
    while (count() <= row) buildRow(count());
}

void BattleRows::buildRow(int index) {
    Row row;
    const float y = kFirstRowY - kRowPitch * static_cast<float>(index);
    for (int s = 0; s < 2; ++s) {
        const SideLook& look = kSides[s];
        Box& b = row.sides[s];
        b.box = qe::Sprite::create(boxImage(look, 9));
        b.box->setAnchorPoint(look.anchor);
        b.box->setPosition(look.x, y);
        // Hides the box with its labels until fill() scales it up, and keeps wordAt() from
        // returning the placeholder word.
        b.box->setScale(0);
        container_->addChild(b.box);
        b.word = qe::Label::createWithTTF("123456789", kFont, kFontSize, look.align);
        b.word->setColor(kInk);
        b.word->setAnchorPoint(look.textAnchor);
        b.word->setPosition(look.wordX, kTextY);
        b.box->addChild(b.word);
        b.points = qe::Label::createWithTTF("", kFont, kFontSize, look.align);
        b.points->setColor(look.pointsColour);
        b.points->setAnchorPoint(look.textAnchor);
        b.points->setPosition(look.pointsX, kTextY);
        b.box->addChild(b.points);
    }
    rows_.push_back(row);
}

// at() throws for a row not built yet, and for a negative one, which turns into a huge index in
// the cast.
qe::Sprite* BattleRows::box(Side side, int row) const {
    return rows_.at(static_cast<size_t>(row)).sides[side].box;
}
qe::Label* BattleRows::word(Side side, int row) const {
    return rows_.at(static_cast<size_t>(row)).sides[side].word;
}
qe::Label* BattleRows::points(Side side, int row) const {
    return rows_.at(static_cast<size_t>(row)).sides[side].points;
}

std::optional<std::string> BattleRows::wordAt(qe::Vec2 point) const {
    for (const Row& row : rows_) {
        for (const Box& b : row.sides) {
            if (b.box->getScaleX() <= 0 || b.word->getString().empty()) continue;
            // The world box includes the container's scrolling, so `point` must be in world
            // coordinates too.
            if (b.box->getWorldBoundingBox().containsPoint(point)) return b.word->getString();
        }
    }
    return std::nullopt;
}

// `sound` is kept as a bare pointer until the delay is over, so the text it points to must live
// that long; a string literal does.
void BattleRows::fill(Side side, int row, const std::string& text, float delay, const char* sound,
                      bool scores) {
    ensure(row);
    const SideLook& look = kSides[side];
    const Box& b = rows_[static_cast<size_t>(row)].sides[side];
    const int letters = static_cast<int>(text.size());
    b.box->setTexture(boxImage(look, letters));
    b.word->setString(text);
    // Colours from the box's previous word would otherwise stay on its letters.
    b.word->clearLetterStyles();
    if (letters > 0) b.word->setLetterColor(letters - 1, kRed);
    b.points->setPositionX(look.pointsX + look.pointsPerLetter * static_cast<float>(letters));
    b.points->setString(scores ? "+" + std::to_string(letters) : "");
    b.box->runAction(
        qe::Sequence::create(qe::DelayTime::create(delay),
                             qe::CallFunc::create([sound] { qe::AudioEngine::playEffect(sound); }),
                             qe::ScaleTo::create(kScaleIn, 1)));
}

void BattleRows::darkenLast(Side side, int row, float delay) {
    // Rows out of range are ignored, so a caller may ask for the row before the first.
    if (row < 0 || row >= count()) return;
    qe::Label* label = word(side, row);
    auto darken = [label] {
        // The length is read when the delay ends, so if the word was changed meanwhile, the new
        // word's last letter is darkened.
        const int n = static_cast<int>(label->getString().size());
        if (n > 0) label->setLetterColor(n - 1, kInk);
    };
    if (delay <= 0) {
        darken();
        return;
    }
    label->runAction(
        qe::Sequence::create(qe::DelayTime::create(delay), qe::CallFunc::create(darken)));
}

// Moves by exactly one row pitch from wherever the container is, so after one scroll row 1 stands
// where row 0 was.
void BattleRows::scrollUp(float delay) {
    container_->runAction(qe::Sequence::create(qe::DelayTime::create(delay),
                                               qe::MoveBy::create(kScrollSeconds, {0, kRowPitch})));
}

}  // namespace qm
