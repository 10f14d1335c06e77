/*
 * Checks the limits on the numbers in a particle definition, and the arithmetic that turns an
 * emission rate into a count for one frame. Two tests wrap plist fragments in a minimal document,
 * read it and hand the result to parseParticleDef, which gives either a definition or an error
 * text. The third fills in a definition by hand and calls particlesToEmit directly.
 */
#include "engine/nodes/ParticleDef.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Plist.h"
#include "engine/base/Value.h"

namespace qe {
namespace {

// A definition with one extra entry (a plist fragment) after its texture.
std::optional<ParticleDef> parse(const std::string& entry, std::string& error) {
    const std::string xml =
        "<plist version=\"1.0\"><dict><key>texture</key><string>spark.png</string>" + entry +
        "</dict></plist>";
    // The fragment must be well-formed, because the document has to read successfully before its
    // numbers are judged. Even nan and inf must get through this step, so that the refusal comes
    // from parseParticleDef.
    PlistResult read = readPlistString(xml, "test.plist");
    EXPECT_TRUE(read.ok()) << read.error.message();
    return parseParticleDef(*read.value, error);
}

TEST(ParticleDef, NumbersThatAreNotFiniteOrOutOfRangeAreRefusedByName) {
    struct Case {
        const char* entry;
        const char* field;
    };
    // Some of these are finite and still refused: 1e39 is beyond the largest float, about 3.4e38,
    // and 2.5 is no whole number. An entry inside a colour is named by its path, as in
    // "startColor/g".
    const Case cases[] = {
        {"<key>maxParticles</key><real>nan</real>", "maxParticles: must be"},
        {"<key>maxParticles</key><real>2.5</real>", "maxParticles: must be a whole number"},
        {"<key>maxParticles</key><integer>0</integer>", "maxParticles: must be"},
        {"<key>emissionRate</key><real>2e9</real>", "emissionRate: must be"},
        {"<key>emissionRate</key><real>1e12</real>", "emissionRate: must be"},
        {"<key>emissionRate</key><real>inf</real>", "emissionRate: must be"},
        {"<key>emissionRate</key><real>nan</real>", "emissionRate: must be"},
        {"<key>life</key><real>0</real>", "life: must be"},
        {"<key>life</key><real>nan</real>", "life: must be"},
        {"<key>duration</key><real>-inf</real>", "duration: must be"},
        {"<key>speed</key><real>1e39</real>", "speed: must be"},
        {"<key>gravityY</key><real>-nan</real>", "gravityY: must be"},
        {"<key>startSize</key><real>-3</real>", "startSize: must be"},
        {"<key>endSpin</key><real>inf</real>", "endSpin: must be"},
        {"<key>posVarX</key><integer>9223372036854775807</integer>", "posVarX: must be"},
        {"<key>startColor</key><dict><key>g</key><real>nan</real></dict>", "startColor/g: must be"},
        {"<key>endColorVar</key><dict><key>a</key><real>2</real></dict>", "endColorVar/a: must be"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.entry, error)) << c.entry;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: the message must open with the field's name.
        EXPECT_EQ(error.rfind(c.field, 0), 0u) << c.entry << " gave: " << error;
    }
}

TEST(ParticleDef, TheEndsOfEachRangeAreAccepted) {
    const char* entries[] = {
        "<key>maxParticles</key><integer>2000</integer>",
        "<key>maxParticles</key><integer>1</integer>",
        "<key>emissionRate</key><real>100000</real>",
        "<key>duration</key><real>-1</real>",
        "<key>endSize</key><real>-1</real>",
        "<key>startColor</key><dict><key>r</key><real>0</real><key>a</key><real>1</real></dict>",
    };
    for (const char* entry : entries) {
        std::string error;
        EXPECT_TRUE(parse(entry, error)) << entry << ": " << error;
    }
}

TEST(ParticleDef, OneFrameNeverEmitsMoreThanFits) {
    ParticleDef def;
    def.maxParticles = 2000;
    def.emissionRate = 100000;
    struct Case {
        float dt;
        int room;
        int expected;
    };
    // At 100000 per second, 0.01 s gives 1000, which fits. An hour gives 3.6e8 and is cut to the
    // room of 2000; 1e30 s gives a product far beyond an int and is cut to 50. No room or a
    // negative time gives 0.
    const Case cases[] = {
        {3600, 2000, 2000},  // an hour-long frame: one emitter-full, no loop of 3.6e8
        {1e30f, 50, 50},    {0.01f, 2000, 1000}, {0.01f, 0, 0}, {-1, 2000, 0},
    };
    for (const Case& c : cases) {
        float carry = 0;
        EXPECT_EQ(particlesToEmit(def, c.dt, carry, c.room), c.expected) << c.dt;
        // Whatever the outcome, including a capped count or a negative time, the carry must stay a
        // fraction from 0 up to but not including 1, so no backlog of whole particles reaches the
        // next frame.
        EXPECT_GE(carry, 0);
        EXPECT_LT(carry, 1);
    }
}

}  // namespace
}  // namespace qe
