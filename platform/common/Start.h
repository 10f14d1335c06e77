#pragma once

#include <string>

namespace qm::host {

// Opens the game's store at `path`, with the seeding markers that guard its backup.
void openStore(const std::string& path);

// What every host does at launch, on going to the background and on coming back: hand
// over to the game's application object. startGame() is false when the game could not
// start (its first screen is missing).
bool startGame();
void enterBackground();
void enterForeground();

}  // namespace qm::host
