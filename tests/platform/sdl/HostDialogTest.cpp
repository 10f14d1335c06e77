/*
 * Opens a two-button question in a HostDialog and drives it by touch, Enter and Escape. Each
 * button's callback writes a word into a string in the fixture, and the tests read that string and
 * isShowing() to tell which button fired. One dialog object serves a whole test, so it is shown
 * again after it has closed.
 */
#include "platform/sdl/HostDialog.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace qe {
namespace {

class HostDialogTest : public test::EngineTest {
  protected:
    void showQuestion() {
        HostDialog::Content c;
        c.title = "Quillmere";
        c.lines = {"Do you want to quit the game?"};
        c.buttons = {{"Stay", [this] { chosen = "stay"; }}, {"Quit", [this] { chosen = "quit"; }}};
        // Indexes into the buttons above: Escape presses 0 (Stay), Enter presses 1 (Quit).
        c.escapeButton = 0;
        c.enterButton = 1;
        dialog.show(std::move(c));
    }
    HostDialog dialog;
    std::string chosen;
};

TEST_F(HostDialogTest, AButtonIsPressedByClickOrKeyAndClosesTheDialog) {
    struct Case {
        const char* how;
        std::function<void(HostDialog&)> press;
        const char* chosen;
    };
    const Case cases[] = {
        {"click Stay", [](HostDialog& d) { d.touchBegan(HostDialog::buttonCentre(0, 2)); }, "stay"},
        {"click Quit's end",
         [](HostDialog& d) {
             // Two units inside the right end, since the rounded end adds its radius to the half
             // width.
             d.touchBegan(HostDialog::buttonCentre(1, 2) +
                          Vec2(HostDialog::kButtonHalfWidth + HostDialog::kButtonRadius - 2, 0));
         },
         "quit"},
        {"Enter", [](HostDialog& d) { d.enter(); }, "quit"},
        {"Esc", [](HostDialog& d) { d.escape(); }, "stay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Two cases in a row expect "quit", so a word left over could hide a press that did
        // nothing.
        chosen.clear();
        showQuestion();
        c.press(dialog);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_FALSE(dialog.isShowing());
    }
}

TEST_F(HostDialogTest, WhileShowingItTakesEveryTouchAndDrawsOnlyThen) {
    DrawList list;
    dialog.draw(list);
    EXPECT_TRUE(list.commands().empty());
    EXPECT_FALSE(dialog.touchBegan({10, 10})) << "not showing: the game's touch";

    showQuestion();
    EXPECT_TRUE(dialog.touchBegan({10, 10})) << "off the buttons: taken, nothing pressed";
    EXPECT_TRUE(dialog.isShowing());
    EXPECT_TRUE(chosen.empty());
    dialog.draw(list);
    EXPECT_FALSE(list.commands().empty());
}

}  // namespace
}  // namespace qe
