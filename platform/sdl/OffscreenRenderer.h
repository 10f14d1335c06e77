#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/base/Geometry.h"
#include "platform/sdl/SdlRenderer.h"

namespace qe {

// Renders draw lists into an image in memory with SDL's software renderer: no window, no
// display and no SDL_Init needed. Used by the headless driver's `shot` and by the tests.
class OffscreenRenderer {
  public:
    // Output size in pixels; the design space is stretched onto it (exact fit).
    static std::unique_ptr<OffscreenRenderer> create(int width = 768, int height = 1024);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Clears to opaque black and draws `list`.
    // False when the renderer held the last frame (SdlRenderer::setHoldForImages).
    bool render(const DrawList& list);
    // The pixel at column x, row y (origin top-left) of the last render.
    Color4B pixel(int x, int y) const;
    // Writes the image as PNG, creating missing folders; false with a reason in `error`.
    bool savePng(const std::string& path, std::string& error) const;

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    SdlRenderer& renderer() { return *drawer_; }

  private:
    OffscreenRenderer() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
};

}  // namespace qe
