/*
 * Runs the game in an SDL window: it opens the window and renderer, installs desktop versions of
 * the phone services, then loops until quit or a frame limit. Each turn hands SDL events to the
 * game's dispatcher in design coordinates, advances the simulated kit and the director by a fixed
 * step, and draws everything through one draw list. The dialog lies over the video overlay and the
 * overlay over the game, and a press is offered in that order. Services go in after the window
 * exists and come out before the destructor shuts SDL down.
 */
#include "platform/desktop/DesktopHost.h"

#include <SDL_image.h>

#include <cstdio>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/Device.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HostActivity.h"
#include "engine/device/UserDefault.h"
#include "engine/plugins/SimulatedKit.h"
#include "engine/runtime/Director.h"
#include "kit/ScreenLinks.h"
#include "platform/common/Start.h"
#include "platform/desktop/KeyMap.h"
#include "platform/sdl/HostDialog.h"
#include "platform/sdl/MixerAudioBackend.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/VideoOverlay.h"
#include "platform/sdl/ViewFit.h"

namespace qm::desktop {
namespace {

constexpr const char* kTitle = "Quillmere";
// The picture the window shows in the task bar and title.
constexpr const char* kIconImage = "images/mini_game_icon.png";
// The bars beside (or above and below) the design view: the deep blue of the game's night
// backgrounds, so the picture's own edges end softly.
constexpr qe::Color4B kBarColor{22, 20, 52, 255};

void say(const std::string& line) {
    std::fprintf(stderr, "quillmere: %s\n", line.c_str());
}

}  // namespace

DesktopHost::DesktopHost(DesktopOptions options) : options_(std::move(options)) {
    // The resolved path also locates the saved window place, so another store brings its own
    // window position.
    storePath_ = options_.storePath.empty() ? qe::UserDefault::defaultPath() : options_.storePath;
}

DesktopHost::~DesktopHost() {
    // Torn down from the top: what draws goes before the SDL renderer, and the renderer before its
    // window. The null tests cover an openWindow() that stopped halfway.
    dialog_.reset();
    overlay_.reset();
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_Quit();
    qe::resetLogSink();
}

bool DesktopHost::openWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        say(std::string("no video: ") + SDL_GetError());
        return false;
    }
    // The surface the game was made for: 8-bit RGBA, 24-bit depth, 8-bit stencil.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // A click that brings the window to the front is also the click on the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    // An explicit width wins over the remembered place, which wins over the default size. With an
    // explicit size the saved place is not read and the window is centred; the height is taken
    // along with the width, so both must be set.
    place_ = {0, 0, kDefaultWidth, kDefaultHeight};
    if (options_.windowWidth > 0) {
        place_.width = options_.windowWidth;
        place_.height = options_.windowHeight;
    } else if (auto last = loadWindowPlace(windowPlacePath(storePath_))) {
        place_ = *last;
        x = last->x;
        y = last->y;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(kTitle, x, y, place_.width, place_.height, flags);
    if (!window_) {
        say(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
    const std::string icon = qe::FileUtils::getInstance().fullPathForFilename(kIconImage);
    // A picture that cannot be loaded just leaves the default icon. SDL keeps its own copy of the
    // pixels, so the surface can be freed at once.
    if (SDL_Surface* picture = IMG_Load(icon.c_str())) {
        SDL_SetWindowIcon(window_, picture);
        SDL_FreeSurface(picture);
    }
    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software fallback does not ask for vsync; the delay in run() still paces the frames.
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        say(std::string("no renderer: ") + SDL_GetError());
        return false;
    }
    renderer_ = std::make_unique<qe::SdlRenderer>(sdlRenderer_);
    renderer_->setHoldForImages(true);
    renderer_->setStretch(options_.stretch);
    renderer_->setBarColor(kBarColor);
    return true;
}

void DesktopHost::openStore() {
    // What the store has to say (a damaged file kept aside, no file, memory only) is for
    // the player, whatever the verbosity.
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so it must be reset before this function
    // returns. The lines are printed only after that.
    qe::setLogSink([&lines](qe::LogLevel, const std::string& line) { lines.push_back(line); });
    qm::host::openStore(storePath_);
    qe::resetLogSink();
    for (const std::string& line : lines) say(line);
    if (!qe::UserDefault::getInstance().isPersistent())
        say("playing from memory: progress made now is lost when the game closes");
}

void DesktopHost::installServices() {
    openStore();
    // Has to follow openStore(), which ends by resetting the sink and would drop this filter.
    if (!options_.verbose) {
        qe::setLogSink([](qe::LogLevel level, const std::string& line) {
            if (level == qe::LogLevel::Error) say(line);
        });
    }
    // frame() and the input handlers use dialog_ without a null test, so it must exist before the
    // loop starts.
    dialog_ = std::make_unique<qe::HostDialog>();
    if (options_.simulatedAds) {
        kit_ = std::make_unique<qe::SimulatedKit>();
        // A full-screen video pauses the game the way a real kit does.
        kit_->setPresentationHook([](bool presenting) {
            if (presenting)
                qe::Director::getInstance().pause();
            else
                qe::Director::getInstance().resume();
        });
        overlay_ = std::make_unique<qe::VideoOverlay>(*kit_);
    }
    // Without simulated ads kit_ is empty and this passes null.
    qe::setPluginKit(kit_.get());
    // When no mixer opens, the backend is left as it was and the launch goes on.
    if (auto mixer = qe::MixerAudioBackend::open()) qe::AudioEngine::setBackend(std::move(mixer));
    qe::Application::setOpenURLHandler([this](const std::string& url) { return openAddress(url); });
    // This handler and the URL one capture `this`; uninstallServices() clears both so that neither
    // outlives the host.
    qe::HostActivity::setStaticMethod("popup1", "()V", [this] { showExitDialog(); });
    qe::Device::setVibrateHandler([](float seconds) {
        char line[48];
        std::snprintf(line, sizeof line, "vibrate %.2f s", seconds);
        qe::logInfo(line);
    });
}

void DesktopHost::uninstallServices() {
    // The director is reset first, while the kit, the audio backend and the store are still there
    // for scenes that use them as they go.
    qe::Director::getInstance().reset();
    qe::Device::setVibrateHandler({});
    qe::HostActivity::setStaticMethod("popup1", "()V", {});
    qe::Application::setOpenURLHandler({});
    // The mixer owns SDL's audio subsystem: it goes before SDL_Quit.
    qe::AudioEngine::setBackend(nullptr);
    // The shared pointer is cleared before kit_ is destroyed, or it would dangle. The overlay was
    // built on the kit, so it goes first as well.
    qe::setPluginKit(nullptr);
    overlay_.reset();
    kit_.reset();
    qe::UserDefault::getInstance().close();
}

int DesktopHost::run() {
    // Must come before openWindow(), which already looks up the icon among the assets.
    if (!options_.assetRoot.empty()) qe::FileUtils::getInstance().setAssetRoot(options_.assetRoot);
    if (!openWindow()) return 1;
    installServices();
    if (!host::startGame()) {
        uninstallServices();
        return 1;
    }
    auto& director = qe::Director::getInstance();
    director.setDrawList(&list_);
    // Kept only for comparison: openRequestedScreen() waits until another scene is running.
    firstScene_ = director.getRunningScene();

    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    // One frame in counter ticks, rounded down: at 1,000,000 ticks per second a step of 0.02 s
    // would be 20,000.
    const auto frameTicks =
        static_cast<Uint64>(static_cast<double>(ticksPerSecond) * kFrameSeconds);
    Uint64 due = SDL_GetPerformanceCounter();
    long frames = 0;
    while (!quit_) {
        SDL_Event e;
        if (background_) {
            // Nothing runs in the background: sleep until the window comes back.
            if (SDL_WaitEvent(&e)) handle(e);
            // The time spent asleep must not count as lateness, so the schedule restarts at each
            // wake-up.
            due = SDL_GetPerformanceCounter();
            continue;
        }
        // Comes before the events, so the director has the current view size when they are
        // converted to design coordinates.
        syncFrameSize();
        while (SDL_PollEvent(&e)) handle(e);
        if (quit_) break;
        frame();
        // Tested after the frame has run, so a limit of 3 gives three frames and a limit of 0
        // still gives one. A negative limit never ends the loop.
        if (options_.frames >= 0 && ++frames >= options_.frames) break;

        // The deadline moves on from the previous deadline, not from now, so a late wake-up
        // shortens the next wait and the average rate holds. A lag of up to four frames is made up
        // by running without a delay.
        due += frameTicks;
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < due)
            SDL_Delay(static_cast<Uint32>((due - now) * 1000 / ticksPerSecond));
        else if (now - due > 4 * frameTicks)
            due = now;  // far behind (a stall): start the cadence afresh instead of racing
    }
    // Needs the window, which stays open until the destructor. If the window is fullscreen,
    // maximized or minimized now, the last normal place is what gets saved.
    rememberPlace();
    saveWindowPlace(windowPlacePath(storePath_), place_);
    uninstallServices();
    return 0;
}

