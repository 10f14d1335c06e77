/*
 * Runs the pause popup as a scene pushed over a counting game layer and checks, for each button
 * and the back key, which scenes remain, what was paid and what was logged. The popup and the
 * tests communicate through globals: isPushScene is 1 while it is up and 0 once an exit is chosen,
 * and the game flags decide where the level button leads. Screens are reached through the
 * registry, which the fixture blanks first and fills again afterwards. Flags that affect how the
 * popup looks have to be set before startGame(), because that builds it.
 */
#include "app/PauseGame.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/device/AudioEngine.h"
#include "engine/device/UserDefault.h"
#include "engine/runtime/ScreenRegistry.h"
#include "engine/runtime/Transition.h"
#include "kit/globals.h"
#include "support/GameTest.h"
#include "support/TouchCounter.h"

namespace qm::test {
namespace {

// The game the popup pauses: a layer that counts the touches it gets and how many of its
// kind are alive.
class PausedGame : public TouchCounter {
  public:
    // Raised in the constructor and lowered in the destructor, so 0 proves the game was really
    // destroyed and not merely taken off the screen.
    static int alive;
    static PausedGame* create() { return qe::createAutoreleased<PausedGame>(); }
    PausedGame() { ++alive; }
    ~PausedGame() override { --alive; }
};
int PausedGame::alive = 0;

// What a selection screen or the menu looks like from the popup: a screen in the registry.
class ListScreen : public qe::Layer {
  public:
    static ListScreen* create() { return qe::createAutoreleased<ListScreen>(); }
};

// The names SetUp blanks and TearDown puts back. A screen registered by a test has to be in this
// list, or its entry outlives the fixture.
const char* const kRouteNames[] = {"LevelSceneWordBattle", "LevelScreenWordCross",
                                   "SubLevelSceneWordConnect", "SubLevelSceneWordSearch",
                                   "MainScreen"};

constexpr const char* kFreeHint = "t_free_hint_btn.png";

class PauseGameTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Scale_XY = 0.76f;
        qe::UserDefault::getInstance().setIntegerForKey("globleCoin", 100);
        // Selection screens and the menu are absent unless a test registers them.
        auto& registry = qe::ScreenRegistry::getInstance();
        for (const char* name : kRouteNames) {
            const qe::ScreenEntry* entry = registry.find(name);
            // The entry is copied because the next line replaces what is registered under that
            // name. nullopt records that there was nothing before.
            saved_[name] = entry ? std::optional(*entry) : std::nullopt;
            registry.add(name, {});
        }
        startGame();
    }
    void TearDown() override {
        // A name that had no entry before is left with an empty one. This also drops the callbacks
        // from registerScreen(), which point at this fixture.
        for (auto& [name, entry] : saved_)
            qe::ScreenRegistry::getInstance().add(name, entry.value_or(qe::ScreenEntry{}));
        GameTest::TearDown();
    }

    // A fresh game in place of the whole stack, paused.
    void startGame() {
        auto* scene = qe::Scene::create();
        game = PausedGame::create();
        scene->addChild(game);
        // Tests call startGame() in loops with the last popup still pushed. Popping to the root
        // first leaves one scene to replace, so the stack is the new game plus its popup, the size
        // of 2 that later checks count from.
        director().popToRootScene();
        director().runWithScene(scene);
        frames(1);
        openPopup();
    }
    // As a game opens it.
    void openPopup() {
        // The caller raises the flag, not the popup. Tests then watch for the popup setting it
        // back to 0.
        isPushScene = 1;
        director().pushScene(PauseGame::createScene());
        frames(1);
        // Sounds from before the popup was up are thrown away, so a later takeEffects() reports
        // only what the test caused.
        takeEffects();
    }
    // A screen the popup can leave for; records its name when opened (with the fade the
    // menu uses, so the stack goes through a transition).
    void registerScreen(const std::string& name) {
        qe::ScreenEntry entry;
        // The callback holds `this`, so it is valid only while the fixture lives. It keeps its own
        // copy of the name, since the parameter is a reference that may be gone when the popup
        // calls it.
        entry.open = [this, name] {
            opened.push_back(name);
            auto* scene = qe::Scene::create();
            scene->addChild(ListScreen::create());
            director().replaceScene(qe::TransitionFade::create(1.0f, scene));
        };
        qe::ScreenRegistry::getInstance().add(name, std::move(entry));
    }
    int coins() { return qe::UserDefault::getInstance().getIntegerForKey("globleCoin"); }
    // Counts only calls whose first argument is "rewarded". The empty check has to come before
    // args[0] is read.
    int kitCalls(const std::string& name) {
        const auto& calls = kit->calls().recorded();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& c) {
            return c.name == name && !c.args.empty() && c.args[0].asString() == "rewarded";
        }));
    }
    // Past the press, the step's wait, a screen's fade and the re-arm.
    void settle() { advance(3); }
    // Other code may log too, so only lines that mention the popup are counted.
    size_t popupLogLines() {
        return std::count_if(logLines.begin(), logLines.end(), [](const std::string& line) {
            return line.find("PauseGame") != std::string::npos;
        });
    }
    size_t stackSize() { return director().getSceneStack().size(); }

    PausedGame* game = nullptr;
    std::vector<std::string> opened;

  private:
    // What each route name held before the test, with nullopt for a name that was not registered.
    std::map<std::string, std::optional<qe::ScreenEntry>> saved_;
};

