#pragma once

#include <vector>

#include "engine/nodes/Node.h"
#include "kit/LevelGridDef.h"

namespace qe {
class Sprite;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace qe

namespace qm {

// A level list's numbered tiles, row by row from the top left, each drawn by its state
// (done, current, locked) from the list's progress, optionally in a vertical scroll
// view. A tap on an open tile goes to the Def's tap rule; what the choice leads to is the
// list's own. The owner adds the grid at its origin (and at the z order it wants).
class LevelGrid : public qe::Node {
  public:
    static LevelGrid* create(LevelGridDef def) {
        return qe::createAutoreleased<LevelGrid>(std::move(def));
    }
    bool init(LevelGridDef def);

    int tileCount() const { return def_.tiles; }
    int progress() const { return progress_; }
    // Tiles 0 … openCount() - 1 are open.
    int openCount() const;
    bool isOpen(int index) const { return index < openCount(); }
    TileState state(int index) const;

    qe::Sprite* face(int index) const { return faces_[static_cast<size_t>(index)]; }
    // nullptr when the Def gives no button.
    qe::ui::Button* button(int index) const;
    // nullptr when the grid does not scroll.
    qe::ui::ScrollView* scrollView() const { return scroll_; }

    // For a grid without buttons: a touch down at `worldPoint` taps the tile under it.
    void tapAt(qe::Vec2 worldPoint);
    // Plays the Def's chosen pulse on a tile's face.
    void pulseChosen(int index);

  private:
    void buildTile(int index);
    void place(qe::Node* node);
    void tap(int index);
    void startScroll();
    const TileFace& faceFor(TileState state) const;

    LevelGridDef def_;
    int progress_ = 0;
    qe::ui::ScrollView* scroll_ = nullptr;
    std::vector<qe::Sprite*> faces_;
    std::vector<qe::ui::Button*> buttons_;
};

}  // namespace qm
