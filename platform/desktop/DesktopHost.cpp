#include "platform/desktop/DesktopHost.h"

#include <SDL_image.h>

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/Device.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HostActivity.h"
#include "engine/device/UserDefault.h"
#include "engine/plugins/SimulatedKit.h"
#include "engine/runtime/Director.h"
#include "platform/common/Start.h"
#include "platform/sdl/MixerAudioBackend.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/VideoOverlay.h"

namespace qm::desktop {
namespace {

constexpr const char* kTitle = "Quillmere";

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK || key == SDLK_BACKSPACE;
}

}  // namespace

DesktopHost::DesktopHost(DesktopOptions options) : options_(std::move(options)) {}

DesktopHost::~DesktopHost() {
    overlay_.reset();
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_Quit();
}

bool DesktopHost::openWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        qe::logError(std::string("desktop: no video: ") + SDL_GetError());
        return false;
    }
    // The surface the game was made for: 8-bit RGBA, 24-bit depth, 8-bit stencil.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.windowWidth, options_.windowHeight, flags);
    if (!window_) {
        qe::logError(std::string("desktop: cannot open a window: ") + SDL_GetError());
        return false;
    }
    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        qe::logError(std::string("desktop: no renderer: ") + SDL_GetError());
        return false;
    }
    renderer_ = std::make_unique<qe::SdlRenderer>(sdlRenderer_);
    return true;
}

void DesktopHost::installServices() {
    if (!options_.assetRoot.empty()) qe::FileUtils::getInstance().setAssetRoot(options_.assetRoot);
    qm::host::openStore(options_.storePath.empty() ? qe::UserDefault::defaultPath()
                                                   : options_.storePath);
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
    qe::setPluginKit(kit_.get());
    if (auto mixer = qe::MixerAudioBackend::open()) qe::AudioEngine::setBackend(std::move(mixer));
    qe::Application::setOpenURLHandler(
        [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    qe::HostActivity::setStaticMethod("popup1", "()V", [this] { showExitDialog(); });
    qe::Device::setVibrateHandler([](float seconds) {
        char line[48];
        std::snprintf(line, sizeof line, "vibrate %.2f s", seconds);
        qe::logInfo(line);
    });
}

void DesktopHost::uninstallServices() {
    qe::Director::getInstance().reset();
    qe::Device::setVibrateHandler({});
    qe::HostActivity::setStaticMethod("popup1", "()V", {});
    qe::Application::setOpenURLHandler({});
    // The mixer owns SDL's audio subsystem: it goes before SDL_Quit.
    qe::AudioEngine::setBackend(nullptr);
    qe::setPluginKit(nullptr);
    overlay_.reset();
    kit_.reset();
    qe::UserDefault::getInstance().close();
}

int DesktopHost::run() {
    if (!openWindow()) return 1;
    installServices();
    if (!host::startGame()) {
        uninstallServices();
        return 1;
    }
    auto& director = qe::Director::getInstance();
    director.setDrawList(&list_);

    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    const auto frameTicks =
        static_cast<Uint64>(static_cast<double>(ticksPerSecond) * kFrameSeconds);
    Uint64 due = SDL_GetPerformanceCounter();
    long frames = 0;
    while (!quit_) {
        SDL_Event e;
        if (background_) {
            // Nothing runs in the background: sleep until the window comes back.
            if (SDL_WaitEvent(&e)) handle(e);
            due = SDL_GetPerformanceCounter();
            continue;
        }
        syncFrameSize();
        while (SDL_PollEvent(&e)) handle(e);
        if (quit_) break;
        frame();
        if (options_.frames >= 0 && ++frames >= options_.frames) break;

        due += frameTicks;
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < due)
            SDL_Delay(static_cast<Uint32>((due - now) * 1000 / ticksPerSecond));
        else if (now - due > 4 * frameTicks)
            due = now;  // far behind (a stall): start the cadence afresh instead of racing
    }
    uninstallServices();
    return 0;
}

void DesktopHost::syncFrameSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    qe::Director::getInstance().setFrameSize({static_cast<float>(w), static_cast<float>(h)});
}

void DesktopHost::frame() {
    auto& director = qe::Director::getInstance();
    const auto dt = static_cast<float>(kFrameSeconds);
    if (kit_) kit_->update(dt);
    director.mainLoop(dt);
    if (overlay_) overlay_->draw(list_);
    renderer_->drawFrame(list_);
    SDL_RenderPresent(sdlRenderer_);
}

qe::Vec2 DesktopHost::toDesign(int windowX, int windowY) const {
    // Mouse events come in window points; the drawable may have more pixels (high DPI).
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    qe::Vec2 pixel(static_cast<float>(windowX) * static_cast<float>(pw) / static_cast<float>(ww),
                   static_cast<float>(windowY) * static_cast<float>(ph) / static_cast<float>(wh));
    return qe::Director::getInstance().frameToDesign(pixel);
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
            if (e.button.button != SDL_BUTTON_LEFT || touching_) break;
            if (overlay_ && overlay_->touchBegan(toDesign(e.button.x, e.button.y))) break;
            touching_ = true;
            input.touchBegan(toDesign(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (touching_) input.touchMoved(toDesign(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !touching_) break;
            touching_ = false;
            input.touchEnded(toDesign(e.button.x, e.button.y));
            break;
        case SDL_KEYDOWN:
            // The video covers the game: its keys do not reach the game.
            if (isBackKey(e.key.keysym.sym) && !e.key.repeat &&
                !(overlay_ && overlay_->isShowing()))
                input.keyPressed(qe::KeyCode::Back);
            break;
        case SDL_KEYUP:
            if (isBackKey(e.key.keysym.sym) && !(overlay_ && overlay_->isShowing()))
                input.keyReleased(qe::KeyCode::Back);
            break;
        default:
            break;
    }
}

void DesktopHost::handleWindowEvent(const SDL_WindowEvent& e) {
    if (e.event == SDL_WINDOWEVENT_MINIMIZED && !background_) {
        background_ = true;
        host::enterBackground();
    } else if ((e.event == SDL_WINDOWEVENT_RESTORED || e.event == SDL_WINDOWEVENT_MAXIMIZED) &&
               background_) {
        background_ = false;
        host::enterForeground();
    } else if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        syncFrameSize();
    } else if (e.event == SDL_WINDOWEVENT_CLOSE) {
        quit_ = true;
    }
}

void DesktopHost::showExitDialog() {
    enum { kStay = 0, kQuit = 1 };
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kStay, "Stay"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kQuit, "Quit"},
    };
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION, window_, kTitle, "Do you want to quit the game?",
        SDL_arraysize(buttons),     buttons, nullptr};
    int chosen = kStay;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        qe::logWarning(std::string("desktop: cannot show the exit dialog: ") + SDL_GetError());
        return;
    }
    if (chosen == kQuit) quit_ = true;
}

}  // namespace qm::desktop
