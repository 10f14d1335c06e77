#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numbers>

#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/render/DecodedImage.h"
#include "platform/sdl/CheckedFile.h"
#include "platform/sdl/ViewFit.h"

namespace qe {
namespace {

// How far in pixels an edge may lean and still count as upright.
constexpr float kAxisEpsilon = 1e-3f;

SDL_Color vertexColor(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A PNG file in the pixel format of every image here, the off-screen target's: SDL's
// software renderer blends a file without an alpha channel (kept run-length encoded) about
// 9x slower. Safe on any thread; nullptr with the reason in `why` when it cannot.
DecodedImagePtr decodeFile(const std::string& path, std::string* why) {
    SDL_RWops* file = openCheckedFile(path);
    SDL_Surface* decoded = file ? IMG_Load_RW(file, 1) : nullptr;
    if (!decoded) {
        if (why) *why = "cannot decode \"" + path + "\": " + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!surface) {
        if (why) *why = "cannot convert \"" + path + "\": " + SDL_GetError();
        return nullptr;
    }
    auto image = std::make_shared<DecodedImage>();
    image->width = surface->w;
    image->height = surface->h;
    image->pixels = std::shared_ptr<void>(
        surface, [](void* s) { SDL_FreeSurface(static_cast<SDL_Surface*>(s)); });
    bool opaque = true, uniform = true;
    const Uint32 first = *static_cast<const Uint32*>(surface->pixels);
    for (int y = 0; y < surface->h && (opaque || uniform); ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            opaque = opaque && (row[x] >> 24) == 0xFF;
            uniform = uniform && row[x] == first;
        }
    }
    image->opaque = opaque;
    if (uniform) {
        // ARGB8888
        image->uniform =
            Color4B{static_cast<uint8_t>(first >> 16), static_cast<uint8_t>(first >> 8),
                    static_cast<uint8_t>(first), static_cast<uint8_t>(first >> 24)};
    }
    return image;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size design)
    : renderer_(renderer), design_(design) {
    SDL_assert(renderer_);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // The PNG loader initialises itself on first use; here, before any worker decodes.
    IMG_Init(IMG_INIT_PNG);
    setImageDecoder([gameThread = SDL_ThreadID()](const std::string& path) {
        DecodedImagePtr image = decodeFile(path, nullptr);
        // SDL keeps a worker thread's error text in storage of its own thread that nothing
        // frees when a thread SDL did not start ends; the game thread keeps its own.
        if (SDL_ThreadID() != gameThread) SDL_TLSCleanup();
        return image;
    });
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, copy] : scaled_)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    for (auto& [id, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_FPoint SdlRenderer::toPixel(Vec2 p) const {
    return {p.x * scaleX_, (design_.height - p.y) * scaleY_};
}

void SdlRenderer::setTargetSurface(SDL_Surface* surface) {
    target_ = software_ ? surface : nullptr;
    previous_.clear();
    havePrevious_ = false;
}

SdlRenderer::Drawn SdlRenderer::drawnBy(const DrawCommand& c) {
    return {c.kind,
            c.texture ? c.texture->id() : 0,
            c.texture ? c.texture->version() : 0,
            c.transform,
            c.size,
            c.uv,
            c.color,
            c.additive,
            c.from,
            c.to,
            c.radius,
            c.clip};
}

bool SdlRenderer::same(const Drawn& d, const DrawCommand& c) {
    auto sameRect = [](const Rect& a, const Rect& b) {
        return a.origin.x == b.origin.x && a.origin.y == b.origin.y &&
               a.size.width == b.size.width && a.size.height == b.size.height;
    };
    const AffineTransform& t = c.transform;
    return d.kind == c.kind && d.texture == (c.texture ? c.texture->id() : 0) &&
           d.version == (c.texture ? c.texture->version() : 0) && d.transform.a == t.a &&
           d.transform.b == t.b && d.transform.c == t.c && d.transform.d == t.d &&
           d.transform.tx == t.tx && d.transform.ty == t.ty && d.size.width == c.size.width &&
           d.size.height == c.size.height && sameRect(d.uv, c.uv) && d.color.r == c.color.r &&
           d.color.g == c.color.g && d.color.b == c.color.b && d.color.a == c.color.a &&
           d.additive == c.additive && d.from.x == c.from.x && d.from.y == c.from.y &&
           d.to.x == c.to.x && d.to.y == c.to.y && d.radius == c.radius && sameRect(d.clip, c.clip);
}

bool SdlRenderer::drawFrame(const DrawList& list) {
    if (holdForImages_) {
        if (heldFrames_ < kMaxHeldFrames && !prepare(list)) {
            ++heldFrames_;
            return false;
        }
        heldFrames_ = 0;
    }
    const SDL_Rect v = view();
    SDL_Rect damage{};
    const bool partial = target_ && findDamage(list, v, damage);
    lastDamage_ = partial ? damage : v;
    if (!partial) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, barColor_.r, barColor_.g, barColor_.b, 255);
        SDL_RenderClear(renderer_);
        drawFrom(list, nullptr);
    } else if (damage.w > 0 && damage.h > 0) {
        drawFrom(list, &damage);
    }
    if (target_) {
        previous_.clear();
        for (const DrawCommand& c : list.commands()) previous_.push_back(drawnBy(c));
        previousView_ = v;
        havePrevious_ = true;
    }
    return true;
}

bool SdlRenderer::prepare(const DrawList& list) {
    using Clock = std::chrono::steady_clock;
    // About half a frame at 60 per second, leaving the rest to the game's own update.
    constexpr auto kBudget = std::chrono::milliseconds(6);
    const auto start = Clock::now();
    const SDL_Rect v = view();
    scaleX_ = static_cast<float>(v.w) / design_.width;
    scaleY_ = static_cast<float>(v.h) / design_.height;
    bool ready = true;
    for (const DrawCommand& c : list.commands()) {
        if (c.kind != DrawCommand::Kind::Quad || !c.texture || c.color.a == 0) continue;
        const TexturePtr& texture = c.texture;
        const bool uploaded = textures_.count(texture->id()) > 0;
        if (!uploaded && !texture->image() && !texture->decodeReady()) {
            ready = false;
            continue;
        }
        RectCopy copy;
        bool needsCopy =
            rectCopy(c, texture->width(), texture->height(), copy) && !copy.empty && copy.scaled &&
            !scaled_.count({texture->id(), texture->version(), copy.source.x, copy.source.y,
                            copy.source.w, copy.source.h, copy.width, copy.height});
        if (uploaded && !needsCopy) continue;
        if (Clock::now() - start > kBudget) return false;
        CachedTexture* entry = textureFor(texture);
        if (entry && needsCopy && !entry->uniform)
            scaledCopy(*entry, copy.source, copy.width, copy.height);
    }
    return ready;
}

bool SdlRenderer::findDamage(const DrawList& list, const SDL_Rect& view, SDL_Rect& damage) {
    const auto& commands = list.commands();
    if (!havePrevious_ || !SDL_RectEquals(&previousView_, &view) ||
        previous_.size() != commands.size())
        return false;
    scaleX_ = static_cast<float>(view.w) / design_.width;
    scaleY_ = static_cast<float>(view.h) / design_.height;
    SDL_Rect area{};
    for (size_t i = 0; i < commands.size(); ++i) {
        if (same(previous_[i], commands[i])) continue;
        for (const SDL_Rect& r : {pixelBounds(previous_[i]), pixelBounds(drawnBy(commands[i]))})
            if (r.w > 0 && r.h > 0) SDL_UnionRect(&area, &r, &area);
    }
    const SDL_Rect whole{0, 0, view.w, view.h};
    if (!SDL_IntersectRect(&area, &whole, &damage)) damage = {};
    // SDL's software renderer samples a turned image from where the clip starts, so one cut
    // by the damage would come out shifted: those are drawn again whole.
    for (bool grew = damage.w > 0; grew;) {
        grew = false;
        for (const DrawCommand& c : commands) {
            if (c.kind != DrawCommand::Kind::Quad || !turned(c)) continue;
            SDL_Rect r = pixelBounds(drawnBy(c)), clipped;
            if (!SDL_IntersectRect(&r, &whole, &clipped) || !SDL_HasIntersection(&clipped, &damage))
                continue;
            SDL_Rect both;
            SDL_UnionRect(&damage, &clipped, &both);
            if (SDL_RectEquals(&both, &damage)) continue;
            damage = both;
            grew = true;
        }
    }
    return true;
}

bool SdlRenderer::turned(const DrawCommand& c) const {
    const float w = c.size.width, h = c.size.height;
    const SDL_FPoint o = toPixel(c.transform.apply({0, 0}));
    const SDL_FPoint x = toPixel(c.transform.apply({w, 0}));
    const SDL_FPoint y = toPixel(c.transform.apply({0, h}));
    return std::fabs(x.y - o.y) > kAxisEpsilon || std::fabs(y.x - o.x) > kAxisEpsilon;
}

SDL_Rect SdlRenderer::pixelBounds(const Drawn& d) const {
    float x0, x1, y0, y1;
    if (d.kind == DrawCommand::Kind::PushClip || d.kind == DrawCommand::Kind::PopClip) {
        // A clip that moves changes what every command inside it shows.
        const Rect& c = d.clip;
        x0 = c.minX() * scaleX_, x1 = c.maxX() * scaleX_;
        y0 = (design_.height - c.maxY()) * scaleY_, y1 = (design_.height - c.minY()) * scaleY_;
    } else if (d.kind == DrawCommand::Kind::Segment) {
        const SDL_FPoint a = toPixel(d.from), b = toPixel(d.to);
        const float r = d.radius * std::max(scaleX_, scaleY_);
        x0 = std::min(a.x, b.x) - r, x1 = std::max(a.x, b.x) + r;
        y0 = std::min(a.y, b.y) - r, y1 = std::max(a.y, b.y) + r;
    } else {
        const float w = d.size.width, h = d.size.height;
        const SDL_FPoint corners[] = {
            toPixel(d.transform.apply({0, 0})), toPixel(d.transform.apply({w, 0})),
            toPixel(d.transform.apply({0, h})), toPixel(d.transform.apply({w, h}))};
        x0 = x1 = corners[0].x, y0 = y1 = corners[0].y;
        for (const SDL_FPoint& p : corners) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    }
    // Two pixels' margin: smooth sampling and rounding to pixel edges reach no further.
    const int left = static_cast<int>(std::floor(x0)) - 2,
              top = static_cast<int>(std::floor(y0)) - 2;
    const int right = static_cast<int>(std::ceil(x1)) + 2,
              bottom = static_cast<int>(std::ceil(y1)) + 2;
    return {left, top, right - left, bottom - top};
}

SDL_Rect SdlRenderer::view() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return fitView(w, h, design_, stretch_);
}

