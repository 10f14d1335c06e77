#include "app/Screens.h"

namespace qm {

void registerScreens() {
    // One line per screen, each defined next to its screen.
}

}  // namespace qm
