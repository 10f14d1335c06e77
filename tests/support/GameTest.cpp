/*
 * Builds and clears the game's surroundings for each test, and finds and taps nodes in the running
 * scene. Setup goes from the engine through assets, store and globals to the simulated kit;
 * teardown resets the director first, while kit and store still exist. The finders share findAll()
 * and return the first match in draw order, so of several matches they give the one drawn first.
 */
#include "support/GameTest.h"

#include <random>

#include "app/FontAliases.h"
#include "engine/device/Application.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/Device.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HostActivity.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/DrawOrder.h"
#include "engine/plugins/PluginKit.h"
#include "engine/runtime/Transition.h"
#include "kit/Definitions.h"
#include "kit/globals.h"
#include "services/PluginBridge.h"

namespace qm::test {

void GameTest::SetUp() {
    EngineTest::SetUp();
    qe::FileUtils::getInstance().setAssetRoot(QM_SOURCE_ASSETS);
    registerFontAliases();
    // Taken from the system's random source, because the engine's own sources are seeded alike for
    // every test and would repeat the directory name.
    std::random_device rd;
    storeDir = std::filesystem::temp_directory_path() /
               ("quillmere-test-" + std::to_string(rd()) + std::to_string(rd()));
    storePath = (storeDir / "progress.sqlite").string();
    qe::UserDefault::getInstance().open(storePath);
    resetGlobals();
    registerGlobals();
    // Read again from this test's assets on first use.
    resetDefinitions();
    qe::AudioEngine::reset();
    qe::Device::clear();
    qe::Application::clear();
    qe::HostActivity::clear();
    // beforeFrame() uses kit without a null check, so no frame may run before this line or after
    // TearDown() resets it.
    kit = std::make_unique<qe::SimulatedKit>();
    kit->setPresentationHook([](bool presenting) {
        if (presenting)
            qe::Director::getInstance().pause();
        else
            qe::Director::getInstance().resume();
    });
    qe::setPluginKit(kit.get());
    PluginBridge::ShowBannerAds();
}

void GameTest::TearDown() {
    EngineTest::TearDown();
    // The kit was installed as a raw pointer, so it is uninstalled before it is destroyed.
    qe::setPluginKit(nullptr);
    kit.reset();
    qe::UserDefault::getInstance().close();
    // With an error code, remove_all reports a failed deletion here instead of throwing out of the
    // teardown.
    std::error_code ec;
    std::filesystem::remove_all(storeDir, ec);
    resetGlobals();
}

std::vector<qe::Node*> GameTest::findAll(const std::function<bool(qe::Node*)>& match) const {
    std::vector<qe::Node*> out;
    qe::Scene* scene = qe::Director::getInstance().getRunningScene();
    // During a transition the search covers the incoming scene, while runningScreen() reports the
    // transition's own type.
    if (auto* t = dynamic_cast<qe::TransitionScene*>(scene)) scene = t->getInScene();
    if (scene)
        qe::forEachInDrawOrder(scene, [&](qe::Node* n) {
            if (match(n)) out.push_back(n);
        });
    return out;
}

qe::Sprite* GameTest::findByImage(const std::string& image) const {
    auto found = findAll([&](qe::Node* n) {
        auto* s = dynamic_cast<qe::Sprite*>(n);
        return s && s->getImageName() == image;
    });
    // The predicate accepted only sprites, so the cast needs no second check.
    return found.empty() ? nullptr : static_cast<qe::Sprite*>(found.front());
}

qe::Label* GameTest::findByText(const std::string& text) const {
    auto found = findAll([&](qe::Node* n) {
        auto* l = dynamic_cast<qe::Label*>(n);
        return l && l->getString() == text;
    });
    return found.empty() ? nullptr : static_cast<qe::Label*>(found.front());
}

qe::Label* GameTest::findLabelByName(const std::string& name) const {
    auto found = findAll([&](qe::Node* n) {
        // Passes over hidden labels, a check that findByImage() and findByText() don't make.
        return dynamic_cast<qe::Label*>(n) && n->getName() == name && n->isEffectivelyVisible();
    });
    return found.empty() ? nullptr : static_cast<qe::Label*>(found.front());
}

void GameTest::tapNode(const qe::Node* node) {
    // A failed ASSERT returns from this function only; the calling test carries on.
    ASSERT_NE(node, nullptr);
    qe::Rect box = node->getWorldBoundingBox();
    tap(box.midX(), box.midY());
}

std::string GameTest::runningScreen() const {
    qe::Scene* scene = qe::Director::getInstance().getRunningScene();
    if (!scene) return "";
    if (auto* t = dynamic_cast<qe::TransitionScene*>(scene)) return t->getTypeName();
    qe::Node* layer = scene->getMainLayer();
    return layer ? layer->getTypeName() : scene->getTypeName();
}

std::vector<std::string> GameTest::takeEffects() {
    std::vector<std::string> out;
    if (auto* recorder = qe::AudioEngine::recorder()) {
        // take() also hands over calls that aren't effects; they are dropped here and a later
        // take() won't see them.
        for (const auto& call : recorder->take())
            if (call.name == "effect" && !call.args.empty()) out.push_back(call.args[0].asString());
    }
    return out;
}

// Nothing here resets the globals, so values held in memory outlive the reopening.
void GameTest::reopenStore() {
    qe::UserDefault::getInstance().close();
    qe::UserDefault::getInstance().open(storePath);
}

}  // namespace qm::test