void DesktopHost::syncFrameSize() {
    const SDL_Rect view = renderer_->view();
    qe::Director::getInstance().setFrameSize(
        {static_cast<float>(view.w), static_cast<float>(view.h)});
}

void DesktopHost::frame() {
    auto& director = qe::Director::getInstance();
    // The step is constant, not measured: a slow machine slows the game down instead of giving it
    // long steps.
    const auto dt = static_cast<float>(kFrameSeconds);
    // The kit is driven directly and not through the director, because a video it presents pauses
    // the director and still has to play to its end.
    if (kit_) kit_->update(dt);
    director.mainLoop(dt);
    watchKitCalls();
    openRequestedScreen();
    if (overlay_) overlay_->draw(list_);
    dialog_->draw(list_);
    // When drawFrame() returns false nothing is presented, and the window keeps its last picture.
    if (renderer_->drawFrame(list_)) SDL_RenderPresent(sdlRenderer_);
}

void DesktopHost::openRequestedScreen() {
    if (options_.openScreen.empty() || screenOpened_) return;
    if (qe::Director::getInstance().getRunningScene() == firstScene_) return;
    // Set before the attempt, so an unknown screen name is reported once and not on every frame.
    screenOpened_ = true;
    if (!qm::openScreen(options_.openScreen)) say("no screen \"" + options_.openScreen + "\"");
}

