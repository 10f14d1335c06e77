/*
 * Passes a host's store opening, launch, background and foreground calls on to the store singleton
 * and AppDelegate.
 */
#include "platform/common/Start.h"

#include "app/AppDelegate.h"
#include "app/StoreSeeding.h"
#include "engine/device/UserDefault.h"

namespace qm::host {

void openStore(const std::string& path) {
    qe::UserDefault& store = qe::UserDefault::getInstance();
    // Set before open(), so the markers are already known while the file is being opened.
    store.setMarkerKeys(seedingMarkers());
    store.open(path);
}

bool startGame() {
    return AppDelegate::applicationDidFinishLaunching();
}

void enterBackground() {
    AppDelegate::applicationDidEnterBackground();
}

void enterForeground() {
    AppDelegate::applicationWillEnterForeground();
}

}  // namespace qm::host