void SdlRenderer::draw(const DrawList& list) {
    // Pixels drawn outside a frame: the next frame cannot start from the last one's.
    havePrevious_ = false;
    drawFrom(list, nullptr);
}

void SdlRenderer::drawFrom(const DrawList& list, const SDL_Rect* damage) {
    // Clip rectangles and every vertex are relative to the viewport from here on.
    const SDL_Rect v = view();
    SDL_RenderSetViewport(renderer_, &v);
    outputWidth_ = v.w;
    outputHeight_ = v.h;
    scaleX_ = static_cast<float>(outputWidth_) / design_.width;
    scaleY_ = static_cast<float>(outputHeight_) / design_.height;
    clips_.clear();
    baseClip_ = damage ? *damage : SDL_Rect{0, 0, v.w, v.h};
    if (damage) {
        // Only the damage is drawn again, from the bar colour up, over the last frame.
        SDL_RenderSetClipRect(renderer_, &baseClip_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, barColor_.r, barColor_.g, barColor_.b, 255);
        SDL_RenderFillRect(renderer_, &baseClip_);
    }
    const auto& commands = list.commands();
    // What an opaque image covers needs no drawing.
    const size_t start = firstVisible(list);
    for (size_t i = 0; i < start; ++i) {
        if (commands[i].kind == DrawCommand::Kind::PushClip) pushClip(commands[i].clip);
        if (commands[i].kind == DrawCommand::Kind::PopClip) popClip();
    }
    applyClip();
    for (size_t i = start; i < commands.size(); ++i) {
        if (damage && commands[i].kind != DrawCommand::Kind::PushClip &&
            commands[i].kind != DrawCommand::Kind::PopClip) {
            const SDL_Rect r = pixelBounds(drawnBy(commands[i]));
            if (!SDL_HasIntersection(&r, damage)) continue;
        }
        const DrawCommand& c = commands[i];
        switch (c.kind) {
            case DrawCommand::Kind::PushClip:
                pushClip(c.clip);
                continue;
            case DrawCommand::Kind::PopClip:
                popClip();
                continue;
            default:
                break;
        }
        if (c.color.a == 0) continue;
        if (!clips_.empty() && (clips_.back().w == 0 || clips_.back().h == 0)) continue;
        if (c.kind == DrawCommand::Kind::Segment) {
            drawSegment(c);
        } else if (c.kind == DrawCommand::Kind::Solid) {
            drawSolid(c);
        } else if (offOutput(c)) {
            continue;
        } else if (CachedTexture* t = textureFor(c.texture)) {
            drawQuad(c, *t);
        }
    }
    clips_.clear();
    baseClip_ = {};
    applyClip();
    dropDeadTextures();
    dropOldScaledCopies();
    ++frame_;
}

