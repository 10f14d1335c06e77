#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace qe {

// Draws the engine's draw lists with an SDL_Renderer: a window's or a software renderer on
// a surface (OffscreenRenderer). The design space (origin bottom-left, y up) is stretched
// onto the whole output, width and height independently (exact fit), or with
// setStretch(false) shown at its own shape in the middle with bars of the bar colour
// (fitView).
//
// Blending is straight alpha ("over"), or additive where a command asks; every vertex
// carries the command's tint with its opacity as alpha, so a sprite's colour is
// texel x tint and its coverage texel alpha x opacity.
//
// Rectangles that stay rectangles on the output (any rotation, no shear) are drawn as
// copies, which SDL's software renderer blits far faster than triangles; sheared ones as
// triangles, split so that no triangle overflows that renderer's fixed-point texturing.
//
// Textures are kept by Texture::id(): a file texture is decoded from its PNG once, in the
// background when the engine started it there (the renderer installs the decoder), a
// generated one (label text) is uploaded again only when its version changes. Entries of
// textures that no longer exist are dropped after each draw.
//
// Fast paths, each drawing the same pixels as the general one: an opaque image at full
// opacity, pixel for pixel, is copied without blending; commands under an opaque image that covers
// the whole output, and images wholly outside it, are not drawn (nor decoded).
class SdlRenderer {
  public:
    static constexpr Size kDesignSize{768, 1024};

    // `renderer` is not owned and must outlive this object.
    explicit SdlRenderer(SDL_Renderer* renderer, Size design = kDesignSize);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws `list` over what the output holds (no clear, no present).
    void draw(const DrawList& list);
    // Clears the output to the bar colour (opaque black unless set), then draws.
    void drawFrame(const DrawList& list);

    void setStretch(bool stretch) { stretch_ = stretch; }
    void setBarColor(Color4B color) { barColor_ = color; }
    // The output rectangle the design view is drawn into now: map touches through it.
    SDL_Rect view() const;
    // The software renderer's target, when the caller owns it (the off-screen renderer):
    // drawFrame then keeps the pixels of the commands a frame shares with the one before
    // and starts the next frame from them, so a still background under an animation is
    // drawn once. nullptr turns that off.
    void setTargetSurface(SDL_Surface* surface);

    // Images decoded or pixel sets copied to the renderer since construction.
    unsigned long textureUploads() const { return uploads_; }
    size_t cachedTextures() const { return textures_.size(); }
    // Pixel bytes of the images held now (4 a pixel).
    size_t cachedTextureBytes() const {
        size_t bytes = 0;
        for (const auto& [id, entry] : textures_)
            bytes += static_cast<size_t>(entry.width) * entry.height * 4;
        return bytes;
    }

  private:
    struct CachedTexture {
        std::weak_ptr<Texture> owner;
        SDL_Texture* texture = nullptr;  // nullptr: the file did not decode (logged once)
        uint64_t version = 0;
        int width = 0, height = 0;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Color mod{255, 255, 255, 255};
        SDL_ScaleMode scale = SDL_ScaleModeLinear;
        bool opaque = false;  // a file whose every pixel is opaque
    };

    // What a command drew, to tell whether the next frame draws the same.
    struct Drawn {
        DrawCommand::Kind kind;
        uint64_t texture, version;
        AffineTransform transform;
        Size size;
        Rect uv;
        Color4B color;
        bool additive;
        Vec2 from, to;
        float radius;
        Rect clip;
    };
    static Drawn drawnBy(const DrawCommand& c);
    static bool same(const Drawn& d, const DrawCommand& c);
    // Draws commands from `start` (the clips of those before it re-opened, not drawn);
    // the target's pixels are kept after the first `keepAt` commands (0: not kept).
    void drawFrom(const DrawList& list, size_t start, size_t keepAt);
    void keepPixels(size_t at);

    SDL_FPoint toPixel(Vec2 design) const;
    CachedTexture* textureFor(const TexturePtr& texture);
    bool uploadImage(CachedTexture& entry, const Texture& texture);
    bool loadFile(CachedTexture& entry, Texture& texture);
    // Commands before this one are covered by it: an opaque image over the whole output.
    size_t firstVisible(const DrawList& list);
    bool offOutput(const DrawCommand& c) const;
    bool drawAsFill(const DrawCommand& c, const CachedTexture& texture, SDL_FPoint o, SDL_FPoint x,
                    SDL_FPoint y);
    void drawQuad(const DrawCommand& c, CachedTexture& texture);
    void drawSolid(const DrawCommand& c);
    void drawMesh(SDL_Texture* texture);
    void drawSegment(const DrawCommand& c);
    void pushClip(const Rect& world);
    void popClip();
    void applyClip();
    void dropDeadTextures();

    SDL_Renderer* renderer_;
    Size design_;
    bool software_ = false;
    bool stretch_ = true;
    Color4B barColor_{0, 0, 0, 255};
    float scaleX_ = 1, scaleY_ = 1;
    int outputWidth_ = 0, outputHeight_ = 0;
    // Pixel rectangles, each already intersected with the one below; w or h 0 = empty.
    std::vector<SDL_Rect> clips_;
    std::unordered_map<uint64_t, CachedTexture> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<int> arc_;
    unsigned long uploads_ = 0;
    SDL_Surface* target_ = nullptr;
    std::vector<Drawn> previous_;  // the last frame's commands
    std::vector<uint8_t> kept_;    // the target after the first keptAt_ of them
    size_t keptAt_ = 0;
    SDL_Rect keptView_{};  // the viewport the kept pixels were drawn in
};

}  // namespace qe
