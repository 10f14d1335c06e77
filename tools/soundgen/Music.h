#pragma once

#include "tools/soundgen/Sound.h"

namespace soundgen {

// "word_bg.mp3": a gentle 24 s loop (80 beats per minute, eight bars of
// Cmaj7, Am7, Fmaj7, G6) of a warm pad, a soft bass and a plucked arpeggio
// with echoes. Rendered circularly: the last sample runs into the first.
const Sound& backgroundMusic();

}  // namespace soundgen