SdlRenderer::CachedTexture* SdlRenderer::textureFor(const TexturePtr& texture) {
    if (!texture) return nullptr;
    auto [it, fresh] = textures_.try_emplace(texture->id());
    CachedTexture& entry = it->second;
    if (fresh) {
        entry.owner = texture;
        entry.id = texture->id();
        if (texture->image() ? !uploadImage(entry, *texture) : !loadFile(entry, *texture))
            return nullptr;
    } else if (texture->image() && entry.version != texture->version()) {
        if (!uploadImage(entry, *texture)) return nullptr;
    }
    return entry.texture ? &entry : nullptr;
}

bool SdlRenderer::uploadImage(CachedTexture& entry, const Texture& texture) {
    entry.version = texture.version();
    const RgbaImage& image = *texture.image();
    if (image.empty()) return false;
    if (entry.texture && (entry.width != image.width || entry.height != image.height)) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (!entry.texture) {
            logError(std::string("renderer: cannot make a text texture: ") + SDL_GetError());
            return false;
        }
        entry.width = image.width;
        entry.height = image.height;
        entry.mod = {255, 255, 255, 255};
        entry.blend = SDL_BLENDMODE_BLEND;
        SDL_SetTextureBlendMode(entry.texture, entry.blend);
        entry.scale = SDL_ScaleModeLinear;
        SDL_SetTextureScaleMode(entry.texture, entry.scale);
    }
    SDL_UpdateTexture(entry.texture, nullptr, image.pixels.data(), image.width * 4);
    ++uploads_;
    return true;
}

