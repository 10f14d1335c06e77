#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/nodes/ParticleDef.h"
#include "engine/render/Texture.h"

namespace qe {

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
