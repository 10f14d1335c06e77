#pragma once

#include <functional>
#include <vector>

namespace qe {

// The phone's vibration motor. Game thread only.
// Every call is recorded (tests and the headless dump read it) and then handed to the
// handler the host installed; without one (headless, tests) nothing else happens.
class Device {
  public:
    // seconds >= 0.
    static void vibrate(float seconds);

    using VibrateHandler = std::function<void(float seconds)>;
    // An empty handler removes it.
    static void setVibrateHandler(VibrateHandler handler);

    // Durations of every vibration since the last clear(), in seconds, oldest first.
    static const std::vector<float>& recorded();
    static void clear();
};

}  // namespace qe
