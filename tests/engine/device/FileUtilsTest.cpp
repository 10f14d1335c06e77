/*
 * Checks how asset names turn into paths. Each test gets a temporary asset root holding an image
 * and a data file, plus a file beside the root and a symlink to it from inside. Names found in the
 * search paths give full paths; names that are empty, hold a NUL byte or lead out of the root give
 * no path and no data, and are logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/device/FileUtils.h"
#include "support/EngineTest.h"
#include "support/TestImages.h"

namespace qe::test {
namespace {

namespace fs = std::filesystem;

class FileUtilsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets.addImage("button.png", 4, 4);
        fs::create_directories(assets.root() / "data");
        std::ofstream(assets.root() / "data" / "levels.plist") << "<plist/>";
        // Carrying the root's own name ties the outside file to this test's folder.
        outside =
            assets.root().parent_path() / (assets.root().filename().string() + "-outside.txt");
        std::ofstream(outside) << "secret";
        fs::create_symlink(outside, assets.root() / "images" / "escape.png");
    }
    void TearDown() override {
        // The file lies outside the asset root, so it is removed here by hand.
        fs::remove(outside);
        EngineTest::TearDown();
    }
    TempAssets assets;
    fs::path outside;
};

TEST_F(FileUtilsTest, BareNamesAreFoundInTheSearchPaths) {
    auto& files = FileUtils::getInstance();
    EXPECT_EQ(files.fullPathForFilename("button.png"),
              (assets.root() / "images" / "button.png").string());
    EXPECT_EQ(files.fullPathForFilename("levels.plist"),
              (assets.root() / "data" / "levels.plist").string());
    EXPECT_EQ(files.getDataFromFile("data/levels.plist"), "<plist/>");
    EXPECT_EQ(files.fullPathForFilename("absent.png"), "");
    EXPECT_TRUE(logLines.empty()) << "a missing asset is the caller's to report";
}

TEST_F(FileUtilsTest, NamesThatWouldLeaveTheAssetRootAreRefusedAndLogged) {
    auto& files = FileUtils::getInstance();
    // The explicit length 7 keeps the NUL inside the last name; without it the string would be
    // just "a".
    const std::string refused[] = {
        "../" + outside.filename().string(),
        "images/../../x.png",
        outside.string(),
        "/etc/passwd",
        "escape.png",  // a symlink pointing outside the root
        "",
        std::string("a\0b.png", 7),
    };
    for (const auto& name : refused) {
        // Cleared for each name, so a line from an earlier refusal cannot count for this one.
        logLines.clear();
        EXPECT_EQ(files.fullPathForFilename(name), "") << name;
        EXPECT_FALSE(files.getDataFromFile(name).has_value()) << name;
        EXPECT_GE(logLines.size(), 1u) << "refusal of \"" << name << "\" is logged";
    }
}

}  // namespace
}  // namespace qe::test
