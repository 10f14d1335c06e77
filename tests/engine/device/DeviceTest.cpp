/*
 * Checks that vibrations are recorded with or without a handler, while the handler feels only
 * those made while it is installed: 0.25 out of 0.1, 0.25 and 0.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

namespace qe {
namespace {

TEST(DeviceTest, RecordsVibrationsAndHandsThemToTheHandler) {
    Device::clear();
    Device::vibrate(0.1f);
    std::vector<float> felt;
    Device::setVibrateHandler([&](float seconds) { felt.push_back(seconds); });
    Device::vibrate(0.25f);
    Device::setVibrateHandler(nullptr);
    Device::vibrate(0.0f);

    EXPECT_EQ(Device::recorded(), (std::vector<float>{0.1f, 0.25f, 0.0f}));
    EXPECT_EQ(felt, std::vector<float>{0.25f});
    Device::clear();
    EXPECT_TRUE(Device::recorded().empty());
}

}  // namespace
}  // namespace qe
