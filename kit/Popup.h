#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"
#include "kit/PopIn.h"

namespace qe {
class Menu;
class MenuItem;
class Node;
class Sprite;
}  // namespace qe

namespace qm {

// A text of a popup in "calibrib.ttf": a label of its own, or the caption of a picture or a
// button (then placed in that element's own space and left unscaled).
struct PopupText {
    std::string text;
    qe::Vec2 position;  // design units
    float fontSize = 40;
    qe::Color3B colour = qe::Color3B::kWhite;
    qe::Vec2 anchor{0.5f, 0.5f};
};

// When a `popDelay` is set, the element pops in (PopupDef::pop) that many seconds after the
// popup opens; without one it shows at once.
struct PopupPicture {
    const char* image = nullptr;
    qe::Vec2 position;
    std::optional<float> popDelay = {};
    std::optional<PopupText> caption = {};
};
struct PopupLabel {
    PopupText text;
    std::optional<float> popDelay = {};
};
// A node the popup's owner builds itself (a progress bar): placed as it is, in table order.
using PopupNode = qe::Node*;
// The popup's body, drawn in table order at PopupDef::z.
using PopupPart = std::variant<PopupPicture, PopupLabel, PopupNode>;

// A button of the popup's menu: `onPress` runs each time the finger lifts on it.
struct PopupButton {
    const char* image = nullptr;
    qe::Vec2 position;
    std::function<void()> onPress;
    std::optional<float> popDelay = {};
    std::optional<PopupText> caption = {};
};

// What lies under the popup: a full-window picture, dimming the screen.
struct PopupBlocker {
    const char* image = "bg_blank.png";
    qe::Vec2 position{384, 512};
    // Times the scale that fits the image to the window (a squeezed layer needs more height).
    qe::Vec2 stretch{1, 1};
    int z = 0;
    // A menu item that takes every tap reaching it, so nothing below answers. Without it
    // the picture only dims, and the popup's own listener takes the taps.
    bool swallows = true;
};

// How dismiss() takes the popup away.
enum class PopupDismiss {
    // What the popup put into its host goes at once; the host (a screen) stays.
    RemoveParts,
    // The host is the popup's own layer: it goes at once.
    RemoveHost,
    // The host is the popup's own node: hidden at once (taps pass), removed in the next frame.
    HideThenRemoveHost,
};

struct PopupDef {
    std::optional<PopupBlocker> blocker = PopupBlocker{};
    std::optional<PopupPicture> panel;
    std::vector<PopupPart> parts;
    std::vector<PopupButton> buttons;
    // Resting scale of the panel, the parts and the buttons: the standard scale, or (1, 1)
    // inside a layer that carries the phone squeeze itself.
    qe::Vec2 scale;
    int z = 0;         // panel and parts
    int buttonsZ = 0;  // the buttons' menu
    // The pop of every element with a popDelay; its own delay comes on top of pop.delay.
    PopInDef pop;
    // The buttons' pop where it differs from the panel's (a slower grow, say).
    std::optional<PopInDef> buttonsPop;
    PopupDismiss dismiss = PopupDismiss::RemoveParts;
};
// A swallowing blocker, the standard scale, the usual pop, parts removed on dismiss.
PopupDef defaultPopupDef();

// The popup with its blocker: builds the blocker, the panel, the parts and the buttons'
// menu into a host node (each at its own z, so they can sit between the host's own
// children), pops in what has a delay, and takes it all away again on dismiss. Every popup
// of the game is built here; a popup adds only what is its own (a bar, an animated banner).
// A Popup is a handle: it does not own the nodes, its host does.
class Popup {
  public:
    Popup() = default;
    static Popup open(qe::Node* host, PopupDef def);

    bool isOpen() const { return host_ != nullptr; }
    // The blocker's picture (a menu item when it swallows), null without one.
    qe::Node* blocker() const { return blocker_; }
    qe::Sprite* panel() const { return panel_; }
    // The body's nodes and the buttons, in table order.
    qe::Node* part(size_t i) const { return parts_.at(i); }
    qe::MenuItem* button(size_t i) const { return buttons_.at(i); }
    qe::Menu* menu() const { return menu_; }

    // Puts a node of the popup's own into the host at `z`; it goes with the popup.
    void add(qe::Node* node, int z);
    // As PopupDef::dismiss says; the handle is closed afterwards. Nothing of the host is
    // touched once it has been removed (removing it may free the caller).
    void dismiss();

  private:
    qe::Node* host_ = nullptr;
    PopupDismiss dismissal_ = PopupDismiss::RemoveParts;
    qe::Node* blocker_ = nullptr;
    qe::Sprite* panel_ = nullptr;
    std::vector<qe::Node*> parts_;
    std::vector<qe::MenuItem*> buttons_;
    qe::Menu* menu_ = nullptr;
    // Everything put into the host, in the order it went in.
    std::vector<qe::Node*> placed_;
};

}  // namespace qm
