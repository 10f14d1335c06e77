#pragma once

namespace qm {

// Adds every screen of the game to qe::ScreenRegistry under its class name, each with
// the ways its callers show it (replace, push, layer). Hosts call it once at start.
void registerScreens();

}  // namespace qm
