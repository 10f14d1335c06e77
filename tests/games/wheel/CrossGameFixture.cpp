/*
 * Puts Word Cross on screen for a test, waits until it takes touches and hands back the running
 * game. A level is either built from a word list, with its layout kept by the fixture, or taken
 * from the shipped data by index. Both ways set whichCrossLevel before creating the scene and meet
 * in one start step.
 */
#include "games/wheel/CrossGameFixture.h"

#include "engine/device/UserDefault.h"
#include "engine/runtime/Director.h"
#include "kit/globals.h"

namespace qm::test {

CrossPzl* CrossGameFixture::playCross(int index, const std::string& option,
                                      const std::vector<CrossFixtureWord>& words) {
    auto layout = std::make_unique<CrossLayout>();
    layout->wordCount = static_cast<int>(words.size());
    CrossPzlLevel level;
    level.index = index;
    level.words.option = option;
    for (size_t k = 0; k < words.size(); ++k) {
        const CrossFixtureWord& w = words[k];
        layout->words[k] = {w.direction, static_cast<int8_t>(w.row), static_cast<int8_t>(w.column)};
        level.words.words.push_back(w.word);
    }
    level.layout = layout.get();
    // The level holds a raw pointer, and moving the unique_ptr leaves the layout at the same
    // address, so the pointer stays valid.
    layouts_.push_back(std::move(layout));
    whichCrossLevel = index;
    return start(CrossPzl::createScene(std::move(level)));
}

CrossPzl* CrossGameFixture::playShipped(int index) {
    whichCrossLevel = index;
    return start(CrossPzl::createScene());
}

CrossPzl* CrossGameFixture::start(qe::Scene* scene) {
    EXPECT_NE(scene, nullptr);
    if (!scene) return nullptr;
    run(scene);
    advance(CrossPzl::kStartLockSeconds + 0.1f);
    return cross();
}

CrossPzl* CrossGameFixture::cross() const {
    qe::Scene* scene = qe::Director::getInstance().getRunningScene();
    // Null while another screen is running, so a caller may ask after the game has left.
    return scene ? dynamic_cast<CrossPzl*>(scene->getMainLayer()) : nullptr;
}

std::vector<qe::Sprite*> CrossGameFixture::letters() const {
    CrossPzl* s = cross();
    return s ? s->wheel().letters() : std::vector<qe::Sprite*>{};
}

void CrossGameFixture::hint() {
    tapNode(cross()->hud().part(HudPart::Hint));
    advance(1.5f);
}

int CrossGameFixture::counter() const {
    return qe::UserDefault::getInstance().getIntegerForKey("globleLevelWordCross");
}

}  // namespace qm::test
