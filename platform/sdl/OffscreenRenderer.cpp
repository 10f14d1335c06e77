/*
 * Draws into a surface in memory and reads it back as single pixels or a PNG file. create() builds
 * the surface, the SDL renderer on it and the SdlRenderer on top, each needing the one before.
 * render() updates the surface that pixel() and savePng() read; a held frame leaves the older
 * picture there.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <filesystem>

#include <SDL_image.h>

#include "engine/base/Log.h"

namespace qe {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height) {
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (r->surface_) r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    // A failed surface ends here too, as renderer_ then stays null; r frees whatever was made.
    if (!r->renderer_) {
        logError(std::string("renderer: no off-screen target: ") + SDL_GetError());
        return nullptr;
    }
    r->drawer_ = std::make_unique<SdlRenderer>(r->renderer_);
    // Lets drawFrame() compare with the last frame and repaint only what changed.
    r->drawer_->setTargetSurface(r->surface_);
    return r;
}

OffscreenRenderer::~OffscreenRenderer() {
    // The drawer destroys its textures and the renderer draws into the surface, so each goes
    // before what it uses.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::render(const DrawList& list) {
    if (!drawer_->drawFrame(list)) return false;
    // SDL may queue draw calls; presenting carries them out, so the surface is complete when read.
    SDL_RenderPresent(renderer_);
    return true;
}

Color4B OffscreenRenderer::pixel(int x, int y) const {
    SDL_assert(x >= 0 && x < surface_->w && y >= 0 && y < surface_->h);
    // pitch is in bytes and may exceed width * 4, so rows are stepped as bytes.
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Color4B c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenRenderer::savePng(const std::string& path, std::string& error) const {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot create folder \"" + folder.string() + "\": " + ec.message();
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = "cannot write \"" + path + "\": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace qe
