#include "app/SplaceScreen.h"

#include "engine/nodes/Sprite.h"
#include "engine/runtime/ScreenRegistry.h"
#include "games/typing/GalaxyWords.h"
#include "kit/LetterDictionary.h"
#include "kit/PhoneSqueeze.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"

namespace qm {

namespace {

constexpr qe::Vec2 kCentre{384, 512};
// The back sprite stretches with the squeeze to fill the window; the front one (note the
// underscores) shrinks with the layer.
constexpr const char* kBackImage = "portrait-splash-screen.png";
constexpr const char* kFrontImage = "portrait_splash_screen.png";

}  // namespace

qe::Scene* SplaceScreen::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(SplaceScreen::create());
    return scene;
}

bool SplaceScreen::init() {
    if (!qe::Layer::init()) return false;
    qe::Sprite* back = qe::Sprite::create(kBackImage);
    back->setPosition(kCentre);
    addChild(back);
    qe::Sprite* front = qe::Sprite::create(kFrontImage);
    front->setPosition(kCentre);
    addChild(front);
    applyPhoneSqueeze(this, back);
    dictionary_ = std::async(std::launch::async, &loadLetterDictionary);
    preloadGalaxyWords();
    scheduleOnce([this](float) { newGame(); }, kShowSeconds, "newGame");
    return true;
}

void SplaceScreen::newGame() {
    ContentResult<LetterDictionary> loaded =
        dictionary_.valid() ? dictionary_.get() : loadLetterDictionary();
    // NOTE: without a dictionary the game still starts; Word Battle copes with empty tables.
    Data1 = loaded.ok() ? std::move(*loaded.value) : LetterDictionary{};
    for (size_t i = 0; i < lvlData.size(); ++i)
        lvlData[i] = i < Data1.tables.size() ? Data1.tables[i] : std::vector<std::string>{};
    openScreen(screen::kMain);
}

void registerSplaceScreen() {
    qe::ScreenEntry entry;
    entry.open = qe::replaceWith(&SplaceScreen::createScene);
    qe::ScreenRegistry::getInstance().add(screen::kSplace, std::move(entry));
}

}  // namespace qm
