/*
 * Turns a parsed value tree into a checked set of emitter parameters, and works out how many
 * particles a frame should emit. Parsing starts from the struct's defaults and overwrites a value
 * only when its key is there and passes its type and range check; the first failure stops it with
 * an error naming the key. The emission helpers keep no state of their own: the caller holds the
 * fraction of a particle left between frames and passes it back in.
 */
#include "engine/nodes/ParticleDef.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Value.h"

namespace qe {
namespace {

// The ranges every number must lie in, both ends included: wide enough for any effect the
// screen can show, narrow enough that no product of them overflows a float.
struct Range {
    float min, max;
};
constexpr Range kCount{1, 2000};
constexpr Range kDuration{-1, 3600};      // seconds; negative = forever
constexpr Range kRate{-1, 100000};        // per second; 0 or less = maxParticles / life
// The lower end stays above zero because emissionRateOf() divides by life.
constexpr Range kLife{0.001f, 3600};      // seconds
constexpr Range kSpread{0, 3600};         // a variance of seconds
constexpr Range kAngle{-3600, 3600};      // degrees
constexpr Range kSpeed{-100000, 100000};  // units per second
constexpr Range kSpeedSpread{0, 100000};
constexpr Range kGravity{-100000, 100000};  // units per second squared
constexpr Range kOffset{0, 100000};         // spawn offset, units
constexpr Range kSize{0, 4096};             // units
constexpr Range kEndSize{-1, 4096};         // -1 = the start size
constexpr Range kSpin{-36000, 36000};       // degrees
constexpr Range kSpinSpread{0, 36000};
constexpr Range kChannel{0, 1};

std::string rangeText(Range r) {
    char text[64];
    std::snprintf(text, sizeof text, "a finite number in %g..%g", r.min, r.max);
    return text;
}

bool inRange(float v, Range r) {
    return std::isfinite(v) && v >= r.min && v <= r.max;
}

// A missing key counts as success and leaves `out` alone, so the default already stored there
// stands. On failure `out` is untouched too.
bool readNumber(const ValueMap& m, const char* key, Range range, float& out, std::string& error) {
    const Value* v = m.find(key);
    if (!v) return true;
    double number = 0;
    if (v->isReal()) {
        number = v->asReal();
    } else if (v->isInteger()) {
        number = static_cast<double>(v->asInteger());
    } else {
        error = std::string(key) + ": expected a number";
        return false;
    }
    // Compared as a double: a value past the float range must not turn into infinity first.
    if (!std::isfinite(number) || number < range.min || number > range.max) {
        error = std::string(key) + ": must be " + rangeText(range);
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

// Channels are read straight into `out`, so a missing one keeps the value the caller put there: a
// dictionary with only `a` changes only the alpha. `present` tells an absent colour from a given
// one.
bool readColor(const ValueMap& m, const char* key, Color4F& out, bool& present,
               std::string& error) {
    const Value* v = m.find(key);
    present = v != nullptr;
    if (!v) return true;
    if (!v->isDictionary()) {
        error = std::string(key) + ": expected a dictionary of r g b a";
        return false;
    }
    float* channels[] = {&out.r, &out.g, &out.b, &out.a};
    const char* names[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        if (!readNumber(v->asDictionary(), names[i], kChannel, *channels[i], error)) {
            // Puts the colour's key before the channel's, for example "startColor/r: expected a
            // number".
            error = std::string(key) + "/" + error;
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<ParticleDef> parseParticleDef(const Value& root, std::string& error) {
    if (!root.isDictionary()) {
        error = "root: expected a dictionary";
        return std::nullopt;
    }
    const ValueMap& m = root.asDictionary();
    ParticleDef d;
    const Value* texture = m.find("texture");
    if (!texture || !texture->isString() || texture->asString().empty()) {
        error = "texture: expected an image name";
        return std::nullopt;
    }
    d.texture = texture->asString();
    // The table below writes through float pointers, so the count passes through a float, which
    // holds whole numbers up to 2000 exactly.
    float maxParticles = static_cast<float>(d.maxParticles);
    struct Field {
        const char* key;
        Range range;
        float* out;
    };
    const Field fields[] = {
        {"maxParticles", kCount, &maxParticles},
        {"duration", kDuration, &d.duration},
        {"emissionRate", kRate, &d.emissionRate},
        {"life", kLife, &d.life},
        {"lifeVar", kSpread, &d.lifeVar},
        {"angle", kAngle, &d.angle},
        {"angleVar", kAngle, &d.angleVar},
        {"speed", kSpeed, &d.speed},
        {"speedVar", kSpeedSpread, &d.speedVar},
        {"gravityX", kGravity, &d.gravityX},
        {"gravityY", kGravity, &d.gravityY},
        {"posVarX", kOffset, &d.posVarX},
        {"posVarY", kOffset, &d.posVarY},
        {"startSize", kSize, &d.startSize},
        {"startSizeVar", kSize, &d.startSizeVar},
        {"endSize", kEndSize, &d.endSize},
        {"endSizeVar", kSize, &d.endSizeVar},
        {"startSpin", kSpin, &d.startSpin},
        {"startSpinVar", kSpinSpread, &d.startSpinVar},
        {"endSpin", kSpin, &d.endSpin},
        {"endSpinVar", kSpinSpread, &d.endSpinVar},
    };
    for (const auto& f : fields)
        if (!readNumber(m, f.key, f.range, *f.out, error)) return std::nullopt;
    // 2.5 passes the range check but is refused here, where the cast would have cut it to 2.
    if (maxParticles != std::floor(maxParticles)) {
        error = "maxParticles: must be a whole number";
        return std::nullopt;
    }
    d.maxParticles = static_cast<int>(maxParticles);
    bool present = false;
    if (!readColor(m, "startColor", d.startColor, present, error) ||
        !readColor(m, "startColorVar", d.startColorVar, present, error))
        return std::nullopt;
    // Seeded from the start colour, so startColor must be read first: an endColor that gives only
    // some channels takes the others from it. Without endColor the optional stays empty.
    Color4F end = d.startColor;
    if (!readColor(m, "endColor", end, present, error)) return std::nullopt;
    if (present) d.endColor = end;
    if (!readColor(m, "endColorVar", d.endColorVar, present, error)) return std::nullopt;
    if (const Value* additive = m.find("additive")) {
        if (!additive->isBool()) {
            error = "additive: expected true or false";
            return std::nullopt;
        }
        d.additive = additive->asBool();
    }
    return d;
}

// With the defaults the rate is -1, which gives 100 / 1 = 100 particles per second.
float emissionRateOf(const ParticleDef& def) {
    return def.emissionRate > 0 ? def.emissionRate : def.maxParticles / def.life;
}

int particlesToEmit(const ParticleDef& def, float dt, float& carry, int room) {
    // Written as a negation so that a NaN dt is refused too. Without room the carry does not grow
    // either.
    if (!(dt > 0) || room <= 0) return 0;
    // The carry never holds more than one full emitter: what does not fit is not owed later.
    carry = std::min(carry + emissionRateOf(def) * dt, static_cast<float>(def.maxParticles));
    const int count = std::min(static_cast<int>(carry), room);
    // Takes off the whole part, not `count`. At 100 per second and 0.016 s an empty carry becomes
    // 1.6: one particle goes out and 0.6 stays. With a carry of 5.5 and room for 2, two go out,
    // 0.5 stays and the other three are dropped.
    carry -= static_cast<float>(static_cast<int>(carry));
    return count;
}

}  // namespace qe
