#pragma once

#include <string>

// Runs Debian's `lame` (found on PATH) as a child process, without a shell.
namespace soundgen {

// Mono constant-bitrate MP3 at `kbps`. LAME writes its info tag with the
// encoder delay and padding, which gapless decoders use to trim the edges:
// that is what lets the music loop without a gap.
bool encodeMp3(const std::string& wavPath, const std::string& mp3Path, int kbps);

// Decodes to 16-bit WAV, trimming the delay and padding named in the info tag.
bool decodeMp3(const std::string& mp3Path, const std::string& wavPath);

}  // namespace soundgen
