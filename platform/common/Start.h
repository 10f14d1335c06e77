#pragma once

namespace qm::host {

// What every host does at launch, on going to the background and on coming back: hand
// over to the game's application object. startGame() is false when the game could not
// start (its first screen is missing).
bool startGame();
void enterBackground();
void enterForeground();

}  // namespace qm::host
