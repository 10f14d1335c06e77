/*
 * Checks that a window's position and size survive a save and a load through a small text file,
 * and that unusable text gives no place.
 */
#include "platform/desktop/WindowMemory.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/RunProcess.h"

namespace qm::desktop {
namespace {

TEST(WindowMemoryTest, ThePlaceIsKeptBesideTheStore) {
    EXPECT_EQ(windowPlacePath("/data/quillmere/progress.sqlite"), "/data/quillmere/window.txt");
    EXPECT_EQ(windowPlacePath("progress.sqlite"), "window.txt");

    qe::test::TempFolder folder;
    // The folder new is missing, so saving has to create it.
    const std::string path = (folder.path() / "new" / "window.txt").string();
    EXPECT_FALSE(loadWindowPlace(path)) << "no file yet";
    ASSERT_TRUE(saveWindowPlace(path, {-40, 120, 700, 900}));
    const auto place = loadWindowPlace(path);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->x, -40);
    EXPECT_EQ(place->y, 120);
    EXPECT_EQ(place->width, 700);
    EXPECT_EQ(place->height, 900);
}

TEST(WindowMemoryTest, AFileWithoutAUsablePlaceIsIgnored) {
    qe::test::TempFolder folder;
    const std::string path = (folder.path() / "window.txt").string();
    for (const char* text : {"", "garbage", "10 10 700", "10 10 100 900", "10 10 700 100",
                             "10 10 20000 900", "999999 10 700 900", "0 0 -700 900"}) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the text is written out
        // before it is loaded.
        std::ofstream(path) << text;
        EXPECT_FALSE(loadWindowPlace(path));
    }
}

}  // namespace
}  // namespace qm::desktop
