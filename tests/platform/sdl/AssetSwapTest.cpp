// An image is drawn from the file that was checked: swapping it, or its folder, for a link to
// a file outside the asset root after the sprite was made shows nothing of the outside file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/device/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/TextureCache.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "support/EngineTest.h"
#include "support/TestImages.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

// Opaque red marks the outside file; the image inside the asset root is white, so one pixel tells
// which was drawn.
constexpr uint32_t kRed = 0xFF0000FF;

// Adds an offscreen renderer to the engine fixture, made after the engine is set up and released
// before it is torn down. If it cannot be made, the fatal check in SetUp keeps the test body from
// running.
class AssetSwapTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        out = OffscreenRenderer::create();
        ASSERT_NE(out, nullptr);
    }
    void TearDown() override {
        out.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<OffscreenRenderer> out;
};

TEST_F(AssetSwapTest, AFileSwappedForALinkAfterItsCheckIsNotShown) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& root, const fs::path& outside)> swap;
    };
    const Case cases[] = {
        {"the file",
         [](const fs::path& root, const fs::path& outside) {
             // The name has to be free first, as create_symlink fails on a path that exists.
             fs::remove(root / "images" / "photo.png");
             fs::create_symlink(outside / "images" / "photo.png", root / "images" / "photo.png");
         }},
        {"its folder",
         [](const fs::path& root, const fs::path& outside) {
             // Moving the real folder aside frees its name for the link. The photo.png reached
             // through that link is an ordinary file, so only the folder part of the path gives
             // the swap away.
             fs::rename(root / "images", root / "images-before");
             fs::create_directory_symlink(outside / "images", root / "images");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempAssets outside;  // made first: the asset root is the inner one below
        outside.addImage("photo.png", 100, 100, kRed);
        test::TempAssets assets;
        assets.addImage("photo.png", 100, 100);  // white
        Scene* scene = run(Scene::create());
        Sprite* sprite = Sprite::create("photo.png");
        ASSERT_NE(sprite->getTexture(), nullptr);
        sprite->setPosition({384, 512});
        scene->addChild(sprite);

        // The swap falls between making the sprite, which has its texture by now, and the first
        // draw, the gap in which a path opened again would lead outside.
        c.swap(assets.root(), outside.root());
        DrawList list;
        director().drawScene(list);
        out->render(list);
        const Color4B centre = out->pixel(384, 512);
        // Only red fails. White (255, 255, 255) passes on its green and blue, and so does a
        // background left showing because nothing was drawn.
        EXPECT_FALSE(centre.r > 200 && centre.g < 60 && centre.b < 60)
            << "the outside file is shown";
        // Both cases load the same image name, so scene and cached textures are dropped before the
        // next one starts.
        director().reset();
        TextureCache::getInstance().removeAllTextures();
    }
}

TEST_F(AssetSwapTest, ACheckedPathOpensOnlyWhileNoPartOfItIsALink) {
    test::TempAssets assets;
    assets.addImage("photo.png", 4, 4);
    const std::string path = FileUtils::getInstance().fullPathForFilename("photo.png");
    ASSERT_FALSE(path.empty());
    // The descriptor belongs to the caller, so the test closes it.
    const int fd = FileUtils::openChecked(path);
    EXPECT_GE(fd, 0);
    if (fd >= 0) close(fd);

    test::TempAssets outside;
    outside.addImage("photo.png", 4, 4, kRed);
    // `path` keeps its text while `images` turns into a link. Looking at the last name alone, as
    // O_NOFOLLOW does, would miss this, so the folders on the way have to be checked too.
    fs::rename(assets.root() / "images", assets.root() / "images-before");
    fs::create_directory_symlink(outside.root() / "images", assets.root() / "images");
    EXPECT_LT(FileUtils::openChecked(path), 0);
    EXPECT_EQ(FileUtils::openChecked("relative/photo.png"), -1);
}

}  // namespace
}  // namespace qe
