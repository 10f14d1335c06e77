/*
 * Builds a level list's tiles from its Def and routes taps on them to the Def's callbacks.
 * Progress is read once in init, and each tile's state follows from it. The scroll view is made
 * before the tiles, because they are placed in it when it exists, and its inner height is set
 * after them, because it may be measured from a button. Faces and buttons are stored in tile
 * order, so one index serves both. Button releases and tapAt meet in tap, which decides between
 * open and locked.
 */
#include "kit/LevelGrid.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/ui/Button.h"
#include "engine/nodes/ui/ScrollView.h"

namespace qm {

namespace {

constexpr qe::Color3B kOpenNumber{255, 255, 0};
constexpr qe::Color3B kLockedNumber{128, 128, 128};
// Level 100, the first with three digits.
constexpr int kFirstThreeDigitIndex = 99;

// The format must take exactly one int: "%d" with 7 gives "7". Text beyond 63 characters is cut
// off.
std::string numberText(const std::string& format, int number) {
    char text[64];
    std::snprintf(text, sizeof text, format.c_str(), number);
    return text;
}

}  // namespace

LevelGridDef defaultLevelGridDef() {
    LevelGridDef def;
    // Done and current tiles look alike by default; a list that wants to tell them apart sets its
    // own face.
    def.done = def.current = {"level_btn.png", kOpenNumber};
    def.locked = {"level_lock_btn.png", kLockedNumber};
    def.chosenPulse = plainPulseDef();
    def.chosenPulse.holdSeconds = 1.0f;
    return def;
}

std::function<int()> progressFromStore(std::string key) {
    // The key is held by value and the store is read at each call, so a grid built later picks up
    // newer progress.
    return [key = std::move(key)] { return qe::UserDefault::getInstance().getIntegerForKey(key); };
}

bool LevelGrid::init(LevelGridDef def) {
    if (!qe::Node::init()) return false;
    assert(def.progress && "LevelGridDef::progress is unset (progressFromStore reads a key)");
    // The column count divides the index in buildTile, so zero would be a division by zero.
    assert(def.columns > 0 && "LevelGridDef::columns must be at least 1");
    // NOTE: a tap on touch down cannot tell a tap from the start of a scroll.
    assert((!def.scroll || def.button) && "a scrolling LevelGrid needs a TileButton");
    def_ = std::move(def);
    // Kept for the life of the grid: progress made later shows only in a newly built grid.
    progress_ = def_.progress();
    if (def_.scroll) {
        const LevelGridScroll& s = *def_.scroll;
        scroll_ = qe::ui::ScrollView::create();
        scroll_->setViewSize(s.viewSize);
        // With the anchor in the middle, the position set next is the view's centre.
        scroll_->setAnchorPoint({0.5f, 0.5f});
        scroll_->setPosition(s.centre);
        scroll_->setBounceEnabled(s.bounce);
        scroll_->setScrollBarOpacity(s.barOpacity);
        addChild(scroll_);
    }
    for (int i = 0; i < def_.tiles; ++i) buildTile(i);
    // Comes after the tiles because the inner height may be taken from the first button.
    if (scroll_) startScroll();
    return true;
}

int LevelGrid::openCount() const {
    // Progress p opens tiles 0 to p, hence the + 1. With 20 tiles, progress 4 opens 5, -1 opens
    // none and 25 opens 20.
    return std::clamp(progress_ + 1, 0, def_.tiles);
}

TileState LevelGrid::state(int index) const {
    // With progress -1 no index matches either test, so all tiles are locked; with progress at or
    // past the tile count they are all done.
    if (index < progress_) return TileState::Done;
    return index == progress_ ? TileState::Current : TileState::Locked;
}

qe::ui::Button* LevelGrid::button(int index) const {
    // There is either a button for each tile or none at all, so testing for empty is enough. The
    // index itself is not checked.
    return buttons_.empty() ? nullptr : buttons_[static_cast<size_t>(index)];
}

const TileFace& LevelGrid::faceFor(TileState state) const {
    switch (state) {
        case TileState::Done:
            return def_.done;
        case TileState::Current:
            return def_.current;
        case TileState::Locked:
            break;
    }
    return def_.locked;
}

void LevelGrid::place(qe::Node* node) {
    // Tiles must go into the inner container to move with the scroll; added to the grid itself
    // they would stay put.
    if (scroll_) {
        scroll_->addToContainer(node);
    } else {
        addChild(node);
    }
}

void LevelGrid::buildTile(int index) {
    // The remainder gives the column and the quotient the row: with 5 columns, tile 7 sits in
    // column 2 of row 1, both counted from 0.
    const qe::Vec2 at{def_.firstTile.x + def_.spacing.x * static_cast<float>(index % def_.columns),
                      def_.firstTile.y + def_.spacing.y * static_cast<float>(index / def_.columns)};
    if (def_.button) {
        qe::ui::Button* button = qe::ui::Button::create(def_.button->image);
        button->setPosition(at);
        button->setScale(def_.button->scale.x, def_.button->scale.y);
        button->setOpacity(def_.button->opacity);
        button->setTag(index);
        button->addTouchEventListener([this, index](qe::Ref*, qe::ui::TouchEventType type) {
            // Acting on ENDED alone lets a touch that becomes a scroll pass without choosing a
            // level.
            if (type == qe::ui::TouchEventType::ENDED) tap(index);
        });
        place(button);
        buttons_.push_back(button);
    }
    const TileFace& look = faceFor(state(index));
    qe::Sprite* face = qe::Sprite::create(look.image);
    face->setPosition(at);
    face->setScale(def_.faceScale.x, def_.faceScale.y);
    place(face);
    faces_.push_back(face);

    // Runs before the return for an empty format, so a list that writes its own texts still gets
    // its faces dressed.
    if (def_.decorate) def_.decorate(face, index, state(index));
    if (def_.numberFormat.empty()) return;
    const float size = index >= kFirstThreeDigitIndex
                           ? def_.threeDigitNumberSize.value_or(def_.numberSize)
                           : def_.numberSize;
    qe::Label* number =
        qe::Label::createWithTTF(numberText(def_.numberFormat, index + 1), def_.font, size);
    number->setColor(look.numberColour);
    // The number is a child of the face, so half the face's size is its centre. A 100 by 100 face
    // with offset (-3, -2) puts it at (47, 48).
    const qe::Size faceSize = face->getContentSize();
    number->setPosition(faceSize.width / 2 + def_.numberOffset.x,
                        faceSize.height / 2 + def_.numberOffset.y);
    if (!look.numberShown) number->setScale(0);
    face->addChild(number);
}

void LevelGrid::startScroll() {
    const LevelGridScroll& s = *def_.scroll;
    const float tileHeight = buttons_.empty() ? 0 : buttons_.front()->getContentSize().height;
    // A fixed innerHeight wins; otherwise a button 120 high and 6.5 tiles give 780.
    scroll_->setInnerContainerSize(
        {s.viewSize.width, s.innerHeight.value_or(tileHeight * s.innerHeightInTiles)});
    if (!s.start) return;
    const ScrollStart start = s.start(progress_);
    scroll_->jumpToPercentVertical(start.jumpPercent);
    // The callback runs after this function has returned, so it holds its own copy of `start` and
    // reads the duration from def_ instead of through the local reference.
    scheduleOnce(
        [this, start](float) {
            scroll_->scrollToPercentVertical(start.settlePercent, def_.scroll->settleSeconds);
        },
        s.settleDelay, "settleScroll");
}

void LevelGrid::tapAt(qe::Vec2 worldPoint) {
    for (int i = 0; i < def_.tiles; ++i) {
        qe::Sprite* tile = face(i);
        // A bounding box is in the space of the tile's parent, so the point is converted there
        // first. The lowest index that contains it takes the tap, and a miss does nothing.
        if (tile->getBoundingBox().containsPoint(
                tile->getParent()->convertToNodeSpace(worldPoint))) {
            tap(i);
            return;
        }
    }
}

void LevelGrid::tap(int index) {
    if (!isOpen(index)) {
        if (def_.onLockedTap) def_.onLockedTap(index);
        return;
    }
    // A face still running an action, such as its chosen pulse, ignores the tap, so a quick second
    // tap does not choose again.
    if (face(index)->getNumberOfRunningActions() == 0 && def_.onTap) def_.onTap(index);
}

void LevelGrid::pulseChosen(int index) {
    qe::Sprite* tile = face(index);
    PressDef press = def_.chosenPulse;
    // Set on a copy, so the Def is unchanged; the pulse must come back to the size buildTile gave
    // the face.
    press.restScale = def_.faceScale;
    pulse(tile, std::move(press));
}

}  // namespace qm