bool SdlRenderer::loadFile(CachedTexture& entry, Texture& texture) {
    DecodedImagePtr image = texture.takeDecoded();
    if (!image) {
        std::string why;
        image = decodeFile(texture.path(), &why);
        if (!image) {
            logWarning("renderer: " + why);
            return false;
        }
    }
    auto* surface = static_cast<SDL_Surface*>(image->pixels.get());
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = image->width;
    entry.height = image->height;
    entry.opaque = image->opaque;
    entry.uniform = image->uniform;
    if (!entry.texture) {
        logWarning("renderer: cannot upload \"" + texture.path() + "\": " + SDL_GetError());
        return false;
    }
    entry.blend = SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(entry.texture, entry.blend);
    entry.scale = SDL_ScaleModeLinear;
    SDL_SetTextureScaleMode(entry.texture, entry.scale);
    ++uploads_;
    return true;
}

namespace {

// Pixel-space edges of a command's content rectangle: corner `origin` (content (0, 0)),
// `across` to content (w, 0) and `up` to content (0, h).
struct Parallelogram {
    SDL_FPoint origin, across, up;
};

float dot(SDL_FPoint a, SDL_FPoint b) {
    return a.x * b.x + a.y * b.y;
}

float cross(SDL_FPoint a, SDL_FPoint b) {
    return a.x * b.y - a.y * b.x;
}

float length(SDL_FPoint a) {
    return std::sqrt(dot(a, a));
}

// The upright rectangle spanned by two corners, its edges on the nearest pixel edges.
// SDL's software renderer truncates a rectangle's position and size separately, which
// opens one-pixel gaps between neighbours; whole numbers pass through unchanged.
SDL_FRect snappedRect(SDL_FPoint a, SDL_FPoint b) {
    float x0 = std::round(std::min(a.x, b.x)), x1 = std::round(std::max(a.x, b.x));
    float y0 = std::round(std::min(a.y, b.y)), y1 = std::round(std::max(a.y, b.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

bool unturnedRect(SDL_FPoint o, SDL_FPoint x, SDL_FPoint y) {
    return std::fabs(x.y - o.y) <= kAxisEpsilon && std::fabs(y.x - o.x) <= kAxisEpsilon;
}

// SDL 2's software triangle filler textures in 32-bit fixed point: a triangle whose pixel
// area times its texture's side passes 2^31 / 8 (about 2.7e8) samples wrong texels, and
// with some vertex orders reads outside the texture. Half of that is the limit here.
constexpr double kMaxAreaTimesTexel = (double(1u << 31) / 8) / 2;

}  // namespace

SDL_Texture* SdlRenderer::scaledCopy(CachedTexture& texture, const SDL_Rect& source, int width,
                                     int height) {
    if (width <= 0 || height <= 0 || width > kMaxImageFileSide || height > kMaxImageFileSide)
        return nullptr;
    const ScaledKey key{texture.id, texture.version, source.x, source.y,
                        source.w,   source.h,        width,    height};
    auto [it, fresh] = scaled_.try_emplace(key);
    ScaledCopy& copy = it->second;
    copy.lastFrame = frame_;
    if (!fresh) return copy.texture;
    copy.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     width, height);
    if (!copy.texture) return nullptr;
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.texture, 255);
    SDL_SetTextureScaleMode(texture.texture, SDL_ScaleModeLinear);
    texture.blend = SDL_BLENDMODE_NONE;
    texture.mod = {255, 255, 255, 255};
    texture.scale = SDL_ScaleModeLinear;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_SetRenderTarget(renderer_, copy.texture);
    SDL_RenderCopy(renderer_, texture.texture, &source, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, &viewport);
    applyClip();
    return copy.texture;
}

void SdlRenderer::dropOldScaledCopies() {
    // Kept a second after its last draw: a partial frame leaves most of them undrawn.
    constexpr unsigned long kKeepFrames = 60;
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (frame_ - it->second.lastFrame > kKeepFrames || !textures_.count(it->first.id)) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlRenderer::rectCopy(const DrawCommand& c, int textureWidth, int textureHeight,
                           RectCopy& copy) const {
    const float w = c.size.width, h = c.size.height;
    if (w == 0 || h == 0) return false;
    SDL_FPoint o = toPixel(c.transform.apply({0, 0}));
    SDL_FPoint x = toPixel(c.transform.apply({w, 0}));
    SDL_FPoint y = toPixel(c.transform.apply({0, h}));
    Parallelogram p{o, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}};
    float acrossLength = length(p.across), upLength = length(p.up);
    if (acrossLength == 0 || upLength == 0) return false;
    if (std::fabs(dot(p.across, p.up)) > kAxisEpsilon * acrossLength * upLength) return false;
    // Texture rows run down; content y runs up, so an unmirrored content box has its
    // up edge pointing up the screen (negative cross product in pixel space).
    int flip = SDL_FLIP_NONE;
    if (cross(p.across, p.up) > 0) flip ^= SDL_FLIP_VERTICAL;
    if (c.uv.size.width < 0) flip ^= SDL_FLIP_HORIZONTAL;
    if (c.uv.size.height < 0) flip ^= SDL_FLIP_VERTICAL;
    auto texel = [](float v, int size) { return static_cast<int>(std::lround(v * size)); };
    int sx0 = texel(std::min(c.uv.minX(), c.uv.maxX()), textureWidth);
    int sx1 = texel(std::max(c.uv.minX(), c.uv.maxX()), textureWidth);
    int sy0 = texel(std::min(c.uv.minY(), c.uv.maxY()), textureHeight);
    int sy1 = texel(std::max(c.uv.minY(), c.uv.maxY()), textureHeight);
    copy.source = {sx0, sy0, sx1 - sx0, sy1 - sy0};
    copy.empty = sx1 <= sx0 || sy1 <= sy0;
    copy.angle = 0;
    if (std::fabs(p.across.y) <= kAxisEpsilon * acrossLength) {
        // Unturned, mirrored left-right, or turned half way round. With the x edge
        // pointing left, the orientation test above has the vertical sense backwards:
        // both flips together turn a mirror into a half turn and back.
        if (p.across.x < 0) flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
        copy.dest = snappedRect(o, {x.x, y.y});
    } else {
        SDL_FPoint centre{o.x + (p.across.x + p.up.x) / 2, o.y + (p.across.y + p.up.y) / 2};
        copy.angle = std::atan2(p.across.y, p.across.x) * 180 / std::numbers::pi;
        copy.dest = {centre.x - acrossLength / 2, centre.y - upLength / 2, acrossLength, upLength};
    }
    copy.flip = flip;
    copy.width = static_cast<int>(std::lround(copy.dest.w));
    copy.height = static_cast<int>(std::lround(copy.dest.h));
    copy.scaled = software_ && (copy.width != copy.source.w || copy.height != copy.source.h);
    return true;
}

void SdlRenderer::drawQuad(const DrawCommand& c, CachedTexture& texture) {
    const float w = c.size.width, h = c.size.height;
    if (w == 0 || h == 0) return;
    SDL_FPoint o = toPixel(c.transform.apply({0, 0}));
    SDL_FPoint x = toPixel(c.transform.apply({w, 0}));
    SDL_FPoint y = toPixel(c.transform.apply({0, h}));
    Parallelogram p{o, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}};
    if (length(p.across) == 0 || length(p.up) == 0) return;

