/*
 * Logs vibration requests and passes them to an optional handler, with both log and handler in one
 * function-local state.
 */
#include "engine/device/Device.h"

#include <cassert>
#include <cmath>

namespace qe {
namespace {

struct State {
    Device::VibrateHandler handler;
    std::vector<float> recorded;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void Device::vibrate(float seconds) {
    assert(std::isfinite(seconds) && seconds >= 0 && "vibrate takes a duration in seconds");
    auto& s = state();
    // Recorded first, so a handler that reads recorded() already finds this call there.
    s.recorded.push_back(seconds);
    if (s.handler) s.handler(seconds);
}

void Device::setVibrateHandler(VibrateHandler handler) {
    state().handler = std::move(handler);
}

const std::vector<float>& Device::recorded() {
    return state().recorded;
}

void Device::clear() {
    state().recorded.clear();
}

}  // namespace qe