void DesktopHost::watchKitCalls() {
    if (!kit_) return;
    const auto& calls = kit_->calls().recorded();
    // kitCallsSeen_ counts the calls already looked at: with 3 seen and 5 recorded, entries 3 and
    // 4 are examined. This relies on the record only growing.
    for (size_t i = kitCallsSeen_; i < calls.size(); ++i)
        if (calls[i].name == "Review.show") showReviewPrompt();
    kitCallsSeen_ = calls.size();
}

qe::Vec2 DesktopHost::toDesign(int windowX, int windowY) const {
    // Mouse events come in window points; the drawable may have more pixels (high DPI).
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    // In a window 800 points wide with 1600 pixels, x = 100 becomes pixel 200 before it is mapped
    // into the design view.
    const qe::Vec2 pixel(
        static_cast<float>(windowX) * static_cast<float>(pw) / static_cast<float>(ww),
        static_cast<float>(windowY) * static_cast<float>(ph) / static_cast<float>(wh));
    return qe::outputToDesign(pixel, renderer_->view(), qe::Director::getInstance().getWinSize());
}

void DesktopHost::handle(const SDL_Event& e) {
    auto& input = qe::Director::getInstance().getEventDispatcher();
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(e.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(e.button);
            break;
        case SDL_MOUSEMOTION:
            // Motion with no button held is dropped, because the game knows only a finger that is
            // down.
            if (touching_) input.touchMoved(toDesign(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (dialog_->isShowing() || (overlay_ && overlay_->isShowing())) break;
            // SDL reverses the sign of a flipped wheel, and the factor undoes that: preciseY 1 on
            // a normal wheel and -1 on a flipped one both give -kWheelStep.
            input.scrolled(toDesign(e.wheel.mouseX, e.wheel.mouseY),
                           (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? 1 : -1) *
                               e.wheel.preciseY * kWheelStep);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(e.key);
            break;
        default:
            break;
    }
}

void DesktopHost::handleButton(const SDL_MouseButtonEvent& e) {
    if (e.button != SDL_BUTTON_LEFT) return;
    auto& input = qe::Director::getInstance().getEventDispatcher();
    const qe::Vec2 at = toDesign(e.x, e.y);
    if (e.type == SDL_MOUSEBUTTONUP) {
        // The press was taken by the dialog or the overlay, or never seen, so the game must not
        // get a release without a beginning.
        if (!touching_) return;
        touching_ = false;
        input.touchEnded(at);
        return;
    }
    // A layer that takes the press ends the chain and touching_ stays false, which also keeps the
    // following motion and release from the game.
    if (touching_ || dialog_->touchBegan(at)) return;
    if (overlay_ && overlay_->touchBegan(at)) return;
    touching_ = true;
    input.touchBegan(at);
    // The press point is also the finger's first report. Under a window manager the
    // motions right after a press are often merged by the X server into one (the pointer
    // is frozen while the manager's click-to-focus grab decides), so the first motion the
    // game hears can already be past the letter pressed; the wheel takes a letter on a
    // move over it, and would lose the first one.
    input.touchMoved(at);
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& e) {
    auto& input = qe::Director::getInstance().getEventDispatcher();
    const SDL_Keycode sym = e.keysym.sym;
    // Checked ahead of the dialog and the overlay, so fullscreen can be switched under either. The
    // press is not entered in keysDown_, so its release is ignored below.
    if (e.type == SDL_KEYDOWN && !e.repeat && isFullscreenKey(sym, e.keysym.mod)) {
        toggleFullscreen();
        return;
    }
    const auto key = gameKey(sym, e.keysym.mod);
    if (!key) return;
    if (e.type == SDL_KEYUP) {
        // Only a key whose press reached the game is released to it. An Enter that closed the
        // dialog is not in the set, so its release is dropped, while a key held when the dialog
        // opened still comes up.
        if (keysDown_.erase(*key)) input.keyReleased(*key);
        return;
    }
    if (e.repeat) return;
    // The dialog is modal: Back and Done act on it, and other keys are swallowed.
    if (dialog_->isShowing()) {
        if (*key == qe::KeyCode::Back) dialog_->escape();
        if (*key == qe::KeyCode::Done) dialog_->enter();
        return;
    }
    // The video covers the game: its keys do not reach the game.
    if (overlay_ && overlay_->isShowing()) return;
    keysDown_.insert(*key);
    input.keyPressed(*key);
}

void DesktopHost::handleWindowEvent(const SDL_WindowEvent& e) {
    // background_ pairs the calls: a repeated minimize does not enter the background twice, and a
    // restore from the maximized state, with no minimize before it, does not enter the foreground.
    if (e.event == SDL_WINDOWEVENT_MINIMIZED && !background_) {
        background_ = true;
        host::enterBackground();
    } else if ((e.event == SDL_WINDOWEVENT_RESTORED || e.event == SDL_WINDOWEVENT_MAXIMIZED) &&
               background_) {
        background_ = false;
        host::enterForeground();
    } else if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.event == SDL_WINDOWEVENT_MOVED) {
        syncFrameSize();
        rememberPlace();
    } else if (e.event == SDL_WINDOWEVENT_CLOSE) {
        quit_ = true;
    }
}

void DesktopHost::rememberPlace() {
    // place_ describes the plain window only. Storing a fullscreen or maximized size would lose
    // the size to come back to.
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED |
                 SDL_WINDOW_MINIMIZED))
        return;
    SDL_GetWindowPosition(window_, &place_.x, &place_.y);
    SDL_GetWindowSize(window_, &place_.width, &place_.height);
}

