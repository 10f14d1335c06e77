#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "kit/ButtonPress.h"

namespace qe {
class Sprite;
}

namespace qm {

// What a level list tells its LevelGrid: everything in which one list differs from the
// next. Positions and sizes are design units, y up; tiles are placed in the grid's own
// space, or in the scroll view's inner container when the grid scrolls.

// A tile's state, from the list's progress p: levels before p are done, p is the one to
// play next, the rest are locked. Done and current tiles are open.
enum class TileState { Done, Current, Locked };

// How a tile looks in one state: its image and the colour of its number.
struct TileFace {
    std::string image;
    qe::Color3B numberColour;
    // False: the number is there at scale 0.
    bool numberShown = true;
};

// A touch button under each face: the tile answers its release, which a scroll view
// withholds once the touch has become a scroll.
struct TileButton {
    std::string image;
    qe::Vec2 scale{1, 1};
    // 0: an invisible hit area.
    uint8_t opacity = 255;
};

// Where a scrolling grid starts, in percent of the vertical range (0 % the top, 100 %
// the bottom; outside 0..100 pulls past the ends).
struct ScrollStart {
    float jumpPercent = 0;    // at once
    float settlePercent = 0;  // then, after the settle delay
};

struct LevelGridScroll {
    // The view's centre (in the grid's space) and its visible size.
    qe::Vec2 centre;
    qe::Size viewSize;
    // The inner container is as wide as the view and this many tiles high (the unscaled
    // height of a tile's button image).
    float innerHeightInTiles = 1;
    // The inner container's height in design units instead, where the list fixes it.
    std::optional<float> innerHeight;
    bool bounce = true;
    uint8_t barOpacity = 255;
    // From the progress; unset: the view stays at the top.
    std::function<ScrollStart(int progress)> start;
    float settleDelay = 0.5f;    // seconds
    float settleSeconds = 0.5f;  // seconds
};

struct LevelGridDef {
    int tiles = 0;
    int columns = 1;
    // Centre of tile 0 (top left), and the step to the next column (x) and row (y,
    // negative: rows go down).
    qe::Vec2 firstTile;
    qe::Vec2 spacing;
    qe::Vec2 faceScale{1, 1};
    TileFace done, current, locked;

    // The number on each face: `numberFormat` with the level's number (index + 1), its
    // centre `numberOffset` from the face's centre (in the face's own units). Empty: no
    // number (a list that writes its own texts with `decorate`).
    std::string numberFormat = "%d";
    std::string font = "calibrib.ttf";
    float numberSize = 70;
    // For the three-digit numbers (level 100 on); unset: `numberSize`.
    std::optional<float> threeDigitNumberSize;
    qe::Vec2 numberOffset{-3, -2};

    // Unset: the faces themselves are the hit areas, and the grid's owner passes its touch
    // downs to LevelGrid::tapAt (a grid that does not scroll).
    std::optional<TileButton> button;
    // Unset: the grid does not scroll. A grid that scrolls needs a button.
    std::optional<LevelGridScroll> scroll;

    // The list's progress: the index of the level to play next (read once, as the grid
    // is built). A value below 0 locks every tile, one past the last opens them all.
    std::function<int()> progress;
    // A tap on an open tile whose face runs no action, with the tile's index.
    std::function<void(int index)> onTap;
    // A tap on a locked tile; unset: nothing.
    std::function<void(int index)> onLockedTap;
    // Dresses each face once it is built (texts, a stamp: children of the face, in its own
    // units), with the tile's index and state; unset: nothing.
    std::function<void(qe::Sprite* face, int index, TileState state)> decorate;
    // The pulse LevelGrid::pulseChosen plays on a chosen face (which rests at
    // `faceScale`: `restScale` is not read).
    PressDef chosenPulse;
};

// The level_btn / level_lock_btn faces with yellow and grey numbers, "calibrib.ttf" 70,
// no button, no scroll; the chosen face pulses to 0.9 and back (0.2 s each), then holds
// for 1 s. Layout, progress and tap rule are the list's own.
LevelGridDef defaultLevelGridDef();

// A progress that reads the store's integer `key` (an unwritten key reads 0).
std::function<int()> progressFromStore(std::string key);

}  // namespace qm
