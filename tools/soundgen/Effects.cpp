#include "tools/soundgen/Effects.h"

#include <array>
#include <cstdint>

namespace soundgen {
namespace {

// Loudness targets (Level::loudnessDb): rewards stand out, cues sit in the
// middle, and the clicks heard on every press stay in the background.
constexpr double kReward = -13.0;
constexpr double kCue = -15.0;
constexpr double kAlert = -16.0;
constexpr double kKey = -18.0;
constexpr double kClick = -20.0;
// Played once per wheel letter in the same frame (up to seven at once), so a
// single copy keeps that much headroom: seven in phase stay under full scale.
constexpr double kStackedLoudness = -26.0;
constexpr double kStackedPeak = -17.0;
constexpr int kEffectKbps = 80;

// C major pentatonic from C6 up: sparkles in any order never clash.
constexpr std::array<int, 9> kSparkleNotes = {84, 86, 88, 91, 93, 96, 98, 100, 103};

Voice note(double start, double length, double midi, double gain, Envelope env,
           std::span<const Partial> partials = kSine) {
    return {.start = start,
            .length = length,
            .freq = noteHz(midi),
            .gain = gain,
            .env = env,
            .partials = partials};
}

// `count` tiny high pings at seeded random moments between `from` and `to`
// seconds, fading towards the end.
void addSparkle(Buffer& b, double from, double to, int count, double gain, std::uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double t = rng.range(from, to);
        const auto pick = static_cast<std::size_t>(rng.range(0.0, kSparkleNotes.size() - 0.01));
        const double fade = 1.0 - 0.7 * (t - from) / (to - from);
        addVoice(b, note(t, 0.16, kSparkleNotes[pick], gain * fade * rng.range(0.5, 1.0),
                         {0.001, 0.05, 0.04}));
    }
}

void addTick(Buffer& b, double t, double pitch, double gain, std::uint32_t seed) {
    addNoise(b, {.start = t,
                 .length = 0.025,
                 .gain = gain,
                 .env = {0.0003, 0.006, 0.01},
                 .centre = 3200.0 * pitch,
                 .q = 4.0,
                 .seed = seed});
    addVoice(b, {.start = t,
                 .length = 0.04,
                 .freq = 1800.0 * pitch,
                 .gain = 0.35 * gain,
                 .env = {0.0005, 0.01, 0.01}});
}

Buffer buttonCommon() {
    Buffer b = makeBuffer(0.12);
    addVoice(b, {.length = 0.1,
                 .freq = 1400.0,
                 .freqEnd = 900.0,
                 .glide = 0.03,
                 .gain = 0.8,
                 .env = {0.001, 0.022, 0.02},
                 .partials = kWarm});
    addNoise(b, {.length = 0.015,
                 .gain = 0.35,
                 .env = {0.0005, 0.004, 0.005},
                 .centre = 4000.0,
                 .q = 0.8,
                 .seed = 11});
    return b;
}

// A soft wooden "tok" for each letter a drag selects.
Buffer buttonTap() {
    Buffer b = makeBuffer(0.16);
    addVoice(b, {.length = 0.15,
                 .freq = 740.0,
                 .freqEnd = 620.0,
                 .glide = 0.02,
                 .env = {0.001, 0.045, 0.03},
                 .partials = kPluck});
    addNoise(
        b,
        {.length = 0.01, .gain = 0.2, .env = {0.0005, 0.003, 0.004}, .centre = 2500.0, .seed = 12});
    return b;
}

// Drier and higher than the button click: the eraser key.
Buffer click() {
    Buffer b = makeBuffer(0.09);
    addVoice(b, {.length = 0.06,
                 .freq = 2400.0,
                 .freqEnd = 1800.0,
                 .glide = 0.01,
                 .gain = 0.7,
                 .env = {0.0005, 0.012, 0.01}});
    addNoise(b, {.length = 0.02,
                 .gain = 0.5,
                 .env = {0.0003, 0.005, 0.008},
                 .centre = 5000.0,
                 .q = 1.2,
                 .seed = 13});
    return b;
}

// A marimba note: key presses and letter hints.
Buffer letter() {
    Buffer b = makeBuffer(0.26);
    addVoice(b, note(0.0, 0.25, 81, 1.0, {0.002, 0.08, 0.05}, kPluck));
    return b;
}

// Two low reed notes falling a minor third, each a slightly detuned pair whose
// beating gives the buzz without a harsh waveform.
Buffer wrong() {
    Buffer b = makeBuffer(0.5);
    for (double detune : {1.0, 1.012}) {
        addVoice(b, {.length = 0.2,
                     .freq = noteHz(55) * detune,
                     .gain = 0.6,
                     .env = {0.008, 0.0, 0.05},
                     .partials = kSoftSquare});
        addVoice(b, {.start = 0.22,
                     .length = 0.26,
                     .freq = noteHz(52) * detune,
                     .gain = 0.6,
                     .env = {0.008, 0.0, 0.08},
                     .partials = kSoftSquare});
    }
    lowPass(b, 2500.0);
    return b;
}

// A muted, slightly sagging knock for each shaken wheel letter.
Buffer wrongItem() {
    Buffer b = makeBuffer(0.22);
    addVoice(b, {.length = 0.2,
                 .freq = 330.0,
                 .freqEnd = 260.0,
                 .glide = 0.15,
                 .env = {0.003, 0.06, 0.05},
                 .partials = kWarm});
    return b;
}

// The opponent's word lands: two plucked notes up a fourth.
Buffer correct1() {
    Buffer b = makeBuffer(0.42);
    addVoice(b, note(0.0, 0.25, 76, 0.8, {0.003, 0.12, 0.08}, kPluck));
    addVoice(b, note(0.08, 0.32, 81, 0.8, {0.003, 0.12, 0.08}, kPluck));
    return b;
}

// The player's word is accepted: a quick rising major triad of bells.
Buffer correct2() {
    Buffer b = makeBuffer(0.52);
    for (int i = 0; i < 3; ++i) {
        constexpr int kTriad[] = {84, 88, 91};
        addVoice(b, note(0.07 * i, 0.36, kTriad[i], 0.7, {0.002, 0.18, 0.1}, kBell));
    }
    return b;
}

// A found answer: two bell dyads over a plucked root.
Buffer tapDumbbell() {
    Buffer b = makeBuffer(0.85);
    addVoice(b, note(0.0, 0.6, 67, 0.5, {0.003, 0.25, 0.15}, kPluck));
    for (int midi : {79, 83}) addVoice(b, note(0.0, 0.75, midi, 0.6, {0.002, 0.3, 0.2}, kBell));
    for (int midi : {86, 91}) addVoice(b, note(0.1, 0.75, midi, 0.6, {0.002, 0.3, 0.2}, kBell));
    return b;
}

// Sparkles over the letters of a found word, with a faint airy shimmer.
Buffer particleSfx() {
    Buffer b = makeBuffer(0.7);
    addSparkle(b, 0.0, 0.45, 22, 0.6, 7);
    addNoise(b, {.length = 0.6,
                 .gain = 0.15,
                 .env = {0.01, 0.2, 0.1},
                 .centre = 7000.0,
                 .q = 2.0,
                 .seed = 17});
    return b;
}

// A typed word bursts: a soft pop, a puff of air and a sparkle tail.
Buffer particleSound() {
    Buffer b = makeBuffer(0.65);
    addVoice(
        b,
        {.length = 0.12, .freq = 420.0, .freqEnd = 90.0, .glide = 0.1, .env = {0.001, 0.04, 0.03}});
    addNoise(b, {.length = 0.18,
                 .gain = 0.6,
                 .env = {0.001, 0.04, 0.05},
                 .centre = 1800.0,
                 .centreEnd = 600.0,
                 .q = 0.7,
                 .seed = 18});
    addSparkle(b, 0.05, 0.4, 12, 0.45, 19);
    return b;
}

// Coin: a short B5 then a ringing E6.
Buffer collect() {
    Buffer b = makeBuffer(0.5);
    addVoice(b, note(0.0, 0.09, 83, 0.5, {0.001, 0.0, 0.02}, kSoftSquare));
    addVoice(b, note(0.075, 0.42, 88, 0.5, {0.001, 0.14, 0.08}, kSoftSquare));
    addVoice(b, note(0.075, 0.42, 100, 0.2, {0.001, 0.12, 0.08}, kBell));
    lowPass(b, 6000.0);
    return b;
}

// A bonus word: three bubbly notes that each slide up into place.
Buffer bones() {
    Buffer b = makeBuffer(0.55);
    for (int i = 0; i < 3; ++i) {
        constexpr int kNotes[] = {79, 86, 91};
        addVoice(b, {.start = 0.06 * i,
                     .length = 0.28,
                     .freq = noteHz(kNotes[i] - 3),
                     .freqEnd = noteHz(kNotes[i]),
                     .glide = 0.035,
                     .gain = 0.7,
                     .env = {0.002, 0.09, 0.05},
                     .partials = kWarm});
    }
    addSparkle(b, 0.2, 0.4, 4, 0.3, 20);
    return b;
}

// A paid hint: a rising major-ninth arpeggio with vibrato and a swelling shimmer.
Buffer hint() {
    Buffer b = makeBuffer(0.9);
    for (int i = 0; i < 5; ++i) {
        constexpr int kNotes[] = {72, 76, 79, 83, 86};
        addVoice(b, {.start = 0.08 * i,
                     .length = 0.5,
                     .freq = noteHz(kNotes[i]),
                     .gain = 0.5,
                     .env = {0.01, 0.25, 0.15},
                     .vibratoHz = 6.0,
                     .vibratoCents = 15.0});
    }
    addNoise(b, {.length = 0.85,
                 .gain = 0.25,
                 .env = {0.15, 0.0, 0.4},
                 .centre = 3000.0,
                 .centreEnd = 9000.0,
                 .q = 3.0,
                 .seed = 21});
    return b;
}

// Fanfare: G4 C5 E5 pick-ups into a held C major chord topped by G5.
Buffer levelComplete() {
    Buffer b = makeBuffer(1.5);
    constexpr Envelope kShort = {0.02, 0.0, 0.05};
    constexpr Envelope kHeld = {0.02, 1.2, 0.35};
    for (int i = 0; i < 3; ++i) {
        constexpr int kPickups[] = {67, 72, 76};
        addVoice(b, note(0.15 * i, 0.16, kPickups[i], 0.5, kShort, kBrass));
    }
    for (int midi : {72, 76}) addVoice(b, note(0.45, 1.0, midi, 0.3, kHeld, kBrass));
    addVoice(b, {.start = 0.45,
                 .length = 1.0,
                 .freq = noteHz(79),
                 .gain = 0.5,
                 .env = kHeld,
                 .vibratoHz = 5.0,
                 .vibratoCents = 8.0,
                 .partials = kBrass});
    addVoice(b, note(0.45, 0.9, 96, 0.15, {0.002, 0.35, 0.2}, kBell));
    lowPass(b, 5000.0);
    return b;
}

// Confetti over the board: an upward whoosh and a pentatonic glissando.
Buffer lvlCom() {
    Buffer b = makeBuffer(1.2);
    addNoise(b, {.length = 0.6,
                 .gain = 0.6,
                 .env = {0.3, 0.0, 0.3},
                 .centre = 500.0,
                 .centreEnd = 5000.0,
                 .q = 1.5,
                 .seed = 22});
    constexpr int kGliss[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96};
    for (int i = 0; i < 11; ++i) {
        addVoice(b, note(0.045 * i, 0.4, kGliss[i], 0.5, {0.002, 0.15, 0.1}, kPluck));
    }
    addSparkle(b, 0.5, 1.0, 10, 0.35, 23);
    return b;
}

// The wheel's prize: three star pings rising to C7 over a soft C major pad.
Buffer gameWinStar3() {
    Buffer b = makeBuffer(1.4);
    for (int i = 0; i < 3; ++i) {
        constexpr int kStars[] = {88, 91, 96};
        addVoice(b, note(0.3 * i, 0.7, kStars[i], 0.6, {0.002, 0.35, 0.25}, kBell));
    }
    for (int midi : {72, 76, 79}) {
        addVoice(b, note(0.6, 0.8, midi, 0.2, {0.05, 0.5, 0.3}, kWarm));
    }
    addSparkle(b, 0.7, 1.2, 8, 0.3, 24);
    return b;
}

// The spin button: a ratchet clack and a short rising swoosh.
Buffer spinTap() {
    Buffer b = makeBuffer(0.4);
    addNoise(b, {.length = 0.03,
                 .gain = 0.8,
                 .env = {0.0005, 0.008, 0.01},
                 .centre = 2200.0,
                 .q = 2.0,
                 .seed = 25});
    addVoice(b, {.length = 0.05,
                 .freq = 900.0,
                 .freqEnd = 500.0,
                 .glide = 0.04,
                 .gain = 0.5,
                 .env = {0.001, 0.015, 0.02},
                 .partials = kWarm});
    addNoise(b, {.start = 0.04,
                 .length = 0.32,
                 .gain = 0.35,
                 .env = {0.12, 0.0, 0.18},
                 .centre = 600.0,
                 .centreEnd = 2400.0,
                 .q = 1.2,
                 .seed = 26});
    return b;
}

// The wheel's pointer ticking past its six sectors: four turns at one turn per
// second (six ticks a second), then the last partial turn slowing down.
Buffer spinAudio() {
    Buffer b = makeBuffer(5.4);
    Rng rng(27);
    double t = 0.0;
    for (int i = 0; i < 24; ++i, t += 1.0 / 6.0) {
        addTick(b, t, rng.range(0.97, 1.03), 0.7, 100 + i);
    }
    for (double gap : {0.22, 0.28, 0.36, 0.45}) {
        addTick(b, t, rng.range(0.97, 1.03), 0.6, 200 + static_cast<std::uint32_t>(t * 10));
        t += gap;
    }
    return b;
}

// Two layers of filtered noise sweeping up and back: the wheel's shuffle.
Buffer swing1() {
    Buffer b = makeBuffer(0.45);
    addNoise(b, {.length = 0.42,
                 .env = {0.16, 0.0, 0.24},
                 .centre = 350.0,
                 .centreEnd = 2600.0,
                 .q = 1.3,
                 .seed = 28});
    addNoise(b, {.length = 0.42,
                 .gain = 0.5,
                 .env = {0.2, 0.0, 0.2},
                 .centre = 250.0,
                 .centreEnd = 900.0,
                 .q = 1.0,
                 .seed = 29});
    return b;
}

// A heart half lost: three soft two-tone alarm pulses.
Buffer danger() {
    Buffer b = makeBuffer(0.92);
    for (int i = 0; i < 6; ++i) {
        addVoice(b,
                 note(0.15 * i, 0.14, i % 2 == 0 ? 81 : 76, 0.5, {0.01, 0.0, 0.04}, kSoftSquare));
    }
    lowPass(b, 3500.0);
    return b;
}

// Hearts refilled: six notes 0.1 s apart, one per half heart, over a warm chord.
Buffer heartFillLong() {
    Buffer b = makeBuffer(1.3);
    for (int i = 0; i < 6; ++i) {
        constexpr int kSteps[] = {72, 74, 76, 79, 81, 84};
        addVoice(b, note(0.1 * i, 0.45, kSteps[i], 0.6, {0.003, 0.2, 0.12}, kPluck));
    }
    for (int midi : {60, 64, 67}) {
        addVoice(b, {.length = 1.3,
                     .freq = noteHz(midi),
                     .gain = 0.25,
                     .env = {0.2, 0.8, 0.3},
                     .vibratoHz = 5.0,
                     .vibratoCents = 6.0,
                     .partials = kWarm});
    }
    addVoice(b, note(0.6, 0.7, 96, 0.3, {0.002, 0.3, 0.2}, kBell));
    return b;
}

// A missed turn: two drooping reed notes.
Buffer failure() {
    Buffer b = makeBuffer(0.72);
    addVoice(b, {.length = 0.3,
                 .freq = noteHz(62),
                 .freqEnd = noteHz(60),
                 .glide = 0.25,
                 .gain = 0.6,
                 .env = {0.01, 0.0, 0.08},
                 .partials = kSoftSquare});
    addVoice(b, {.start = 0.3,
                 .length = 0.4,
                 .freq = noteHz(57),
                 .freqEnd = noteHz(55),
                 .glide = 0.35,
                 .gain = 0.6,
                 .env = {0.01, 0.4, 0.15},
                 .partials = kSoftSquare});
    lowPass(b, 2000.0);
    return b;
}

// A lost match: a muted brass line sinking by semitones onto a long wavering E4.
Buffer failed34() {
    Buffer b = makeBuffer(1.5);
    for (int i = 0; i < 3; ++i) {
        addVoice(b, note(0.3 * i, 0.3, 67 - i, 0.6, {0.03, 0.0, 0.08}, kBrass));
    }
    addVoice(b, {.start = 0.9,
                 .length = 0.6,
                 .freq = noteHz(64),
                 .gain = 0.6,
                 .env = {0.03, 0.6, 0.2},
                 .vibratoHz = 5.0,
                 .vibratoCents = 25.0,
                 .partials = kBrass});
    lowPass(b, 1800.0);
    return b;
}

constexpr Sound kEffects[] = {
    {"button_common.mp3", kClick, kMaxPeakDb, kEffectKbps, false, buttonCommon},
    {"button_tap.mp3", kClick, kMaxPeakDb, kEffectKbps, false, buttonTap},
    {"click.mp3", kClick, kMaxPeakDb, kEffectKbps, false, click},
    {"letter.mp3", kKey, kMaxPeakDb, kEffectKbps, false, letter},
    {"wrong.mp3", kAlert, kMaxPeakDb, kEffectKbps, false, wrong},
    {"wrong_item.mp3", kStackedLoudness, kStackedPeak, kEffectKbps, false, wrongItem},
    {"correct_1.mp3", kCue, kMaxPeakDb, kEffectKbps, false, correct1},
    {"correct_2.mp3", kCue, kMaxPeakDb, kEffectKbps, false, correct2},
    {"tap_dumbbell.mp3", kCue, kMaxPeakDb, kEffectKbps, false, tapDumbbell},
    {"particle_SFX.mp3", kCue, kMaxPeakDb, kEffectKbps, false, particleSfx},
    {"particleSound.mp3", kCue, kMaxPeakDb, kEffectKbps, false, particleSound},
    {"collect.mp3", kCue, kMaxPeakDb, kEffectKbps, false, collect},
    {"bones.mp3", kCue, kMaxPeakDb, kEffectKbps, false, bones},
    {"hint.mp3", kCue, kMaxPeakDb, kEffectKbps, false, hint},
    {"level_complete.mp3", kReward, kMaxPeakDb, kEffectKbps, false, levelComplete},
    {"lvl_com.mp3", kReward, kMaxPeakDb, kEffectKbps, false, lvlCom},
    {"game_win_star_3.mp3", kReward, kMaxPeakDb, kEffectKbps, false, gameWinStar3},
    {"spin_tap.mp3", kCue, kMaxPeakDb, kEffectKbps, false, spinTap},
    {"spinaudio.mp3", kClick, kMaxPeakDb, kEffectKbps, false, spinAudio},
    {"swing1.mp3", kCue, kMaxPeakDb, kEffectKbps, false, swing1},
    {"danger.mp3", kAlert, kMaxPeakDb, kEffectKbps, false, danger},
    {"heart_fill_long.mp3", kReward, kMaxPeakDb, kEffectKbps, false, heartFillLong},
    {"failure.mp3", kAlert, kMaxPeakDb, kEffectKbps, false, failure},
    {"34.failed.mp3", kAlert, kMaxPeakDb, kEffectKbps, false, failed34},
};

}  // namespace

std::span<const Sound> effectSounds() {
    return kEffects;
}

}  // namespace soundgen