void DesktopHost::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Taken before the switch, because rememberPlace() ignores a window that is already
    // fullscreen.
    if (!full) rememberPlace();
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        say(std::string("cannot switch fullscreen: ") + SDL_GetError());
    syncFrameSize();
}

void DesktopHost::showExitDialog() {
    qe::HostDialog::Content quit;
    quit.title = kTitle;
    quit.lines = {"Do you want to quit the game?"};
    // The button only sets a flag; run() sees it after the pending events and leaves through its
    // normal shutdown, which saves the window place.
    quit.buttons = {{"Stay", {}}, {"Quit", [this] { quit_ = true; }}};
    // Positions in `buttons`: 0 is Stay, 1 is Quit. Reordering the buttons means changing these
    // too.
    quit.escapeButton = 0;
    quit.enterButton = 1;
    dialog_->show(std::move(quit));
}

void DesktopHost::showReviewPrompt() {
    qe::HostDialog::Content review;
    review.title = "Rate the game";
    review.lines = {"On a phone, the store's rating prompt",
                    "opens here. The desktop has no store."};
    review.buttons = {{"OK", {}}};
    dialog_->show(std::move(review));
}

bool DesktopHost::openAddress(const std::string& url) {
    qe::HostDialog::Content page;
    page.buttons = {{"OK", {}}};
    // Success means the system took the request, not that the page has loaded. The player gets a
    // dialog either way, and the result goes back to the caller.
    if (SDL_OpenURL(url.c_str()) == 0) {
        page.title = "Opened in your browser";
        page.lines = {url};
        dialog_->show(std::move(page));
        return true;
    }
    say("no browser could open " + url + ": " + SDL_GetError());
    page.title = "No browser could open this page";
    page.lines = {url, "(a phone would show its store here)"};
    dialog_->show(std::move(page));
    return false;
}

}  // namespace qm::desktop
