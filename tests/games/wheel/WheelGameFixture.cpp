#include "games/wheel/WheelGameFixture.h"

#include <cctype>
#include <filesystem>
#include <random>

#include "app/Screens.h"
#include "app/StoreSeeding.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Plist.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/runtime/Director.h"
#include "kit/globals.h"

namespace qm::test {

namespace {

namespace fs = std::filesystem;

constexpr const char* kStandInNames[] = {"ShopScreen", "SpinView",    "PauseGame",
                                         "Typing",     "RateUsPopup", "MainScreen"};
// The empty entry stands for the asset root itself. Order matters, since writeLevels() inserts its
// folder right behind it and ahead of "data".
const std::vector<std::string> kDefaultSearchPaths = {"",      "images", "data",
                                                      "fonts", "sounds", "particles"};

// The shipped assets without the level file, once per test binary (hard links where the
// file system allows them).
class AssetCopy {
  public:
    AssetCopy() {
        std::random_device rd;
        // The random number keeps test processes that run at the same time out of each other's
        // folder.
        root_ = fs::temp_directory_path() / ("qm-wheel-assets-" + std::to_string(rd()));
        const fs::path source = QM_SOURCE_ASSETS;
        for (const char* folder : {"images", "fonts", "sounds", "particles", "data"}) {
            fs::create_directories(root_ / folder);
            for (const auto& entry : fs::directory_iterator(source / folder)) {
                // The level file is left out so that the game can find none but those the tests
                // write. Subfolders are skipped as well, so the copy is one level deep.
                if (!entry.is_regular_file() || entry.path().filename() == "Word_Data.plist")
                    continue;
                const fs::path to = root_ / folder / entry.path().filename();
                std::error_code ec;
                // A link cannot cross file systems, hence the fallback to a real copy. A linked
                // file shares its content with the source asset, so tests must add new files and
                // not write into these.
                fs::create_hard_link(entry.path(), to, ec);
                if (ec) fs::copy_file(entry.path(), to);
            }
        }
    }
    ~AssetCopy() {
        std::error_code ec;
        // The overload with an error code reports a failed removal without throwing, since an
        // exception leaving a destructor would end the program.
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
};

const AssetCopy& assetCopy() {
    // Built on the first call, shared by the tests that follow and removed when the program exits.
    static AssetCopy copy;
    return copy;
}

// Keys count from 1: the prefix "Word_" with TEA and ATE gives Word_1 = TEA and Word_2 = ATE.
qe::ValueMap numbered(const std::string& prefix, const std::vector<std::string>& words) {
    qe::ValueMap map;
    for (size_t i = 0; i < words.size(); ++i) map.set(prefix + std::to_string(i + 1), words[i]);
    return map;
}

// A stand-in layer slid in from the left the way the shop and the spin wheel come in.
void addSlidingLayer(const std::string& name) {
    const auto& stack = qe::Director::getInstance().getSceneStack();
    if (stack.empty()) return;
    qe::Layer* layer = qe::Layer::create();
    layer->setName(name);
    // Starts 768 to the left and moves by 768 within a second, so it comes to rest at x 0, y 113.
    layer->setPosition(-768, 113);
    stack.back()->addChild(layer, 100);
    layer->runAction(qe::MoveBy::create(1.0f, {768, 0}));
}

}  // namespace

void WheelGameFixture::SetUp() {
    GameTest::SetUp();
    Scale_XY = 0.76f;
    seedStore(qe::UserDefault::getInstance());
    // These globals mirror stored values and outlive a test, so they are reloaded after the store
    // is seeded.
    extraWordCount = qe::UserDefault::getInstance().getIntegerForKey("globleExtraWord");
    extraWordBaseCount = qe::UserDefault::getInstance().getIntegerForKey("globleExtraWordBase");
    assetRoot_ = assetCopy().root().string();
    qe::FileUtils::getInstance().setAssetRoot(assetRoot_);
    writeLevels(defaultLevels());

    registerScreens();
    // The flag is read here, so a test has to clear it before this SetUp() runs. Nothing has been
    // saved by then, and TearDown() has no entries to restore.
    if (!withStandIns) return;
    auto& registry = qe::ScreenRegistry::getInstance();
    for (const char* name : kStandInNames) {
        const qe::ScreenEntry* entry = registry.find(name);
        savedEntries_.emplace_back(name, entry ? *entry : qe::ScreenEntry{});
    }
    auto count = [this](const char* name) { ++standIns.shown[name]; };
    registry.add("ShopScreen", {.layer = [=] {
                     count("ShopScreen");
                     isPushScene = 1;
                     addSlidingLayer("ShopStandIn");
                 }});
    registry.add("SpinView", {.layer = [=] {
                     count("SpinView");
                     isPushScene = 1;
                     addSlidingLayer("SpinStandIn");
                 }});
    registry.add("PauseGame", {.push = [=] {
                     count("PauseGame");
                     isPushScene = 1;
                     qe::Director::getInstance().pushScene(qe::Scene::create());
                 }});
    registry.add("Typing", {.push = [=] {
                     count("Typing");
                     qe::Director::getInstance().pushScene(qe::Scene::create());
                 }});
    registry.add("RateUsPopup", {.layer = [=] {
                     count("RateUsPopup");
                     isRateUsPopup = true;
                     qe::UserDefault::getInstance().setBoolForKey("FirstTimeRateUs", true);
                 }});
    registry.add("MainScreen", {.open = [=] {
                     count("MainScreen");
                     qe::Scene* scene = qe::Scene::create();
                     scene->addChild(qe::Layer::create());
                     qe::Director::getInstance().replaceScene(scene);
                 }});
}

void WheelGameFixture::TearDown() {
    GameTest::TearDown();
    for (auto& [name, entry] : savedEntries_) qe::ScreenRegistry::getInstance().add(name, entry);
    qe::FileUtils::getInstance().setAssetRoot(QM_SOURCE_ASSETS);
    qe::FileUtils::getInstance().setSearchPaths(kDefaultSearchPaths);
}

void WheelGameFixture::writeLevels(const std::vector<TestLevel>& levels) {
    qe::ValueMap root;
    for (const TestLevel& l : levels) {
        qe::ValueMap level;
        level.set("Word", numbered("Word_", l.answers));
        level.set("Extra", numbered("Extra_", l.bonusWords));
        level.set("Option", l.option);
        // Episode 1 level 3 becomes "Word_1_3", which a test opens with play(0, 2).
        root.set("Word_" + std::to_string(l.episode) + "_" + std::to_string(l.level), level);
    }
    // A folder of its own for each file, so the game never sees a half-written one.
    const std::string folder = "levels-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" +
                               std::to_string(++levelFiles_);
    fs::create_directories(fs::path(assetRoot_) / folder);
    ASSERT_TRUE(qe::writePlistFile((fs::path(assetRoot_) / folder / "Word_Data.plist").string(),
                                   qe::Value(std::move(root))));
    std::vector<std::string> paths = kDefaultSearchPaths;
    // Each call starts from the default paths, so the folder of an earlier level file drops out
    // and the newest is the one searched.
    paths.insert(paths.begin() + 1, folder);
    qe::FileUtils::getInstance().setSearchPaths(paths);
}

std::vector<TestLevel> WheelGameFixture::defaultLevels() {
    std::vector<TestLevel> levels = {
        {1, 1, "TAE", {"TEA", "ATE"}, {"EAT", "ETA"}},
        {1, 2, "DEEG", {"GEE", "EDGE"}, {}},
        {1, 3, "WTAH", {"HAT", "WHAT", "THAW"}, {"HAW"}},
        {2, 1, "UNR", {"RUN", "URN"}, {}},
    };
    for (int level = 4; level <= 12; ++level)
        levels.push_back({1, level, "UNR", {"RUN", "URN"}, {}});
    return levels;
}

WordConnect* WheelGameFixture::play(int episode, int level) {
    // createScene() takes no arguments; the level is handed over through these two globals, which
    // must be set first.
    whichLevel = episode;
    whichSubLevel = level;
    qe::Scene* scene = WordConnect::createScene();
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded here
    // and the null case handled by the next line.
    EXPECT_NE(scene, nullptr);
    if (!scene) return nullptr;
    run(scene);
    advance(WordConnect::kStartLockSeconds + 0.1f);
    return screen();
}

WordConnect* WheelGameFixture::screen() const {
    qe::Scene* scene = qe::Director::getInstance().getRunningScene();
    return scene ? dynamic_cast<WordConnect*>(scene->getMainLayer()) : nullptr;
}

std::vector<qe::Sprite*> WheelGameFixture::letters() const {
    WordConnect* s = screen();
    return s ? s->wheel().letters() : std::vector<qe::Sprite*>{};
}

qe::Sprite* WheelGameFixture::letterButton(char letter,
                                           const std::vector<qe::Sprite*>& skip) const {
    // toupper() is undefined for negative values, hence the cast to unsigned char. Lower-case
    // input finds the same upper-case label.
    const std::string shown(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    for (qe::Sprite* button : letters()) {
        if (std::find(skip.begin(), skip.end(), button) != skip.end()) continue;
        auto* label = dynamic_cast<qe::Label*>(button->getChildren().front());
        if (label && label->getString() == shown) return button;
    }
    return nullptr;
}

void WheelGameFixture::trace(const std::string& word, float settleSeconds) {
    std::vector<qe::Sprite*> used;
    std::vector<qe::Vec2> points;
    for (char c : word) {
        // Passing the used buttons makes a repeated letter take another one: in EDGE the last E
        // gets the button that the first did not.
        qe::Sprite* button = letterButton(c, used);
        ASSERT_NE(button, nullptr) << "no free letter " << c << " for " << word;
        used.push_back(button);
        const qe::Rect box = button->getWorldBoundingBox();
        points.push_back({box.midX(), box.midY()});
    }
    if (points.empty()) return;
    down(points[0].x, points[0].y);
    // Begins with the first letter's own centre, because the touch down alone does not choose it.
    for (qe::Vec2 p : points) move(p.x, p.y);
    up(points.back().x, points.back().y);
    advance(settleSeconds);
}

void WheelGameFixture::solve() {
    WordConnect* s = screen();
    ASSERT_NE(s, nullptr);
    const std::vector<std::string> answers = s->level().answers;
    for (size_t k = 0; k < answers.size(); ++k) {
        // Answers already found are skipped, so this also finishes a level that a test has partly
        // played.
        if (!s->isFound(static_cast<int>(k))) trace(answers[k]);
    }
}

int WheelGameFixture::coins() const {
    return qe::UserDefault::getInstance().getIntegerForKey("globleCoin");
}

void WheelGameFixture::setCoins(int value) {
    qe::UserDefault::getInstance().setIntegerForKey("globleCoin", value);
}

}  // namespace qm::test
