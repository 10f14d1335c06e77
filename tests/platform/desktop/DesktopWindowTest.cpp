// The desktop game in a real window: a virtual display with a window manager, the game
// driven with xdotool and looked at in window shots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/device/UserDefault.h"
#include "platform/desktop/XSession.h"
#include "platform/sdl/ViewFit.h"

namespace qe::test {
namespace {

namespace fs = std::filesystem;

constexpr Size kDesign{768, 1024};
constexpr uint32_t kBars = 0x161434;   // the host's bar colour
constexpr uint32_t kPanel = 0x222638;  // its dialogs' panel
// Seconds from the start until a screen asked for with --open has settled.
constexpr int kSettleSeconds = 5;

class DesktopWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { session_ = XSession::start(why_).release(); }
    static void TearDownTestSuite() {
        delete session_;
        session_ = nullptr;
    }
    void SetUp() override {
        if (!session_) GTEST_SKIP() << "no X display for the window tests: " << why_;
        ASSERT_TRUE(session_->hasWindowManager())
            << "openbox and xdotool are needed (scripts/bootstrap --test)";
        store_ = (folder_.path() / "progress.sqlite").string();
    }

    std::unique_ptr<GameWindow> startGame(const std::string& arguments) {
        auto game = std::make_unique<GameWindow>(*session_,
                                                 "--store " + store_ + " --ads none " + arguments);
        EXPECT_FALSE(game->id().empty()) << "no game window appeared\n" << game->log();
        return game;
    }
    // Ends the game through the window manager's close and returns the exit status.
    static int close(GameWindow& game) {
        game.xdotool("windowactivate --sync " + game.id() + " key --clearmodifiers alt+F4");
        return game.waitForExit(10);
    }
    int storedInteger(const std::string& key) {
        auto& store = UserDefault::getInstance();
        store.open(store_);
        const int value = store.getIntegerForKey(key);
        store.close();
        return value;
    }
    static void pause(double seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    // Whether a host dialog covers the view: its panel's colour left of its buttons,
    // design (100, 420).
    static bool dialogShows(const WindowShot& shot) {
        if (shot.width == 0) return false;
        const SDL_Rect v = fitView(shot.width, shot.height, kDesign, false);
        return shot.at(v.x + 100 * v.w / 768, v.y + (1024 - 420) * v.h / 1024) == kPanel;
    }
    static void keep(const WindowShot& shot, const char* name) {
        if (const char* folder = std::getenv("QM_SHOTS"))
            shot.savePng(std::string(folder) + "/" + name);
    }
    // The window's size once it is `wanted`, or what it is after `seconds`.
    static std::pair<int, int> sizeWhen(GameWindow& game, std::pair<int, int> wanted,
                                        double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        auto size = game.size();
        while (size != wanted && std::chrono::steady_clock::now() < end) {
            pause(0.2);
            size = game.size();
        }
        return size;
    }
    // A design point of the view in a window of this size, as "X Y" window pixels.
    static std::string at(std::pair<int, int> window, Vec2 design) {
        const SDL_Rect v = fitView(window.first, window.second, kDesign, false);
        const int x = v.x + static_cast<int>(design.x * v.w / kDesign.width);
        const int y = v.y + static_cast<int>((kDesign.height - design.y) * v.h / kDesign.height);
        return std::to_string(x) + " " + std::to_string(y);
    }

    static XSession* session_;
    static std::string why_;
    TempFolder folder_;
    std::string store_;
};

XSession* DesktopWindowTest::session_ = nullptr;
std::string DesktopWindowTest::why_;

// Steps from (x, y) by (dx, dy) until a pixel of the wheel's white rim; the distance.
int toRim(const WindowShot& shot, int x, int y, int dx, int dy) {
    for (int d = 0; x >= 0 && y >= 0 && x < shot.width && y < shot.height; ++d, x += dx, y += dy) {
        const uint32_t p = shot.at(x, y);
        if (((p >> 16) & 0xff) > 245 && ((p >> 8) & 0xff) > 245 && (p & 0xff) > 245) return d;
    }
    return -1;
}

TEST_F(DesktopWindowTest, AWideWindowKeepsTheWheelRoundBetweenBars) {
    struct Case {
        const char* flags;
        bool round;
    };
    const Case cases[] = {{"", true}, {"--stretch", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        auto game = startGame(std::string("--open WordConnect --window 576x768 ") + c.flags);
        game->xdotool("windowsize --sync " + game->id() + " 1400 700");
        pause(kSettleSeconds);
        const auto size = game->size();
        ASSERT_EQ(size, std::make_pair(1400, 700));
        const WindowShot shot = game->shot();
        ASSERT_EQ(shot.width, 1400);
        if (c.round) keep(shot, "wide-window.png");
        const SDL_Rect v = fitView(1400, 700, kDesign, !c.round);
        // The wheel's centre, design (384, 324); its rim 235 design units out.
        const int cx = v.x + static_cast<int>(384.0f * v.w / kDesign.width);
        const int cy = v.y + static_cast<int>((1024 - 324.0f) * v.h / kDesign.height);
        const int left = toRim(shot, cx, cy, -1, 0), right = toRim(shot, cx, cy, 1, 0);
        const int up = toRim(shot, cx, cy, 0, -1);
        ASSERT_GT(left, 0);
        ASSERT_GT(right, 0);
        ASSERT_GT(up, 0);
        const double across = (left + right) / 2.0, ratio = across / up;
        if (c.round) {
            EXPECT_NEAR(ratio, 1.0, 0.03) << left << " " << right << " " << up;
            EXPECT_EQ(shot.at(5, 350), kBars);
            EXPECT_EQ(shot.at(1394, 350), kBars);
        } else {
            EXPECT_GT(ratio, 2.0) << "stretched to the window's shape";
        }
        EXPECT_EQ(close(*game), 0) << game->log();
    }
}

TEST_F(DesktopWindowTest, TypedKeysScoreInTheTypingGame) {
    auto game = startGame("--open Typing");
    pause(kSettleSeconds);  // the first tiles fall below the typing line
    // Sweeps of the alphabet: the first letter of a falling word picks it, each sweep then
    // types at least its next letter, wrong letters cost nothing.
    for (int sweep = 0; sweep < 8; ++sweep)
        game->xdotool("type --delay 25 --window " + game->id() + " abcdefghijklmnopqrstuvwxyz");
    pause(1.5);
    EXPECT_EQ(close(*game), 0) << game->log();
    EXPECT_GE(storedInteger("globleWord"), 1) << "no typed word scored";
}

TEST_F(DesktopWindowTest, WordsTypedAndEnteredAreFoundOnTheWheel) {
    auto game = startGame("--open WordConnect");
    pause(kSettleSeconds);
    // Episode 1 level 1: USE and SUE, traced through the keyboard.
    game->xdotool("windowactivate --sync " + game->id() + " type --delay 60 use");
    game->xdotool("key Return sleep 1 type --delay 60 sue");
    game->xdotool("key Return");
    pause(3);
    EXPECT_EQ(close(*game), 0) << game->log();
    EXPECT_EQ(storedInteger("globleLevelWordConnect_0"), 1) << "the level was not completed";
}

TEST_F(DesktopWindowTest, AQuickDragKeepsItsFirstLetter) {
    auto game = startGame("--open WordConnect --window 576x768");
    pause(kSettleSeconds);
    const auto size = game->size();
    // The three slots of a three-letter wheel; the letters sit in them in a random order,
    // so every order is dragged: two of them spell USE and SUE. Each drag presses, moves
    // at once to the second letter (no motion over the first), then to the third. The
    // server may merge the second move into the third while the manager holds the pointer
    // (more so on a busy machine): a second round gives each word another chance.
    const Vec2 slots[] = {{234, 400}, {534, 400}, {384, 220}};
    const int orders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int round = 0; round < 2; ++round)
        for (const auto& o : orders) {
            const std::string w = " --window " + game->id() + " ";
            game->xdotool("mousemove" + w + at(size, slots[o[0]]) + " mousedown 1 mousemove" + w +
                          at(size, slots[o[1]]) + " sleep 0.4 mousemove" + w +
                          at(size, slots[o[2]]) + " sleep 0.3 mouseup 1");
            pause(1.2);
        }
    pause(2);
    EXPECT_EQ(close(*game), 0) << game->log();
    EXPECT_GE(storedInteger("globleLevelWordConnect_0"), 1) << "a first letter was lost";
}

TEST_F(DesktopWindowTest, F11GoesFullscreenAndTheWindowSizeIsRemembered) {
    const auto window = std::make_pair(500, 700), screen = std::make_pair(1600, 1200);
    auto game = startGame("--window 500x700");
    ASSERT_EQ(sizeWhen(*game, window), window);
    pause(2);
    game->xdotool("windowactivate --sync " + game->id() + " key F11");
    EXPECT_EQ(sizeWhen(*game, screen), screen) << "F11: the whole screen";
    game->xdotool("key alt+Return");
    EXPECT_EQ(sizeWhen(*game, window), window) << "Alt+Enter: back to the window";
    EXPECT_EQ(close(*game), 0) << game->log();

    auto again = startGame("");
    EXPECT_EQ(sizeWhen(*again, window), window) << "the last run's size";
    EXPECT_EQ(close(*again), 0);
}

TEST_F(DesktopWindowTest, EscOnTheMenuShowsTheExitDialogEscStaysAndEnterQuits) {
    auto game = startGame("--window 576x768");
    pause(kSettleSeconds);
    game->xdotool("windowactivate --sync " + game->id() + " key Escape");
    pause(1);
    const WindowShot shot = game->shot();
    keep(shot, "exit-dialog.png");
    EXPECT_TRUE(dialogShows(shot)) << "the exit dialog in the window";

    game->xdotool("key Escape");
    pause(1);
    EXPECT_TRUE(game->isRunning()) << "Esc on the dialog stays";
    EXPECT_FALSE(dialogShows(game->shot()));

    game->xdotool("key Escape");
    pause(1);
    EXPECT_TRUE(dialogShows(game->shot()));
    game->xdotool("key Return");
    EXPECT_EQ(game->waitForExit(10), 0) << game->log();
}

TEST_F(DesktopWindowTest, TheMenusStarShowsWhatAPhoneWouldInTheWindow) {
    auto game = startGame("--window 576x768 --ads simulated");
    pause(kSettleSeconds);
    EXPECT_FALSE(dialogShows(game->shot()));
    game->xdotool("mousemove --window " + game->id() + " " + at(game->size(), {715, 155}) +
                  " click 1");
    pause(1.5);
    const WindowShot shot = game->shot();
    keep(shot, "review-prompt.png");
    EXPECT_TRUE(dialogShows(shot)) << "the review prompt in the window";
    game->xdotool("key Return");
    pause(1);
    EXPECT_FALSE(dialogShows(game->shot())) << "OK closes it";
    EXPECT_EQ(close(*game), 0) << game->log();
}

}  // namespace
}  // namespace qe::test