    SDL_BlendMode mode = c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_Color color = vertexColor(c.color);

    if (texture.uniform && unturnedRect(o, x, y)) {
        // One colour all over, such as a dimming layer: a fill costs a fraction of a copy.
        const Color4B u = *texture.uniform;
        auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_SetRenderDrawColor(renderer_, times(u.r, color.r), times(u.g, color.g),
                               times(u.b, color.b), times(u.a, color.a));
        SDL_FRect r = snappedRect(o, {x.x, y.y});
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    RectCopy copy;
    if (rectCopy(c, texture.width, texture.height, copy)) {
        // Still a rectangle on the output: a rotated, flipped copy.
        if (copy.empty) return;
        if (texture.mod.r != color.r || texture.mod.g != color.g || texture.mod.b != color.b) {
            SDL_SetTextureColorMod(texture.texture, color.r, color.g, color.b);
            texture.mod.r = color.r, texture.mod.g = color.g, texture.mod.b = color.b;
        }
        if (texture.mod.a != color.a) {
            SDL_SetTextureAlphaMod(texture.texture, color.a);
            texture.mod.a = color.a;
        }
        const double angle = copy.angle;
        const SDL_Rect& source = copy.source;
        const SDL_FRect& dest = copy.dest;
        // Smooth sampling costs the software renderer's turned copies about 2.5x their
        // time; there they take the nearest texel, which keeps busy frames within 1/60 s.
        SDL_ScaleMode scale = software_ && angle != 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_Texture* drawn = texture.texture;
        const SDL_Rect* from = &source;
        if (copy.scaled) {
            // Scaled once into a copy of the drawn size, then copied pixel for pixel or only
            // turned: a clip then cuts it without shifting where it samples, and a still or
            // turning image is not scaled again every frame.
            if (SDL_Texture* scaled = scaledCopy(texture, source, copy.width, copy.height)) {
                SDL_SetTextureColorMod(scaled, color.r, color.g, color.b);
                SDL_SetTextureAlphaMod(scaled, color.a);
                SDL_SetTextureBlendMode(scaled, mode == SDL_BLENDMODE_BLEND && texture.opaque &&
                                                        color.a == 255 && angle == 0
                                                    ? SDL_BLENDMODE_NONE
                                                    : mode);
                SDL_SetTextureScaleMode(scaled, scale);
                drawn = scaled;
                from = nullptr;
            }
        }
        if (drawn == texture.texture) {
            // An opaque image copied pixel for pixel replaces what is below it either way.
            if (mode == SDL_BLENDMODE_BLEND && texture.opaque && color.a == 255 && angle == 0 &&
                dest.w == source.w && dest.h == source.h)
                mode = SDL_BLENDMODE_NONE;
            if (texture.blend != mode) {
                texture.blend = mode;
                SDL_SetTextureBlendMode(texture.texture, mode);
            }
            if (texture.scale != scale) {
                texture.scale = scale;
                SDL_SetTextureScaleMode(texture.texture, scale);
            }
        }
        SDL_RenderCopyExF(renderer_, drawn, from, &dest, angle, nullptr,
                          static_cast<SDL_RendererFlip>(copy.flip));
        return;
    }

    if (texture.blend != mode) {
        texture.blend = mode;
        SDL_SetTextureBlendMode(texture.texture, mode);
    }
    // Sheared: triangles on an n x n grid, fine enough for the software filler. The vertex
    // colours carry the tint; where a renderer also applies the texture's modulation to
    // triangles, the one left by an earlier copy must not tint them twice.
    if (texture.mod.r != 255 || texture.mod.g != 255 || texture.mod.b != 255 ||
        texture.mod.a != 255) {
        SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture.texture, 255);
        texture.mod = {255, 255, 255, 255};
    }
    double area = std::fabs(cross(p.across, p.up));
    int texels = std::max(texture.width, texture.height);
    int n = std::clamp(
        static_cast<int>(std::ceil(std::sqrt(area * texels / 2 / kMaxAreaTimesTexel))), 1, 32);
    vertices_.clear();
    indices_.clear();
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            float s = static_cast<float>(i) / n, t = static_cast<float>(j) / n;
            SDL_FPoint at{o.x + p.across.x * s + p.up.x * t, o.y + p.across.y * s + p.up.y * t};
            // Texture rows run top to bottom, content y runs up.
            SDL_FPoint uv{c.uv.minX() + c.uv.size.width * s,
                          c.uv.minY() + c.uv.size.height * (1 - t)};
            vertices_.push_back({at, color, uv});
        }
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            int a = j * (n + 1) + i, b = a + 1, d = a + n + 1, e = d + 1;
            indices_.insert(indices_.end(), {a, b, e, a, e, d});
        }
    }
    drawMesh(texture.texture);
}

