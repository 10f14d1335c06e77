#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Label.h"
#include "engine/render/DrawList.h"

namespace qe {

// A small dialog the host draws over the game in its own window (the exit question, what a
// phone would show for a review prompt or a store page): a dimmed game, a panel with a
// title, a few lines and one or two buttons. It never needs the system's message boxes.
// While it shows it takes every touch and the keys Enter and Esc.
class HostDialog {
  public:
    struct Button {
        std::string text;
        std::function<void()> action;  // after the dialog has closed; may be empty
    };
    struct Content {
        std::string title;
        std::vector<std::string> lines;  // up to two above the buttons
        std::vector<Button> buttons;     // one or two, left to right
        int enterButton = 0;             // what Enter presses
        int escapeButton = 0;            // what Esc presses
    };

    HostDialog();
    ~HostDialog();
    HostDialog(const HostDialog&) = delete;
    HostDialog& operator=(const HostDialog&) = delete;

    // Shows `content` in place of anything shown.
    void show(Content content);
    bool isShowing() const { return showing_; }
    const Content& content() const { return content_; }
    // Appends the dialog (nothing when it is not showing).
    void draw(DrawList& list);
    // A touch began at `design`: true while the dialog shows (it takes the touch); a touch
    // on a button presses it.
    bool touchBegan(Vec2 design);
    // Enter or Esc pressed: presses that button.
    void enter() { press(content_.enterButton); }
    void escape() { press(content_.escapeButton); }

    // Centre of button `i` of `count`, design units (tests click there).
    static Vec2 buttonCentre(int i, int count);
    static constexpr float kButtonHalfWidth = 70;
    static constexpr float kButtonRadius = 40;

  private:
    void press(int i);

    bool showing_ = false;
    Content content_;
    RefPtr<Label> title_;
    std::vector<RefPtr<Label>> lines_;
    std::vector<RefPtr<Label>> buttonLabels_;
};

}  // namespace qe
