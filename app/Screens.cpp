#include "app/Screens.h"

#include "economy/SpinView.h"

namespace qm {

void registerScreens() {
    // One line per screen, each defined next to its screen.
    registerSpinView();
}

}  // namespace qm
