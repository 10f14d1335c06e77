/*
 * Appends JSON text to a single string, using two flags to decide what goes before the next token.
 * Each value and opening bracket passes through separate(), which writes a comma only when
 * something precedes it at the same level. Closing brackets set needComma_ again, so no stack of
 * open levels is kept. Nothing checks nesting: the caller must balance begin and end calls and
 * follow each key with one value.
 */
#include "platform/headless/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <type_traits>

namespace qm::headless {

void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (needComma_) out_ += ',';
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    out_ += '{';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    out_ += '}';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    out_ += '[';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out_ += ']';
    needComma_ = true;
    return *this;
}

// Writing the key through value() gives it the comma and the escaping of a string. value() leaves
// needComma_ set, so it is cleared here: key a, value 1, key b yields {"a":1,"b":
JsonWriter& JsonWriter::key(std::string_view k) {
    value(k);
    out_ += ':';
    afterKey_ = true;
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view s) {
    separate();
    out_ += '"';
    // Read as unsigned, UTF-8 bytes from 0x80 up stay above 0x20 and are copied unchanged; as
    // signed chars they would be negative and be escaped.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out_ += buf;
                } else {
                    out_ += static_cast<char>(c);
                }
        }
    }
    out_ += '"';
    needComma_ = true;
    return *this;
}

template <class Number>
JsonWriter& JsonWriter::number(Number n) {
    if constexpr (std::is_floating_point_v<Number>) {
        // JSON has no NaN or infinity. This returns before separate() because null() calls it
        // itself.
        if (!std::isfinite(n)) return null();
    }
    separate();
    // to_chars gives the shortest text that reads back as the same value of that type.
    char buf[32];
    // The longest double takes 24 characters and a 64-bit integer at most 20, so 32 always
    // suffice.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
    out_.append(buf, end);
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(double d) {
    return number(d);
}
JsonWriter& JsonWriter::value(float f) {
    return number(f);
}
JsonWriter& JsonWriter::value(int i) {
    return number(i);
}
JsonWriter& JsonWriter::value(long i) {
    return number(i);
}
JsonWriter& JsonWriter::value(unsigned long i) {
    return number(i);
}

JsonWriter& JsonWriter::value(bool b) {
    separate();
    out_ += b ? "true" : "false";
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    out_ += "null";
    needComma_ = true;
    return *this;
}

}  // namespace qm::headless