TEST_F(PauseGameTest, BuildsEveryButtonFromTheGameState) {
    struct Case {
        bool sfx, music, typing;
        const char* sound;
        const char* musicImage;
        const char* levels;
    };
    // The second row flips all three flags at once. Typing swaps the level button for the back
    // button, while the other three buttons are expected in both rows.
    const Case cases[] = {
        {true, true, false, "pause_sound_on_button.png", "pause_music_on_button.png",
         "pause_level_button.png"},
        {false, false, true, "pause_sound_off_button.png", "pause_music_off_button.png",
         "p_back_button.png"},
    };
    for (const Case& c : cases) {
        SFX = c.sfx;
        MUSIC = c.music;
        isTyping = c.typing;
        // The popup is built anew here, after the flags are set, so that its images reflect them.
        startGame();
        for (const char* image : {c.sound, c.musicImage, c.levels, "resume_button.png",
                                  "pause_home_button.png", kFreeHint}) {
            qe::Sprite* button = findByImage(image);
            ASSERT_NE(button, nullptr) << image;
            EXPECT_FLOAT_EQ(button->getScaleY(), Scale_XY) << image;
        }
    }
}

TEST_F(PauseGameTest, FreeVideoPaysFiftyOnlyWhenWatched) {
    struct Case {
        const char* name;
        bool available;
        qe::VideoOutcome outcome;
        int paid;
    };
    const Case cases[] = {
        {"completed", true, qe::VideoOutcome::Completed, 50},
        {"skipped", true, qe::VideoOutcome::Skipped, 0},
        {"failed", true, qe::VideoOutcome::Failed, 0},
        {"no video", false, qe::VideoOutcome::Completed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A paid video hides the hint, so each row needs a new popup to have something to tap.
        startGame();
        kit->setVideoAvailable(c.available);
        kit->setNextOutcome(c.outcome);
        kit->calls().clear();
        // Coins carry over between rows: the first row goes from 100 to 150 and the next starts at
        // 150. Only the difference can be compared with `paid`.
        int before = coins();
        tapNode(findByImage(kFreeHint));
        advance(5);
        EXPECT_EQ(coins() - before, c.paid);
        // findByImage() also returns hidden sprites, so the hint can be asked whether it is
        // visible after it has been spent.
        EXPECT_EQ(findByImage(kFreeHint)->isVisible(), c.paid == 0);
        auto effects = takeEffects();
        EXPECT_EQ(std::count(effects.begin(), effects.end(), "collect.mp3"), c.paid ? 1 : 0);
        EXPECT_EQ(kitCalls("AdMob.show"), c.available ? 1 : 0);
        if (c.available) {
            EXPECT_EQ(flgAds, 0);  // consumed
            EXPECT_FALSE(isVideoRunning);
        } else {
            // With no video ready, the tap requests one to be loaded and shows nothing.
            EXPECT_EQ(kitCalls("AdMob.cache"), 1);
        }
    }
}

TEST_F(PauseGameTest, FreeVideoOncePerPopup) {
    // Taken while the hint is still visible, so the second tap can aim at the same spot after it
    // has gone.
    qe::Rect spot = findByImage(kFreeHint)->getWorldBoundingBox();
    tapNode(findByImage(kFreeHint));
    advance(5);
    ASSERT_EQ(coins(), 150);

    // Forgets the first video's calls, so that the count of 0 below speaks for the second tap
    // alone.
    kit->calls().clear();
    tap(spot.midX(), spot.midY());
    advance(5);
    EXPECT_EQ(coins(), 150);
    EXPECT_EQ(kitCalls("AdMob.show"), 0);

    // A new popup offers it again.
    back();
    openPopup();
    EXPECT_TRUE(findByImage(kFreeHint)->isVisible());
    tapNode(findByImage(kFreeHint));
    advance(5);
    // 100 at the start, plus 50 from each of the two popups.
    EXPECT_EQ(coins(), 200);
}

TEST_F(PauseGameTest, BackKeyDropsThePendingVideo) {
    tapNode(findByImage(kFreeHint));
    // Makes sure the key arrives while the video is on screen; otherwise the test would say
    // nothing about a pending one.
    ASSERT_TRUE(kit->isPresenting());
    back();
    EXPECT_EQ(isPushScene, 0);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_EQ(runningScreen(), "PausedGame");
    advance(5);
    // Watched to the end after the popup had gone: nothing paid, the signal left for the
    // next consumer to clear.
    EXPECT_FALSE(kit->isPresenting());
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(flgAds, 1);
}

TEST_F(PauseGameTest, BackKeyResumesAtOnceAndStopsEffects) {
    // Emptied so that a stopEffects call found below can only come from the key presses.
    qe::AudioEngine::recorder()->clear();
    // Two releases before the next frame: the second must not pop the game as well.
    for (int i = 0; i < 2; ++i) {
        // The events go straight to the dispatcher, with no frame run between them, so the second
        // pair arrives before the popup's scene has been changed.
        dispatcher().keyPressed(qe::KeyCode::Back);
        dispatcher().keyReleased(qe::KeyCode::Back);
    }
    frames(1);
    EXPECT_EQ(isPushScene, 0);
    // The stack started at 2, so exactly one scene was popped for the two presses.
    ASSERT_EQ(stackSize(), 1u);
    EXPECT_TRUE(game->isRunning());
    const auto& calls = qe::AudioEngine::recorder()->recorded();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const auto& c) { return c.name == "stopEffects"; }));
}

