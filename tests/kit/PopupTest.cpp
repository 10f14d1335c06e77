/*
 * Opens popups on a host node above a layer that counts the touches reaching it, and checks who
 * receives each tap, how a popup goes away and how its parts animate. A definition lists the
 * panel, the buttons with their callbacks, and a blocker that may swallow touches or only dim.
 * Opening turns it into a popup that stays until it is dismissed. The host and the counting layer
 * come from the fixture's base class.
 */
#include "kit/Popup.h"

#include "engine/nodes/Menu.h"
#include "support/OverlayStageTest.h"

namespace qm::test {
namespace {

// Away from the panel and the buttons: the corners and the panel's edge.
constexpr qe::Vec2 kAwayFromButtons[] = {{5, 5}, {763, 1019}, {384, 700}};
constexpr qe::Vec2 kFirstButtonAt{284, 300}, kSecondButtonAt{484, 300};

class PopupTest : public OverlayStageTest {
  protected:
    // Both buttons use the same picture and differ only in position and in the counter they raise.
    // The callbacks capture this, so a popup made from the definition must not outlive the
    // fixture.
    PopupDef twoButtons() {
        PopupDef def = defaultPopupDef();
        def.panel = PopupPicture{"rate_pop.png", {384, 512}};
        def.buttons = {
            {"close_button.png", kFirstButtonAt, [this] { ++presses[0]; }},
            {"close_button.png", kSecondButtonAt, [this] { ++presses[1]; }},
        };
        return def;
    }
    void tapAt(qe::Vec2 at) { tap(at.x, at.y); }

    int presses[2] = {};
};

TEST_F(PopupTest, TheBlockerTakesEveryTapUnlessItOnlyDims) {
    for (bool swallows : {true, false}) {
        SCOPED_TRACE(swallows ? "swallowing" : "dimming only");
        // The layer below outlives each popup, so its count has to start again at zero for every
        // round.
        below->touches = 0;
        PopupDef def = twoButtons();
        def.blocker->swallows = swallows;
        Popup popup = Popup::open(host, std::move(def));
        for (qe::Vec2 at : kAwayFromButtons) tapAt(at);
        // With a blocker that only dims, each of the three taps must arrive below, not merely some
        // of them.
        EXPECT_EQ(below->touches, swallows ? 0 : std::size(kAwayFromButtons));
        EXPECT_EQ(presses[0] + presses[1], 0);
        // Without this, the first popup's swallowing blocker would still be up in the second round
        // and take the taps meant to pass through.
        popup.dismiss();
    }
}

TEST_F(PopupTest, EachButtonCallsItsOwnCallbackOncePerTap) {
    Popup popup = Popup::open(host, twoButtons());
    tapAt(kFirstButtonAt);
    EXPECT_EQ(presses[0], 1);
    EXPECT_EQ(presses[1], 0);
    tapAt(kSecondButtonAt);
    tapAt(kSecondButtonAt);
    EXPECT_EQ(presses[0], 1);
    EXPECT_EQ(presses[1], 2);
    EXPECT_EQ(below->touches, 0);
}

TEST_F(PopupTest, DismissTakesItAway) {
    struct Case {
        const char* name;
        PopupDismiss dismiss;
        bool hostAtOnce, hostAfterAFrame;  // whether the host is still in the scene
    };
    const Case cases[] = {
        {"parts", PopupDismiss::RemoveParts, true, true},
        {"host", PopupDismiss::RemoveHost, false, false},
        {"host, in the next frame", PopupDismiss::HideThenRemoveHost, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The extra reference keeps the host alive once the popup has removed it from the scene,
        // so getParent can still be asked below.
        qe::RefPtr<qe::Node> popupHost(qe::Node::create());
        host->addChild(popupHost.get());
        below->touches = 0;
        PopupDef def = twoButtons();
        def.dismiss = c.dismiss;
        Popup popup = Popup::open(popupHost.get(), std::move(def));
        // A node added after opening belongs to the popup as well: the RemoveParts check below
        // expects no children left on the host.
        popup.add(qe::Sprite::create("coin_win.png"), 1);
        popup.dismiss();
        EXPECT_FALSE(popup.isOpen());
        EXPECT_EQ(popupHost->getParent() != nullptr, c.hostAtOnce);
        if (c.dismiss == PopupDismiss::RemoveParts) {
            EXPECT_EQ(popupHost->getChildrenCount(), 0u) << "everything the popup put in goes";
        }

        // Gone for the player at once: a tap reaches the screen below.
        tapAt(kFirstButtonAt);
        EXPECT_EQ(presses[0], 0);
        EXPECT_EQ(below->touches, 1);
        // Only the tap lies between this check and the one before it, and that is time enough for
        // the delayed removal to happen.
        EXPECT_EQ(popupHost->getParent() != nullptr, c.hostAfterAFrame);
        // RemoveParts leaves the host in the scene, so it is taken out here before the next case
        // adds its own.
        if (popupHost->getParent()) popupHost->removeFromParent();
    }
}

TEST_F(PopupTest, ButtonsPopInTheirOwnStepsWhereTheyHaveThem) {
    // Panel in 0.1 s steps, buttons in 0.2 s steps, both from the same moment.
    PopupDef def = twoButtons();
    def.scale = {1, 1};
    def.panel->popDelay = 0;
    for (PopupButton& button : def.buttons) button.popDelay = 0;
    def.pop.growSeconds = def.pop.settleSeconds = 0.1f;
    PopInDef buttons = def.pop;
    // After 0.2 s the panel has grown and settled, back at 1, while the buttons have only finished
    // growing and stand at their peak of 1.1. Another 0.2 s settles them too.
    buttons.growSeconds = buttons.settleSeconds = 0.2f;
    def.buttonsPop = buttons;
    Popup popup = Popup::open(host, std::move(def));
    advance(0.2f);
    EXPECT_NEAR(popup.panel()->getScaleX(), 1.0f, 1e-3f);
    EXPECT_NEAR(popup.button(0)->getScaleX(), 1.1f, 1e-3f);
    advance(0.2f);
    EXPECT_NEAR(popup.button(1)->getScaleX(), 1.0f, 1e-3f);
    EXPECT_EQ(popup.panel()->getNumberOfRunningActions(), 0);
}

}  // namespace
}  // namespace qm::test
