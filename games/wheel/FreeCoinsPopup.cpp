/*
 * Describes the offer as a PopupDef, a panel picture and two image buttons with their callbacks,
 * and opens it with this node as host. The handle it gets back then serves the button lookups and
 * dismiss().
 */
#include "games/wheel/FreeCoinsPopup.h"

#include "kit/Popup.h"

namespace qm {

namespace {

constexpr const char* kPanel = "t_watch_video_pop.png";
constexpr qe::Vec2 kPanelPosition{384, 600};
constexpr const char* kWatchImage = "t_watch_video_button.png";
constexpr qe::Vec2 kWatchPosition{384, 440};
constexpr const char* kCloseImage = "close_btn1.png";
constexpr qe::Vec2 kClosePosition{670, 780};
// The buttons sit above the panel, on their own menu.
constexpr int kButtonsZ = 100;

// The panel pops in first, then the buttons.
constexpr float kPanelDelay = 0.1f;
// Shared by both buttons, so they appear together, 0.2 seconds after the panel's delay ends.
constexpr float kButtonsDelay = 0.3f;

// Each value is a position in the popup.buttons list in init(), so the two orders must change
// together.
enum Button { kWatch, kClose };

}  // namespace

bool FreeCoinsPopup::init(Def def) {
    if (!qe::Node::init()) return false;
    PopupDef popup = defaultPopupDef();
    popup.panel = PopupPicture{kPanel, kPanelPosition, kPanelDelay};
    popup.buttons = {
        {kWatchImage, kWatchPosition, std::move(def.onWatch), kButtonsDelay},
        {kCloseImage, kClosePosition, std::move(def.onClose), kButtonsDelay},
    };
    popup.buttonsZ = kButtonsZ;
    popup.dismiss = PopupDismiss::HideThenRemoveHost;
    popup_ = Popup::open(this, std::move(popup));
    watch_ = popup_.button(kWatch);
    close_ = popup_.button(kClose);
    return true;
}

void FreeCoinsPopup::dismiss() {
    popup_.dismiss();
}

}  // namespace qm
