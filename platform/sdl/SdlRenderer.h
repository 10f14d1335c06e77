#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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
    // Clears the output to the bar colour (opaque black unless set), then draws. False
    // when it held the last frame instead (see setHoldForImages): nothing to present.
    bool drawFrame(const DrawList& list);
    // On: while a frame needs an image still decoding, or more uploads and scaled copies
    // than fit in one frame's time, drawFrame does that work only, draws nothing and the
    // output keeps the last frame, for at most kMaxHeldFrames in a row; a new screen shows
    // a frame or two later instead of in one long frame. Off (the default): every frame is
    // drawn, waiting for its images, as a shot must be.
    void setHoldForImages(bool hold) { holdForImages_ = hold; }
    static constexpr int kMaxHeldFrames = 15;

    void setStretch(bool stretch) { stretch_ = stretch; }
    void setBarColor(Color4B color) { barColor_ = color; }
    // The output rectangle the design view is drawn into now: map touches through it.
    SDL_Rect view() const;
    // The software renderer's target, when the caller owns it (the off-screen renderer):
    // drawFrame then draws again only where a frame's commands differ from the last
    // frame's, over the pixels that frame left, so a still screen under an animation is
    // drawn once. nullptr turns that off.
    void setTargetSurface(SDL_Surface* surface);
    // The part of the view (viewport pixels) the last drawFrame drew again; outside it the
    // target still shows the frame before.
    SDL_Rect lastDamage() const { return lastDamage_; }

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
        bool opaque = false;             // a file whose every pixel is opaque
        std::optional<Color4B> uniform;  // a file whose every pixel is this colour
        uint64_t id = 0;                 // the Texture's
    };
    // A part of a texture scaled to a size in whole pixels.
    struct ScaledKey {
        uint64_t id, version;
        int x, y, w, h, width, height;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const {
            size_t h = std::hash<uint64_t>()(k.id) ^ (k.version * 0x9E3779B97F4A7C15ull);
            for (int v : {k.x, k.y, k.w, k.h, k.width, k.height})
                h = h * 1000003u ^ static_cast<size_t>(v);
            return h;
        }
    };
    // How a quad that stays a rectangle on the output is copied.
    struct RectCopy {
        SDL_Rect source;   // texels
        SDL_FRect dest;    // output pixels, before turning
        double angle = 0;  // degrees
        int flip = SDL_FLIP_NONE;
        int width = 0, height = 0;  // dest in whole pixels
        bool empty = false;         // no texel to copy
        bool scaled = false;        // drawn through a scaled copy
    };
    struct ScaledCopy {
        SDL_Texture* texture = nullptr;
        unsigned long lastFrame = 0;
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
    // Draws the commands, all of them or only within `damage` (output pixels) over what the
    // last frame left.
    void drawFrom(const DrawList& list, const SDL_Rect* damage);
    // False when this frame must be drawn whole; else where it differs from the last one
    // (empty: nowhere).
    bool findDamage(const DrawList& list, const SDL_Rect& view, SDL_Rect& damage);
    // A copy that turns its image by other than half turns.
    bool turned(const DrawCommand& c) const;
    // The output pixels a command can touch, with a margin.
    SDL_Rect pixelBounds(const Drawn& d) const;

    SDL_FPoint toPixel(Vec2 design) const;
    CachedTexture* textureFor(const TexturePtr& texture);
    bool uploadImage(CachedTexture& entry, const Texture& texture);
    bool loadFile(CachedTexture& entry, Texture& texture);
    // Commands before this one are covered by it: an opaque image over the whole output.
    size_t firstVisible(const DrawList& list);
    bool offOutput(const DrawCommand& c) const;
    // Uploads and scaled copies the frame needs, within one frame's budget; false when some
    // are left or an image is still decoding.
    bool prepare(const DrawList& list);
    // False for a sheared quad, which is drawn as triangles.
    bool rectCopy(const DrawCommand& c, int textureWidth, int textureHeight, RectCopy& copy) const;
    void drawQuad(const DrawCommand& c, CachedTexture& texture);
    void drawSolid(const DrawCommand& c);
    void drawMesh(SDL_Texture* texture);
    void drawSegment(const DrawCommand& c);
    void pushClip(const Rect& world);
    void popClip();
    void applyClip();
    void dropDeadTextures();
    // `source` of `texture` scaled to width x height (pixels), made on first use; nullptr
    // when it cannot be.
    SDL_Texture* scaledCopy(CachedTexture& texture, const SDL_Rect& source, int width, int height);
    void dropOldScaledCopies();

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
    std::unordered_map<ScaledKey, ScaledCopy, ScaledKeyHash> scaled_;
    unsigned long frame_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<int> arc_;
    unsigned long uploads_ = 0;
    SDL_Surface* target_ = nullptr;
    // The clip under every pushed one: the damage being drawn, or the whole view.
    SDL_Rect baseClip_{};
    std::vector<Drawn> previous_;  // the last frame's commands, what the target shows
    SDL_Rect previousView_{};
    SDL_Rect lastDamage_{};
    bool havePrevious_ = false;
    bool holdForImages_ = false;
    int heldFrames_ = 0;
};

}  // namespace qe