void SdlRenderer::drawSolid(const DrawCommand& c) {
    const float w = c.size.width, h = c.size.height;
    if (w == 0 || h == 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_FPoint o = toPixel(c.transform.apply({0, 0}));
    SDL_FPoint x = toPixel(c.transform.apply({w, 0}));
    SDL_FPoint y = toPixel(c.transform.apply({0, h}));
    const SDL_Color color = vertexColor(c.color);
    if (std::fabs(x.y - o.y) <= kAxisEpsilon && std::fabs(y.x - o.x) <= kAxisEpsilon) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_FRect r = snappedRect(o, {x.x, y.y});
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    SDL_FPoint far{x.x + y.x - o.x, x.y + y.y - o.y};
    vertices_.assign(
        {{o, color, {0, 0}}, {x, color, {0, 0}}, {far, color, {0, 0}}, {y, color, {0, 0}}});
    indices_.assign({0, 1, 2, 0, 2, 3});
    drawMesh(nullptr);
}

namespace {

bool unturned(SDL_FPoint o, SDL_FPoint x, SDL_FPoint y) {
    return std::fabs(x.y - o.y) <= kAxisEpsilon && std::fabs(y.x - o.x) <= kAxisEpsilon;
}

}  // namespace

bool SdlRenderer::offOutput(const DrawCommand& c) const {
    if (c.kind != DrawCommand::Kind::Quad) return false;
    const float w = c.size.width, h = c.size.height;
    SDL_FPoint corners[] = {toPixel(c.transform.apply({0, 0})), toPixel(c.transform.apply({w, 0})),
                            toPixel(c.transform.apply({0, h})), toPixel(c.transform.apply({w, h}))};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const SDL_FPoint& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // A pixel's margin: rounding to pixel edges never reaches further.
    return x1 < -1 || y1 < -1 || x0 > static_cast<float>(outputWidth_) + 1 ||
           y0 > static_cast<float>(outputHeight_) + 1;
}

size_t SdlRenderer::firstVisible(const DrawList& list) {
    const auto& commands = list.commands();
    int depth = 0;  // clips open around the command, counted from the end
    for (size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawCommand::Kind::PopClip) ++depth;
        if (c.kind == DrawCommand::Kind::PushClip) --depth;
        if (depth != 0 || c.kind != DrawCommand::Kind::Quad || c.additive || c.color.a != 255)
            continue;
        const float w = c.size.width, h = c.size.height;
        SDL_FPoint o = toPixel(c.transform.apply({0, 0}));
        SDL_FPoint x = toPixel(c.transform.apply({w, 0}));
        SDL_FPoint y = toPixel(c.transform.apply({0, h}));
        if (!unturned(o, x, y)) continue;
        SDL_FRect r = snappedRect(o, {x.x, y.y});
        if (r.x > 0 || r.y > 0 || r.x + r.w < static_cast<float>(outputWidth_) ||
            r.y + r.h < static_cast<float>(outputHeight_))
            continue;
        const CachedTexture* t = textureFor(c.texture);
        if (t && t->opaque) return i;
    }
    return 0;
}

