#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace qe {

class Value;

// One emitter's parameters, as read from a particle-definition file
// (format and the range of every number: assets/particles/README.md). Units: design units,
// seconds, degrees.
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

// Parses a definition. A wrong type, a number that is not finite or outside its range:
// nullopt, and `error` names the key path and what it must be.
std::optional<ParticleDef> parseParticleDef(const Value& root, std::string& error);

// Particles per second the emitter aims for (the rate, or maxParticles / life when unset).
float emissionRateOf(const ParticleDef& def);

// How many particles one frame of `dt` seconds emits, with `carry` the fraction left from
// the frames before (updated). Never more than `room`, the particles that still fit, so a
// long frame or a huge rate cannot loop the emitter.
int particlesToEmit(const ParticleDef& def, float dt, float& carry, int room);

}  // namespace qe
