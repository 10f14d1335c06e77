#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/render/DrawList.h"

namespace qe {
class SdlRenderer;
class SimulatedKit;
class VideoOverlay;
}  // namespace qe

namespace qm::desktop {

struct DesktopOptions {
    std::string storePath;                      // empty: qe::UserDefault::defaultPath()
    std::string assetRoot;                      // empty: the bundled assets
    int windowWidth = 576, windowHeight = 768;  // window points
    bool simulatedAds = true;                   // false: no ad kit at all (`--ads none`)
    bool fullscreen = false;
    // Quit by itself after this many frames (smoke tests); negative: run until closed.
    long frames = -1;
};

// The game in a resizable window: the design space stretched onto it (exact fit), the
// mouse as one finger, Esc and Backspace as the back key, minimise as going to the
// background. The frame loop runs at 60 Hz (vsync or a sleep) and hands the director a
// fixed 1/60 s per frame, so game time is simulated time as in the headless driver.
class DesktopHost {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60;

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
    void uninstallServices();
    void handle(const SDL_Event& e);
    void handleWindowEvent(const SDL_WindowEvent& e);
    // The director learns the drawable's pixel size (touch conversion, window size).
    void syncFrameSize();
    void frame();
    void showExitDialog();
    qe::Vec2 toDesign(int windowX, int windowY) const;

    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<qe::SdlRenderer> renderer_;
    std::unique_ptr<qe::SimulatedKit> kit_;
    std::unique_ptr<qe::VideoOverlay> overlay_;
    qe::DrawList list_;
    bool quit_ = false;
    bool background_ = false;
    // The left button went down on the game (not on the video overlay).
    bool touching_ = false;
};

}  // namespace qm::desktop
