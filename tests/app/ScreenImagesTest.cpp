#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/ScreenImages.h"
#include "kit/ScreenNames.h"

namespace qm {
namespace {

bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The table made from the sources: what a screen opens and the images it shows, so the
// engine can decode the next screen's images while this one is up.
TEST(ScreenImagesTest, TheTableReadFromTheSourcesLinksScreensAndTheirImages) {
    const auto table = screenImagesFromSources();
    auto find = [&](const std::string& screen) {
        auto it = std::find_if(table.begin(), table.end(),
                               [&](const qe::ScreenImages& s) { return s.screen == screen; });
        return it == table.end() ? nullptr : &*it;
    };
    const qe::ScreenImages* splash = find(screen::kSplace);
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(has(splash->opens, screen::kMain));
    const qe::ScreenImages* menu = find(screen::kMain);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(has(menu->opens, screen::kShop));
    EXPECT_FALSE(has(menu->opens, screen::kMain)) << "a screen does not open itself";
    EXPECT_TRUE(has(menu->images, "main_bg.png"));
    const qe::ScreenImages* shop = find(screen::kShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(has(shop->images, "shop_pop.png"));
}

}  // namespace
}  // namespace qm
