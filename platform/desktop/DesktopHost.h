#pragma once

#include <memory>
#include <set>
#include <string>

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "engine/runtime/EventDispatcher.h"
#include "platform/desktop/WindowMemory.h"

namespace qe {
class HostDialog;
class SdlRenderer;
class SimulatedKit;
class VideoOverlay;
}  // namespace qe

namespace qm::desktop {

struct DesktopOptions {
    std::string storePath;  // empty: qe::UserDefault::defaultPath()
    std::string assetRoot;  // empty: the bundled assets
    // Window points; unset: the size (and place) of the last run, else 576 x 768.
    int windowWidth = 0, windowHeight = 0;
    bool simulatedAds = true;  // false: no ad kit at all (`--ads none`)
    bool fullscreen = false;
    // The design view stretched to the window's shape (the old way) instead of bars.
    bool stretch = false;
    // Developer diagnostics (unregistered screens, missing files, recorder lines) on stderr.
    bool verbose = false;
    // A registered screen to open as soon as the splash has handed over (tests, developers).
    std::string openScreen;
    // Quit by itself after this many frames (smoke tests); negative: run until closed.
    long frames = -1;
};

// The game in a resizable window: the 768 x 1024 design view at its own shape with bars
// of kBarColor around it (or stretched with `stretch`), the mouse as one finger through
// the same transform, the wheel as a scroll, the keyboard as the back key (Esc), typed
// letters, the eraser (Backspace) and done (Enter), F11 or Alt+Enter for fullscreen,
// minimise as going to the background. The exit question and the phone-only prompts are
// dialogs drawn in the window. The frame loop runs at 60 Hz (vsync or a sleep) and hands
// the director a fixed 1/60 s per frame, so game time is simulated time as in the headless
// driver.
class DesktopHost {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr int kDefaultWidth = 576, kDefaultHeight = 768;
    // Design units one notch of the mouse wheel scrolls.
    static constexpr float kWheelStep = 90;

    explicit DesktopHost(DesktopOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Runs until the window closes, the exit dialog says quit or the frame budget ends.
    // Returns the process exit status: 0, or 1 when no window could be made or the game
    // could not start.
    int run();

  private:
    bool openWindow();
    void installServices();
    void openStore();
    void uninstallServices();
    void handle(const SDL_Event& e);
    void handleWindowEvent(const SDL_WindowEvent& e);
    void handleKey(const SDL_KeyboardEvent& e);
    void handleButton(const SDL_MouseButtonEvent& e);
    // The director learns the view's pixel size (the game's idea of its window).
    void syncFrameSize();
    void frame();
    void toggleFullscreen();
    void rememberPlace();
    void showExitDialog();
    void showReviewPrompt();
    bool openAddress(const std::string& url);
    void watchKitCalls();
    void openRequestedScreen();
    qe::Vec2 toDesign(int windowX, int windowY) const;

    DesktopOptions options_;
    std::string storePath_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<qe::SdlRenderer> renderer_;
    std::unique_ptr<qe::SimulatedKit> kit_;
    std::unique_ptr<qe::VideoOverlay> overlay_;
    std::unique_ptr<qe::HostDialog> dialog_;
    qe::DrawList list_;
    bool quit_ = false;
    bool background_ = false;
    // The left button went down on the game (not on an overlay or dialog).
    bool touching_ = false;
    // Keys whose press reached the game: only their releases follow.
    std::set<qe::KeyCode> keysDown_;
    // The last place of the window while it was neither fullscreen nor maximised.
    WindowPlace place_;
    size_t kitCallsSeen_ = 0;
    const void* firstScene_ = nullptr;
    bool screenOpened_ = false;
};

}  // namespace qm::desktop
