#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <SDL_image.h>

#include "engine/base/Log.h"

namespace qe {
namespace {

SDL_Color vertexColor(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size design)
    : renderer_(renderer), design_(design) {
    SDL_assert(renderer_);
    // A stadium of 2 x 33 points plus its centre is the largest mesh one command makes.
    vertices_.reserve(67);
    indices_.reserve(3 * 66);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_FPoint SdlRenderer::toPixel(Vec2 p) const {
    return {p.x * scaleX_, (design_.height - p.y) * scaleY_};
}

void SdlRenderer::drawFrame(const DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    draw(list);
}

void SdlRenderer::draw(const DrawList& list) {
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    scaleX_ = static_cast<float>(outputWidth_) / design_.width;
    scaleY_ = static_cast<float>(outputHeight_) / design_.height;
    clips_.clear();
    applyClip();
    for (const DrawCommand& c : list.commands()) {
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
            drawRect(c, nullptr);
        } else if (CachedTexture* t = textureFor(c.texture)) {
            drawRect(c, t);
        }
    }
    if (!clips_.empty()) {
        clips_.clear();
        applyClip();
    }
    dropDeadTextures();
}

SdlRenderer::CachedTexture* SdlRenderer::textureFor(const TexturePtr& texture) {
    if (!texture) return nullptr;
    auto [it, fresh] = textures_.try_emplace(texture->id());
    CachedTexture& entry = it->second;
    if (fresh) {
        entry.owner = texture;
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
        entry.blend = SDL_BLENDMODE_BLEND;
        SDL_SetTextureBlendMode(entry.texture, entry.blend);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(entry.texture, nullptr, image.pixels.data(), image.width * 4);
    ++uploads_;
    return true;
}

bool SdlRenderer::loadFile(CachedTexture& entry, const Texture& texture) {
    SDL_Surface* surface = IMG_Load(texture.path().c_str());
    if (!surface) {
        logWarning("renderer: cannot decode \"" + texture.path() + "\": " + IMG_GetError());
        return false;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.texture) {
        logWarning("renderer: cannot upload \"" + texture.path() + "\": " + SDL_GetError());
        return false;
    }
    entry.blend = SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(entry.texture, entry.blend);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    ++uploads_;
    return true;
}

void SdlRenderer::drawRect(const DrawCommand& c, CachedTexture* texture) {
    const float w = c.size.width, h = c.size.height;
    if (w == 0 || h == 0) return;
    const Vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    // Texture rows run top to bottom, content y runs up.
    const float u0 = c.uv.minX(), u1 = c.uv.maxX();
    const float vTop = c.uv.minY(), vBottom = c.uv.maxY();
    const SDL_FPoint uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    const SDL_Color color = vertexColor(c.color);
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {toPixel(c.transform.apply(corners[i])), color, uvs[i]};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_BlendMode mode = c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture) {
        if (texture->blend != mode) {
            texture->blend = mode;
            SDL_SetTextureBlendMode(texture->texture, mode);
        }
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    SDL_RenderGeometry(renderer_, texture ? texture->texture : nullptr, quad, 4, kIndices, 6);
}

void SdlRenderer::drawSegment(const DrawCommand& c) {
    if (c.radius <= 0) return;
    // The capsule is convex: one fan from its centre covers it without overlapping
    // triangles, so a translucent segment blends once everywhere.
    Vec2 along = c.to - c.from;
    float length = along.length();
    Vec2 d = length > 0 ? along * (1 / length) : Vec2(1, 0);
    Vec2 n(-d.y, d.x);
    float pixelRadius = c.radius * std::max(scaleX_, scaleY_);
    int steps =
        std::clamp(static_cast<int>(std::ceil(pixelRadius * std::numbers::pi_v<float> / 3)), 3, 32);
    const SDL_Color color = vertexColor(c.color);
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({toPixel((c.from + c.to) * 0.5f), color, {0, 0}});
    for (int end = 0; end < 2; ++end) {
        Vec2 centre = end == 0 ? c.to : c.from;
        float sign = end == 0 ? 1.0f : -1.0f;
        for (int k = 0; k <= steps; ++k) {
            float theta = std::numbers::pi_v<float> * static_cast<float>(k) / steps;
            Vec2 offset = (n * std::cos(theta) + d * std::sin(theta)) * (sign * c.radius);
            vertices_.push_back({toPixel(centre + offset), color, {0, 0}});
        }
    }
    int rim = static_cast<int>(vertices_.size()) - 1;
    for (int i = 0; i < rim; ++i) {
        indices_.push_back(0);
        indices_.push_back(1 + i);
        indices_.push_back(1 + (i + 1) % rim);
    }
    SDL_SetRenderDrawBlendMode(renderer_, c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SdlRenderer::pushClip(const Rect& world) {
    auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    int x0 = px(world.minX() * scaleX_), x1 = px(world.maxX() * scaleX_);
    int y0 = px((design_.height - world.maxY()) * scaleY_);
    int y1 = px((design_.height - world.minY()) * scaleY_);
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!clips_.empty()) r = intersect(r, clips_.back());
    clips_.push_back(r);
    applyClip();
}

void SdlRenderer::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    if (clips_.empty() || clips_.back().w == 0 || clips_.back().h == 0)
        SDL_RenderSetClipRect(renderer_, nullptr);
    else
        SDL_RenderSetClipRect(renderer_, &clips_.back());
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
