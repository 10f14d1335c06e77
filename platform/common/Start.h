#pragma once

namespace qm::host {

// What the host does at launch, on going to the background and on coming back: the
// game's application object once it exists; until then a small built-in scene.
void startGame();
void enterBackground();
void enterForeground();

}  // namespace qm::host
