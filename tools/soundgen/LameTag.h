#pragma once

#include <string>

namespace soundgen {

// Adds `extraStart` samples to the encoder delay and `extraEnd` samples to the
// padding recorded in the LAME info tag of `mp3Path` and re-signs the tag, so
// gapless decoders drop that many more samples at each end.
//
// A loop is encoded with a copy of its own end before it and of its start
// after it: the encoder then sees continuous sound across the seam instead of
// a jump from silence, and this trim cuts the copies off again. Without it the
// edges carry codec noise that is heard as a tick on every repeat.
//
// Logs one line and returns false if the file has no LAME tag, the tag's
// checksum does not match, or a field would overflow its 12 bits.
bool extendGaplessTrim(const std::string& mp3Path, int extraStart, int extraEnd);

}  // namespace soundgen
