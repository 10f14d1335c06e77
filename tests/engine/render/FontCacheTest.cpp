/*
 * Checks which font the cache hands out when a name is good, aliased, unusable or absent, and how
 * much it logs on the way. SetUp builds a temporary asset root, points FileUtils at it, empties
 * the cache and redirects the log into logLines_, so a test can count the lines its own lookups
 * caused. The asset root, the cache and the log sink are shared by the whole process, so TearDown
 * has to put them back before another test runs.
 */
#include "engine/render/FontCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/render/TextLayout.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

// An asset root of its own with the bundled font, a file that is not a font and a font cut
// short; the real root and a fresh cache come back afterwards.
class FontCacheTest : public testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs and sibling tests out of each
        // other's directory.
        root_ = fs::temp_directory_path() /
                ("quillmere-fonts-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root_ / "fonts");
        fs::path bundled = fs::path(QM_SOURCE_ASSETS) / FontCache::kFallbackFont;
        fs::copy_file(bundled, root_ / FontCache::kFallbackFont);
        std::ofstream(root_ / "fonts" / "notes.ttf") << "these are not the outlines you want";
        std::ifstream in(bundled, std::ios::binary);
        // Only the first 4096 bytes are kept, so the file opens like a real font and what its
        // header points to is gone.
        std::string head(4096, '\0');
        in.read(head.data(), std::streamsize(head.size()));
        std::ofstream(root_ / "fonts" / "cut.ttf", std::ios::binary) << head;

        savedRoot_ = FileUtils::getInstance().getAssetRoot();
        FileUtils::getInstance().setAssetRoot(root_.string());
        // Comes after the root is switched, otherwise faces loaded under the old root could answer
        // for the new one.
        FontCache::getInstance().clear();
        setLogSink([this](LogLevel, const std::string& line) { logLines_.push_back(line); });
    }

    void TearDown() override {
        // The sink captured this fixture, so it must be gone before the fixture is destroyed.
        resetLogSink();
        FileUtils::getInstance().setAssetRoot(savedRoot_);
        FontCache::getInstance().clear();
        // With an error code a failed removal is ignored instead of throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    fs::path root_;
    std::string savedRoot_;
    std::vector<std::string> logLines_;
};

TEST_F(FontCacheTest, UnusableFontFallsBackToTheBundledOneWithOneLogLine) {
    FontCache& cache = FontCache::getInstance();
    const Font* bundled = cache.getFont(FontCache::kFallbackFont, 55);
    ASSERT_NE(bundled, nullptr);
    TextLayout expected = layoutText("WORD", {FontCache::kFallbackFont, 55});
    // Loading the bundled font by its own name logs nothing, so lines counted below come from the
    // fallback.
    ASSERT_TRUE(logLines_.empty());

    for (const char* name : {"missing.ttf", "fonts/notes.ttf", "fonts/cut.ttf", "../escape.ttf",
                             "/etc/fonts/any.ttf"}) {
        SCOPED_TRACE(name);
        // getFont and layoutText both ask for this name at size 55; the single line expected
        // afterwards shows that the second lookup is silent.
        logLines_.clear();
        const Font* font = cache.getFont(name, 55);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font, bundled) << "the same file at the same size shares one face";
        TextLayout fallen = layoutText("WORD", {name, 55});
        EXPECT_EQ(fallen.size, expected.size);
        ASSERT_EQ(logLines_.size(), 1u);
        EXPECT_NE(logLines_[0].find(name), std::string::npos) << logLines_[0];
        EXPECT_NE(logLines_[0].find(FontCache::kFallbackFont), std::string::npos) << logLines_[0];
    }
}

TEST_F(FontCacheTest, AliasLoadsItsFileSilently) {
    FontCache& cache = FontCache::getInstance();
    cache.setAlias("calibrib.ttf", FontCache::kFallbackFont);
    const Font* aliased = cache.getFont("calibrib.ttf", 40);
    ASSERT_NE(aliased, nullptr);
    EXPECT_EQ(aliased, cache.getFont(FontCache::kFallbackFont, 40));
    // The size is part of what identifies a face: 41 must not get the one made for 40.
    EXPECT_NE(aliased, cache.getFont("calibrib.ttf", 41));
    EXPECT_EQ(aliased->pixelSize(), 40);
    // gtest evaluates the streamed part only on failure, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(logLines_.empty()) << logLines_.front();
}

TEST_F(FontCacheTest, WithoutTheBundledFontLabelsAreEmptyAndOneErrorIsLogged) {
    fs::remove(root_ / FontCache::kFallbackFont);
    EXPECT_EQ(FontCache::getInstance().getFont("missing.ttf", 30), nullptr);
    TextLayout layout = layoutText("WORD", {"missing.ttf", 30});
    EXPECT_TRUE(layout.glyphs.empty());
    EXPECT_EQ(layout.size, Size());
    // A new name adds its own line but does not report the bundled font again: missing.ttf, the
    // bundled font and other.ttf make three.
    EXPECT_EQ(FontCache::getInstance().getFont("other.ttf", 30), nullptr);
    // One line for the name asked for, one for the bundled font, none for the retries.
    EXPECT_EQ(logLines_.size(), 3u);
}

}  // namespace
}  // namespace qe
