// Any input: the particle reader accepts a definition or refuses it naming a key, never
// crashes. An accepted definition holds only finite numbers, and a frame of it, however
// long, emits no more particles than fit.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Plist.h"
#include "engine/nodes/ParticleDef.h"

namespace {

bool finite(const qe::Color4F& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

bool finite(const qe::ParticleDef& d) {
    const float numbers[] = {d.duration,  d.emissionRate, d.life,    d.lifeVar,
                             d.angle,     d.angleVar,     d.speed,   d.speedVar,
                             d.gravityX,  d.gravityY,     d.posVarX, d.posVarY,
                             d.startSize, d.startSizeVar, d.endSize, d.endSizeVar,
                             d.startSpin, d.startSpinVar, d.endSpin, d.endSpinVar};
    for (float n : numbers)
        if (!std::isfinite(n)) return false;
    return finite(d.startColor) && finite(d.startColorVar) && finite(d.endColorVar) &&
           (!d.endColor || finite(*d.endColor));
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const qe::PlistResult read = qe::readPlistString(input, "fuzz.plist");
    if (!read.ok()) return 0;
    std::string error;
    const auto def = qe::parseParticleDef(*read.value, error);
    if (!def) {
        if (error.find(':') == std::string::npos) std::abort();
        return 0;
    }
    if (def->maxParticles < 1 || !finite(*def) || !(emissionRateOf(*def) > 0)) std::abort();
    for (float dt : {1.0f / 60, 1.0f, 3600.0f, 1e30f}) {
        float carry = 0;
        const int count = qe::particlesToEmit(*def, dt, carry, def->maxParticles);
        if (count < 0 || count > def->maxParticles || !(carry >= 0 && carry < 1)) std::abort();
    }
    return 0;
}
