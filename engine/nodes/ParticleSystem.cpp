/*
 * Loads particle definitions and runs the emitters built from them. Each update() ages and moves
 * the live particles, removes the dead ones, then spawns new ones into the room left; draw() turns
 * each survivor into a textured quad, blended between its start and end values by age over life.
 * Positions are kept in the parent's space, so visit() has to save the parent's transform before
 * draw() runs. Stopping only ends the spawning, and particles already out go on until they die.
 */
#include "engine/nodes/ParticleSystem.h"

#include <cmath>
#include <numbers>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Plist.h"
#include "engine/base/Random.h"
#include "engine/device/FileUtils.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/TextureCache.h"

namespace qe {
namespace {

// With no variance the random generator is not called; vary(90, 10) gives a value between 80 and
// 100.
float vary(float value, float var) {
    return var == 0 ? value : value + randomRange(-var, var);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// A failed load is cached as a null pointer, so a bad name is logged once and not tried again.
// Callers asking for the same name share one read-only definition.
std::shared_ptr<const ParticleDef> loadParticleDef(const std::string& name) {
    static std::unordered_map<std::string, std::shared_ptr<const ParticleDef>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const ParticleDef> def;
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (path.empty()) {
        logWarning("particle file \"" + name + "\" not found");
    } else if (auto result = readPlistFile(path); !result.ok()) {
        logWarning("particle file " + result.error.message());
    } else {
        std::string error;
        if (auto parsed = parseParticleDef(*result.value, error))
            def = std::make_shared<const ParticleDef>(std::move(*parsed));
        else
            logWarning(name + ": " + error);
    }
    cache.emplace(name, def);
    return def;
}

ParticleSystem* ParticleSystem::create(const std::string& file) {
    return createAutoreleased<ParticleSystem>(file);
}

ParticleSystem* ParticleSystem::createWithDef(const ParticleDef& def) {
    auto* p = new ParticleSystem();
    p->initWithDef(def);
    p->autorelease();
    return p;
}

bool ParticleSystem::init(const std::string& file) {
    auto def = loadParticleDef(file);
    if (!def) {
        // A bad file is an effect that shows nothing, never a missing node.
        setAnchorPoint({0.5f, 0.5f});
        // def_ keeps its empty texture name on this path, which is what makes a later
        // resetSystem() return without starting anything.
        active_ = false;
        return true;
    }
    return initWithDef(*def);
}

bool ParticleSystem::initWithDef(const ParticleDef& def) {
    def_ = def;
    setAnchorPoint({0.5f, 0.5f});
    texture_ = TextureCache::getInstance().addImage(def_.texture);
    particles_.reserve(static_cast<size_t>(def_.maxParticles));
    scheduleUpdate();
    return true;
}

void ParticleSystem::resetSystem() {
    if (def_.texture.empty()) return;
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
}

void ParticleSystem::stopSystem() {
    active_ = false;
}

void ParticleSystem::emit() {
    if (static_cast<int>(particles_.size()) >= def_.maxParticles) return;
    Particle p;
    // Spawn at the emitter's position in the parent's space (particles stay where born).
    Vec2 origin = getPosition();
    p.pos = {origin.x + vary(0, def_.posVarX), origin.y + vary(0, def_.posVarY)};
    float angle = vary(def_.angle, def_.angleVar) * std::numbers::pi_v<float> / 180;
    float speed = vary(def_.speed, def_.speedVar);
    p.vel = {std::cos(angle) * speed, std::sin(angle) * speed};
    // A variance larger than the life could give zero or less, and draw() divides by this value.
    p.life = std::max(0.01f, vary(def_.life, def_.lifeVar));
    p.age = 0;
    p.size0 = std::max(0.0f, vary(def_.startSize, def_.startSizeVar));
    // A negative end size copies the start size after its variance was applied, so size0 must be
    // set first; endSizeVar is then not used.
    p.size1 = def_.endSize < 0 ? p.size0 : std::max(0.0f, vary(def_.endSize, def_.endSizeVar));
    p.spin0 = vary(def_.startSpin, def_.startSpinVar);
    p.spin1 = vary(def_.endSpin, def_.endSpinVar);
    auto varyColor = [](Color4F c, Color4F v) {
        auto ch = [](float x, float var) { return std::clamp(vary(x, var), 0.0f, 1.0f); };
        return Color4F{ch(c.r, v.r), ch(c.g, v.g), ch(c.b, v.b), ch(c.a, v.a)};
    };
    p.color0 = varyColor(def_.startColor, def_.startColorVar);
    p.color1 = varyColor(def_.endColor.value_or(def_.startColor), def_.endColorVar);
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already counts in the same step: from rest,
        // with gravityY -100 and dt 0.1, the velocity becomes -10 and the particle moves by -1.
        p.vel = p.vel + Vec2(def_.gravityX, def_.gravityY) * dt;
        p.pos = p.pos + p.vel * dt;
    }
    // Removing the dead before counting the room lets their places be refilled in this frame. It
    // also keeps age / life below 1 for draw(). New particles are added afterwards, so they start
    // at age 0 and first move in the next update.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!active_) return;
    const int room = def_.maxParticles - static_cast<int>(particles_.size());
    for (int n = particlesToEmit(def_, dt, emitCarry_, room); n > 0; --n) emit();
    elapsed_ += dt;
    // Tested after emitting, so a duration of 0 still gets one frame of particles before the
    // emitter stops.
    if (def_.duration >= 0 && elapsed_ >= def_.duration) active_ = false;
}

void ParticleSystem::visit(DrawList& list, const AffineTransform& parentToWorld, uint8_t opacity) {
    parentToWorld_ = parentToWorld;
    Node::visit(list, parentToWorld, opacity);
}

void ParticleSystem::draw(DrawList& list, const AffineTransform&, uint8_t opacity) {
    if (!texture_ || particles_.empty()) return;
    // Particles live in the parent's space; the emitter's own scale sizes them.
    float scale = getScaleX();
    for (const auto& p : particles_) {
        float t = p.age / p.life;
        float size = lerp(p.size0, p.size1, t) * scale;
        float spin = lerp(p.spin0, p.spin1, t) * std::numbers::pi_v<float> / 180;
        // The angle is negated so that a positive spin turns clockwise when y points up.
        float c = std::cos(-spin), s = std::sin(-spin);
        AffineTransform local;
        // Dividing by the texture's own width and height makes the quad a square of side `size`: a
        // 64 x 32 texture at size 16 is scaled by 0.25 across and 0.5 up.
        local.a = c * size / texture_->width();
        local.b = s * size / texture_->width();
        local.c = -s * size / texture_->height();
        local.d = c * size / texture_->height();
        float hw = texture_->width() / 2.0f, hh = texture_->height() / 2.0f;
        // Shifts the quad so that the image's centre, not its corner, lands on the particle's
        // position.
        local.tx = p.pos.x - (local.a * hw + local.c * hh);
        local.ty = p.pos.y - (local.b * hw + local.d * hh);
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Quad;
        cmd.transform = parentToWorld_ * local;
        cmd.size = {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
        cmd.texture = texture_;
        auto byte = [](float v) {
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        };
        // Alpha also takes the node's opacity, in whole numbers: 0.5 becomes 128, and with opacity
        // 128 the result is 128 * 128 / 255 = 64.
        cmd.color = {byte(lerp(p.color0.r, p.color1.r, t)), byte(lerp(p.color0.g, p.color1.g, t)),
                     byte(lerp(p.color0.b, p.color1.b, t)),
                     static_cast<uint8_t>(byte(lerp(p.color0.a, p.color1.a, t)) * opacity / 255)};
        cmd.additive = def_.additive;
        list.add(std::move(cmd));
    }
}

}  // namespace qe
