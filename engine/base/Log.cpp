/*
 * Turns messages into single lines of readable text and passes each to a replaceable sink, or to
 * stderr when none is set. Escaping runs before the lock is taken; the mutex then covers delivery,
 * so lines from several threads do not overlap and a sink is not swapped while it runs. The mutex
 * is not recursive, so a sink must not itself log or change the sink.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace qe {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

// Built on first use, so logging works even during static initialisation. Callers hold sinkMutex()
// while they use the reference.
LogSink& sink() {
    static LogSink s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

// The length of the well-formed UTF-8 sequence at the start of `s` (a character past
// U+0020), or 0 when it starts with a control character or a byte that is not UTF-8.
size_t utf8Length(std::string_view s) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    if (lead >= 0x20 && lead < 0x7f) return 1;
    size_t length = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    // 0xc0 and 0xc1 could only begin overlong forms, and leads above 0xf4 only codes past
    // U+10FFFF.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, minimum = 0x80, code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, minimum = 0x800, code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (s.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 << 6 | 0x29 =
        // 0xe9, so the length is 2.
        code = code << 6 | (byte(i) & 0x3f);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    // C1 controls are as unreadable as C0 ones.
    const bool control = code >= 0x80 && code < 0xa0;
    // The minimum refuses overlong forms: E0 80 AF decodes to 0x2f, below 0x800.
    return code < minimum || code > 0x10ffff || surrogate || control ? 0 : length;
}

}  // namespace

std::string escapedForLog(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    while (!message.empty()) {
        if (size_t n = utf8Length(message)) {
            out.append(message.substr(0, n));
            message.remove_prefix(n);
            continue;
        }
        const auto c = static_cast<unsigned char>(message[0]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
        // Only the offending byte is dropped, so decoding resumes at the very next one and valid
        // text after it survives.
        message.remove_prefix(1);
    }
    return out;
}

void log(LogLevel level, const std::string& message) {
    const std::string line = escapedForLog(message);
    std::lock_guard lock(sinkMutex());
    if (sink()) {
        sink()(level, line);
        return;
    }
    std::fprintf(stderr, "quillmere %s: %s\n", levelName(level), line.c_str());
}

void setLogSink(LogSink s) {
    std::lock_guard lock(sinkMutex());
    sink() = std::move(s);
}

void resetLogSink() {
    setLogSink(nullptr);
}

}  // namespace qe
