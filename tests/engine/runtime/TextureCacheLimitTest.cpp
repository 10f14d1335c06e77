/*
 * Feeds the texture cache PNG files that hold only a header, so that very large images can be
 * tried without any pixel data. One test crosses the limit on an image's sides and expects a null
 * texture and a log line. The other holds accepted images until they pass the budget, which is
 * logged once but does not refuse the image.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/runtime/TextureCache.h"
#include "support/EngineTest.h"
#include "support/TestImages.h"

namespace qe::test {
namespace {

// A PNG that stops after its header: enough for the size check, nothing to decode.
void writePngHeader(const std::filesystem::path& path, uint32_t width, uint32_t height) {
    // The length is passed because the literal contains zero bytes, at which a plain C string
    // would end.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores its numbers with the high byte first: 768 is 0x00000300 and becomes the bytes 0,
    // 0, 3, 0.
    for (uint32_t v : {width, height})
        for (int s = 24; s >= 0; s -= 8) bytes += static_cast<char>(v >> s);
    bytes += std::string("\x08\x06\0\0\0", 5);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // cache reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

using TextureCacheLimitTest = EngineTest;

TEST_F(TextureCacheLimitTest, ImagesOverTheSizeLimitAreRefusedByName) {
    TempAssets assets;
    struct Case {
        const char* name;
        uint32_t width, height;
        bool accepted;
    };
    // The limit itself is accepted and one pixel more is not; one side over it is enough, however
    // small the other is.
    const Case cases[] = {
        {"background.png", 768, 1024, true},
        {"edge.png", kMaxImageFileSide, kMaxImageFileSide, true},
        {"wide.png", kMaxImageFileSide + 1, 16, false},
        {"tall.png", 16, 4096, false},
        {"absurd.png", 16384, 16384, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writePngHeader(assets.root() / "images" / c.name, c.width, c.height);
        logLines.clear();
        TexturePtr texture = TextureCache::getInstance().addImage(c.name);
        EXPECT_EQ(texture != nullptr, c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(logLines.empty());
            continue;
        }
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(c.name), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(std::to_string(c.width) + " x " + std::to_string(c.height)),
                  std::string::npos)
            << logLines[0];
    }
}

// Images nobody holds make room for new ones; only the images nodes hold can go over.
TEST_F(TextureCacheLimitTest, GoingOverTheTextureBudgetLogsOneLine) {
    TempAssets assets;
    // 2048 x 2048 x 4 bytes: 16 MB each, so the fourth held one is over 48 MB.
    const int overBudget = static_cast<int>(TextureCache::kBudgetBytes /
                                            (size_t(kMaxImageFileSide) * kMaxImageFileSide * 4)) +
                           1;
    logLines.clear();
    std::vector<TexturePtr> held;
    // The loop runs seven times: no line for the first three images, one at the fourth, and still
    // just that one after three more.
    for (int i = 0; i < overBudget + 3; ++i) {
        const std::string name = "big" + std::to_string(i) + ".png";
        writePngHeader(assets.root() / "images" / name, kMaxImageFileSide, kMaxImageFileSide);
        held.push_back(TextureCache::getInstance().addImage(name));
        ASSERT_NE(held.back(), nullptr);
        EXPECT_EQ(logLines.size(), i + 1 < overBudget ? 0u : 1u) << name;
    }
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines[0].find("budget"), std::string::npos) << logLines[0];
}

}  // namespace
}  // namespace qe::test
