/*
 * Fills the texture cache with images of equal size against a small budget and checks which of
 * them survive, telling a kept texture from a reloaded one by its id or its pointer. A texture
 * held outside the cache, here by a sprite, stays; of the free ones the least recently used goes
 * first. The budget belongs to the shared cache, so TearDown puts the default back for later
 * tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/TextureCache.h"
#include "support/EngineTest.h"
#include "support/TestImages.h"

namespace qe::test {
namespace {

// Images of 100 x 100 pixels: 40,000 bytes each in the budget.
constexpr size_t kImageBytes = 100 * 100 * 4;

class TextureBudgetTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"})
            assets.addImage(name, 100, 100);
        cache().removeAllTextures();
    }
    void TearDown() override {
        cache().setBudgetBytes(TextureCache::kBudgetBytes);
        EngineTest::TearDown();
    }
    TextureCache& cache() { return TextureCache::getInstance(); }
    // An evicted image would be loaded again and come back as another object. The question can
    // therefore change the cache: it counts as a use and loads what is not there.
    bool cached(const std::string& name, const TexturePtr& as) {
        return cache().addImage(name) == as;
    }
    TempAssets assets;
};

TEST_F(TextureBudgetTest, OverBudgetTheLeastRecentlyUsedFreeImagesGoFirst) {
    cache().setBudgetBytes(3 * kImageBytes);
    // Only the id is kept, because a held TexturePtr would protect the image from eviction.
    const uint64_t a = cache().addImage("a.png")->id();
    const uint64_t b = cache().addImage("b.png")->id();
    cache().addImage("c.png");
    cache().addImage("a.png");  // a is now more recent than b
    cache().addImage("d.png");  // over budget: b goes
    EXPECT_EQ(cache().size(), 3u);
    EXPECT_EQ(cache().bytes(), 3 * kImageBytes);
    EXPECT_EQ(cache().addImage("a.png")->id(), a);
    EXPECT_NE(cache().addImage("b.png")->id(), b) << "b was evicted, so it is loaded anew";
}

TEST_F(TextureBudgetTest, ImagesARunningSceneUsesAreNeverEvicted) {
    // Room for one image while the sprites hold two, so the cache has to stay at twice its budget.
    cache().setBudgetBytes(kImageBytes);
    Scene* scene = run(Scene::create());
    Sprite* a = Sprite::create("a.png");
    Sprite* b = Sprite::create("b.png");
    scene->addChild(a);
    scene->addChild(b);
    cache().addImage("c.png");
    cache().addImage("d.png");
    cache().trimToBudget();
    EXPECT_TRUE(cached("a.png", a->getTexture()));
    EXPECT_TRUE(cached("b.png", b->getTexture()));
    EXPECT_EQ(cache().size(), 2u) << "only the free images went";
}

TEST_F(TextureBudgetTest, ReplacingASceneReleasesItsImagesDownToTheBudget) {
    cache().setBudgetBytes(2 * kImageBytes);
    Scene* first = run(Scene::create());
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        first->addChild(Sprite::create(name));
    frames(1);
    EXPECT_EQ(cache().bytes(), 4 * kImageBytes) << "all held: nothing to evict";
    Scene* second = Scene::create();
    second->addChild(Sprite::create("e.png"));
    director().replaceScene(second);
    frames(1);
    // Two images fit, so at most one of the first scene's four can remain beside e.png.
    EXPECT_LE(cache().bytes(), 2 * kImageBytes);
    EXPECT_TRUE(cached("e.png", static_cast<Sprite*>(second->getChildren()[0])->getTexture()));
}

}  // namespace
}  // namespace qe::test