TEST_F(PauseGameTest, SwitchesChangeVolumesNotPlayback) {
    struct Case {
        const char* on;
        const char* off;
        bool* flag;
        // A pointer to the volume getter, so that one loop can check both effects and music.
        float (*volume)();
        // Effects go down to 0.01 and not to 0, unlike music; the two also differ when on, at 1.0
        // and 0.5.
        float offVolume, onVolume;
    };
    const Case cases[] = {
        {"pause_sound_on_button.png", "pause_sound_off_button.png", &SFX,
         qe::AudioEngine::getEffectsVolume, 0.01f, 1.0f},
        {"pause_music_on_button.png", "pause_music_off_button.png", &MUSIC,
         qe::AudioEngine::getBackgroundMusicVolume, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        qe::Sprite* button = findByImage(c.on);
        ASSERT_NE(button, nullptr);
        tapNode(button);
        // If this tap counted, it would flip the flag back to true and the next check would fail.
        tapNode(button);  // during the press: ignored
        EXPECT_FALSE(*c.flag);
        // The same sprite changes its image, so `button` stays usable although its first image
        // name no longer finds it.
        EXPECT_EQ(button->getImageName(), c.off);
        EXPECT_FLOAT_EQ(c.volume(), c.offVolume);

        // The button answers again only after its press has run out. The sounds of the first tap
        // are then dropped, so that the second has to account for exactly one.
        settle();
        takeEffects();
        tapNode(button);
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(button->getImageName(), c.on);
        EXPECT_FLOAT_EQ(c.volume(), c.onVolume);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{"button_common.mp3"});
        // Still the game and the popup: a switch does not leave.
        EXPECT_EQ(stackSize(), 2u);
    }
}

TEST_F(PauseGameTest, ResumePopsAfterThePressAndSwallowsTouches) {
    // The game layer would count this tap if the popup let it through. The same tap is repeated
    // after the pop, where it does count, which shows that the spot reaches the game.
    tap(384, 40);  // no button there
    tapNode(findByImage("resume_button.png"));
    // The flag falls at the tap, more than a second before the scene is popped.
    EXPECT_EQ(isPushScene, 0);
    advance(1.2f);
    EXPECT_EQ(stackSize(), 2u);  // the press and its wait are still running
    // 1.5 s in all since the tap, so the pop comes between 1.2 s and 1.5 s.
    advance(0.3f);
    ASSERT_EQ(stackSize(), 1u);
    EXPECT_TRUE(game->isRunning());
    EXPECT_EQ(game->touches, 0);
    tap(384, 40);
    EXPECT_EQ(game->touches, 1);
}

