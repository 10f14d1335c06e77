/*
 * Has the headless program save screenshots and inspects the files from outside, by size and by
 * pixels. A shot that cannot be written must end the script with status 2 and name its line.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>
#include <set>

#include "engine/render/Texture.h"
#include "platform/RunProcess.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

test::ProcessResult runScript(const fs::path& folder, const std::string& script) {
    fs::path file = folder / "script.txt";
    std::ofstream(file) << script;
    return test::runProcess(std::string(QM_HEADLESS_BIN) + " '" + file.string() + "'");
}

TEST(ShotTest, WritesTheFrameAsA768By1024PngCreatingFolders) {
    test::TempFolder folder;
    fs::path png = folder.path() / "deep" / "er" / "frame.png";
    // Neither deep nor er exists beforehand.
    auto run = runScript(folder.path(), "frames 5\nshot " + png.string() + "\n");
    ASSERT_EQ(run.status, 0) << run.output;

    int w = 0, h = 0;
    ASSERT_TRUE(readPngSize(png.string(), w, h));
    EXPECT_EQ(w, 768);
    EXPECT_EQ(h, 1024);
    SDL_Surface* image = IMG_Load(png.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    // Converts to four bytes a pixel, so that each pixel can be read as one uint32_t.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(image);
    std::set<uint32_t> colours;
    const auto* pixels = static_cast<const uint32_t*>(rgba->pixels);
    // Samples every 97th pixel, about 8,100 of 786,432. As 97 does not divide the width of 768,
    // the samples fall in different columns.
    for (int i = 0; i < rgba->w * rgba->h; i += 97) colours.insert(pixels[i]);
    SDL_FreeSurface(rgba);
    EXPECT_GT(colours.size(), 3u) << "the scene was drawn, not just a cleared frame";
}

TEST(ShotTest, UnwritablePathStopsTheScriptAtItsLine) {
    test::TempFolder folder;
    fs::path blocker = folder.path() / "file";
    std::ofstream(blocker) << "a file where a folder should be";
    // The parent of x.png is a regular file, so no folder can be created there.
    auto run = runScript(folder.path(), "frames 1\nshot " + (blocker / "x.png").string() + "\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace qe
