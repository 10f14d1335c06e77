#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/Texture.h"

namespace qe {

class Value;

// One emitter's parameters, as read from a particle-definition file
// (format: assets/particles/README.md). Units: design units, seconds, degrees.
struct ParticleDef {
    std::string texture;
    int maxParticles = 100;
    float duration = -1;      // -1 = emits forever
    float emissionRate = -1;  // -1 = maxParticles / life
    float life = 1, lifeVar = 0;
    float angle = 90, angleVar = 0;
    float speed = 100, speedVar = 0;
    float gravityX = 0, gravityY = 0;
    float posVarX = 0, posVarY = 0;
    float startSize = 32, startSizeVar = 0;
    float endSize = -1, endSizeVar = 0;  // -1 = same as the start size
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    Color4F startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
    std::optional<Color4F> endColor;
    Color4F endColorVar{0, 0, 0, 0};
    bool additive = false;
};

// Parses a definition; on a wrong key returns nullopt and sets `error` to the key path.
std::optional<ParticleDef> parseParticleDef(const Value& root, std::string& error);
// Reads (and caches) a definition file by name; nullopt and one log line when bad.
std::shared_ptr<const ParticleDef> loadParticleDef(const std::string& name);

// A CPU particle emitter. Particles live in the system's parent space, so moving the
// emitter does not drag particles already out. Created running; the game usually
// stops it at once and restarts it with resetSystem() when the effect should play.
class ParticleSystem : public Node {
  public:
    static ParticleSystem* create(const std::string& definitionFile);
    static ParticleSystem* createWithDef(const ParticleDef& def);
    bool init(const std::string& definitionFile);
    bool initWithDef(const ParticleDef& def);

    // Starts emitting again from the beginning (old particles are cleared).
    void resetSystem();
    // Stops emitting; particles alive finish their lives.
    void stopSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    const ParticleDef& getDef() const { return def_; }

    void update(float dt) override;
    void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;
    void visit(DrawList& list, const AffineTransform& parentToWorld, uint8_t opacity) override;

  private:
    struct Particle {
        Vec2 pos, vel;
        float life, age;
        float size0, size1, spin0, spin1;
        Color4F color0, color1;
    };
    void emit();

    ParticleDef def_;
    TexturePtr texture_;
    std::vector<Particle> particles_;
    bool active_ = true;
    float elapsed_ = 0;
    float emitCarry_ = 0;
    AffineTransform parentToWorld_;
};

}  // namespace qe