TEST_F(PauseGameTest, LevelListRoutesByTheRunningGame) {
    struct Case {
        bool* game;
        const char* screen;
    };
    const Case cases[] = {
        {&isWordBattle, "LevelSceneWordBattle"},
        {&isWordCross, "LevelScreenWordCross"},
        {&isWordConnect, "SubLevelSceneWordConnect"},
        {&isWordSearch, "SubLevelSceneWordSearch"},
    };
    for (const char* name : kRouteNames) registerScreen(name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // All four are cleared before one is set, since c.game points at one of them and the
        // previous row left its own flag on.
        isWordBattle = isWordCross = isWordConnect = isWordSearch = false;
        *c.game = true;
        // Emptied for each row, so the comparison below also fails if a second screen is opened.
        opened.clear();
        startGame();

        tapNode(findByImage("pause_level_button.png"));
        EXPECT_EQ(isPushScene, 0);
        settle();
        EXPECT_EQ(opened, std::vector<std::string>{c.screen});
        // The game ended with the popup: only the list is left.
        ASSERT_EQ(stackSize(), 1u);
        EXPECT_EQ(runningScreen(), "ListScreen");
        EXPECT_EQ(PausedGame::alive, 0);
    }
}

TEST_F(PauseGameTest, MissingListFallsBackToTheMenu) {
    // The list for this game has only the blank entry from SetUp, so the popup has to take the
    // menu.
    isWordCross = true;
    registerScreen("MainScreen");
    tapNode(findByImage("pause_level_button.png"));
    settle();
    EXPECT_EQ(opened, std::vector<std::string>{"MainScreen"});
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_EQ(PausedGame::alive, 0);
    ASSERT_EQ(popupLogLines(), 1u);
    // The one log line names the list that could not be opened, not the menu that was opened
    // instead.
    EXPECT_NE(logLines.back().find("LevelScreenWordCross"), std::string::npos);
}

TEST_F(PauseGameTest, NothingToGoToLeavesThePopupUp) {
    struct Case {
        const char* name;
        bool* game;
        const char* button;
        size_t logLines;
    };
    // Lets a row mean "no game": setting this local to true changes no global flag.
    bool noGame = false;
    const Case cases[] = {
        {"list and menu missing", &isWordSearch, "pause_level_button.png", 1},
        {"menu missing", &noGame, "pause_home_button.png", 1},
        {"no game flag", &noGame, "pause_level_button.png", 0},
    };
    // The popup is not reopened between rows, so every tap also shows that the failed exit before
    // it left the buttons working.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before *c.game is set, or the first row's flag would still be on in the rows
        // that need no game.
        isWordSearch = false;
        *c.game = true;
        logLines.clear();
        tapNode(findByImage(c.button));
        settle();
        EXPECT_EQ(stackSize(), 2u);
        EXPECT_EQ(runningScreen(), "PauseGame");
        // Without a game flag there is no list to miss, so that row expects no log line.
        EXPECT_EQ(popupLogLines(), c.logLines);
    }
    // Resume still works afterwards.
    tapNode(findByImage("resume_button.png"));
    settle();
    EXPECT_EQ(stackSize(), 1u);
}

TEST_F(PauseGameTest, HomeEndsTheGame) {
    registerScreen("MainScreen");
    // A game is flagged as running, yet home must lead to the menu and not to that game's list.
    isWordConnect = true;
    tapNode(findByImage("pause_home_button.png"));
    EXPECT_EQ(isPushScene, 0);
    settle();
    EXPECT_EQ(opened, std::vector<std::string>{"MainScreen"});
    ASSERT_EQ(stackSize(), 1u);
    EXPECT_EQ(runningScreen(), "ListScreen");
    EXPECT_EQ(PausedGame::alive, 0);
}

TEST_F(PauseGameTest, TypingGameLevelButtonReturnsToTheTypingGame) {
    // Both screens are made available so that a wrong route would show up in `opened` instead of
    // failing silently.
    registerScreen("MainScreen");
    registerScreen("SubLevelSceneWordConnect");
    // The typing game, pushed over the letter-wheel game, paused in its turn.
    back();
    auto* typing = qe::Scene::create();
    typing->addChild(PausedGame::create());
    isTyping = true;
    // Both flags are on, as when typing starts from the letter-wheel game. The typing flag has to
    // win, since the other alone would lead to a level list.
    isWordConnect = true;
    director().pushScene(typing);
    frames(1);
    openPopup();

    tapNode(findByImage("p_back_button.png"));
    settle();
    EXPECT_TRUE(isTypingPop);
    EXPECT_TRUE(opened.empty());
    // Only the popup went: the typing game ends itself when it sees the flag.
    ASSERT_EQ(stackSize(), 2u);
    EXPECT_EQ(director().getRunningScene(), typing);
}

}  // namespace
}  // namespace qm::test