void SdlRenderer::drawMesh(SDL_Texture* texture) {
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SdlRenderer::drawSegment(const DrawCommand& c) {
    if (c.radius <= 0) return;
    Vec2 along = c.to - c.from;
    float lineLength = along.length();
    Vec2 d = lineLength > 0 ? along * (1 / lineLength) : Vec2(1, 0);
    Vec2 n = Vec2(-d.y, d.x) * c.radius;
    float pixelRadius = c.radius * std::max(scaleX_, scaleY_);
    int steps =
        std::clamp(static_cast<int>(std::ceil(pixelRadius * std::numbers::pi_v<float> / 3)), 3, 32);
    // The body in pieces about four radii long and a fan at each end, all sharing edges and
    // none overlapping, so a translucent segment blends once everywhere. Short pieces keep
    // each triangle's bounding box small: the software filler walks all of it.
    int pieces = std::clamp(static_cast<int>(std::ceil(lineLength / (4 * c.radius))), 1, 64);
    const SDL_Color color = vertexColor(c.color);
    vertices_.clear();
    indices_.clear();
    auto vertex = [&](Vec2 p) {
        vertices_.push_back({toPixel(p), color, {0, 0}});
        return static_cast<int>(vertices_.size()) - 1;
    };
    for (int i = 0; i <= pieces; ++i) {
        Vec2 at = c.from + along * (static_cast<float>(i) / pieces);
        vertex(at + n);
        vertex(at - n);
    }
    // One half of each piece now, the other after the caps: SDL's software renderer turns
    // two consecutive triangles that make an upright rectangle into a rectangle fill
    // whose edges it truncates to whole pixels, leaving gaps between the pieces.
    for (int a = 0; a < 2 * pieces; a += 2) indices_.insert(indices_.end(), {a, a + 1, a + 3});
    // A cap: the half circle from the body's left corner (+n) round the outside to its
    // right one (-n), cut across the line into trapezoids. A fan from the end point would
    // do, but SDL's software filler leaves pixel holes where many thin triangles meet.
    std::vector<int>& arc = arc_;
    auto cap = [&](Vec2 centre, Vec2 outward, int leftIndex, int rightIndex) {
        arc.assign(1, leftIndex);
        for (int k = 1; k < steps; ++k) {
            float theta = std::numbers::pi_v<float> * static_cast<float>(k) / steps;
            arc.push_back(
                vertex(centre + n * std::cos(theta) + outward * (c.radius * std::sin(theta))));
        }
        arc.push_back(rightIndex);
        int k = 0;
        for (; k + 1 < steps - k - 1; ++k)
            indices_.insert(indices_.end(), {arc[k], arc[k + 1], arc[steps - k - 1], arc[k],
                                             arc[steps - k - 1], arc[steps - k]});
        if (k + 1 == steps - k - 1)
            indices_.insert(indices_.end(), {arc[k], arc[k + 1], arc[k + 2]});
    };
    cap(c.to, d, 2 * pieces, 2 * pieces + 1);
    cap(c.from, d * -1, 0, 1);
    for (int a = 0; a < 2 * pieces; a += 2) indices_.insert(indices_.end(), {a, a + 3, a + 2});
    SDL_SetRenderDrawBlendMode(renderer_, c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    drawMesh(nullptr);
}

void SdlRenderer::pushClip(const Rect& world) {
    auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    int x0 = px(world.minX() * scaleX_), x1 = px(world.maxX() * scaleX_);
    int y0 = px((design_.height - world.maxY()) * scaleY_);
    int y1 = px((design_.height - world.minY()) * scaleY_);
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    r = intersect(r, clips_.empty() ? baseClip_ : clips_.back());
    clips_.push_back(r);
    applyClip();
}

void SdlRenderer::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    const SDL_Rect& r = clips_.empty() ? baseClip_ : clips_.back();
    if (r.w == 0 || r.h == 0)
        SDL_RenderSetClipRect(renderer_, nullptr);
    else
        SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::dropDeadTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace qe
