/*
 * Delays leaving a finished level for a rating popup: one timer on the layer opens the popup, a
 * second polls isRateUsPopup every frame until it is false, then leaves.
 */
#include "kit/RateUsBreak.h"

#include "engine/device/UserDefault.h"
#include "engine/nodes/Node.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"

namespace qm {

namespace {

constexpr const char* kRateUsKey = "FirstTimeRateUs";

void waitForRateUs(qe::Node* layer, std::function<void()> leave) {
    layer->schedule(
        [layer, leave = std::move(leave)](float) {
            if (isRateUsPopup) return;
            // Unscheduling may destroy this lambda and the leave it holds, so the callback is
            // copied out first and run from the copy.
            const std::function<void()> go = leave;
            layer->unschedule("rateUsClosed");
            go();
        },
        0, "rateUsClosed");
}

}  // namespace

void leaveThroughRateUs(qe::Node* layer, int counter, std::function<void()> leave) {
    if (counter % kRateUsEvery != 0 || qe::UserDefault::getInstance().getBoolForKey(kRateUsKey)) {
        leave();
        return;
    }
    layer->scheduleOnce(
        [layer, leave = std::move(leave)](float) {
            qe::UserDefault::getInstance().setBoolForKey(kRateUsKey, true);
            if (layerScreen(screen::kRateUs))
                waitForRateUs(layer, leave);
            else
                leave();
        },
        kRateUsDelay, "rateUs");
}

}  // namespace qm
