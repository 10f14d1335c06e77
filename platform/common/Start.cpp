/*
 * Forwards launch, background and foreground events to static AppDelegate methods; startGame alone
 * passes a result back.
 */
#include "platform/common/Start.h"

#include "app/AppDelegate.h"

namespace qm::host {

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
