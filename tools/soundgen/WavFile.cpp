/*
 * WAV files are put together and taken apart as byte vectors in memory, with helpers that handle
 * each number low byte first whatever the host's byte order. writeWav lays down a fixed 44-byte
 * header and then the samples. readWav walks the chunks and returns at the first data chunk, which
 * must come after the format chunk.
 */
#include "tools/soundgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/base/Log.h"

namespace soundgen {
namespace {

void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

void putTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

std::uint32_t get32(const std::vector<char>& in, std::size_t at) {
    std::uint32_t v = 0;
    // The unsigned cast keeps a byte above 0x7F from sign-extending over the others. Callers make
    // sure that four bytes are there.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
    return v;
}

std::uint16_t get16(const std::vector<char>& in, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      (static_cast<unsigned char>(in[at + 1]) << 8));
}

}  // namespace

bool writeWav(const std::string& path, const Buffer& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 36 is the rest of the 44-byte
    // header.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) {
        // Clamping comes first so the value fits 16 bits; 1.0 becomes 32767 and -1.0 becomes
        // -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open also ends up here, because writing to such a stream fails too.
    if (!file) {
        qe::logError("soundgen: cannot write " + path);
        return false;
    }
    return true;
}

std::optional<WavData> readWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> in((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
    if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 ||
        std::memcmp(in.data() + 8, "WAVE", 4) != 0) {
        qe::logError("soundgen: " + path + " is not a WAV file");
        return std::nullopt;
    }
    int channels = 0;
    int bits = 0;
    WavData wav;
    for (std::size_t at = 12; at + 8 <= in.size();) {
        const std::uint32_t size = get32(in, at + 4);
        const std::size_t body = at + 8;
        // A chunk that claims more than the file holds is cut at the file's end, so a truncated
        // file still yields the samples it has.
        const std::size_t end = std::min(in.size(), body + size);
        if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && size >= 16 && end - body >= 16) {
            channels = get16(in, body + 2);
            wav.sampleRate = static_cast<int>(get32(in, body + 4));
            bits = get16(in, body + 14);
        } else if (std::memcmp(in.data() + at, "data", 4) == 0) {
            // Data that comes before a format chunk, or is not 16-bit, ends in the error after the
            // loop.
            if (channels < 1 || bits != 16) break;
            const std::size_t frame = 2 * static_cast<std::size_t>(channels);
            // Stepping by whole frames takes the first channel and drops an incomplete last frame;
            // stereo moves 4 bytes at a time.
            for (std::size_t p = body; p + frame <= end; p += frame) {
                wav.samples.push_back(static_cast<std::int16_t>(get16(in, p)) / 32768.0f);
            }
            return wav;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1);
    }
    qe::logError("soundgen: " + path + " has no 16-bit PCM data");
    return std::nullopt;
}

}  // namespace soundgen
