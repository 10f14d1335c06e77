/*
 * Keeps a log of named calls and prints a single call as a JSON array. Calls are appended in order
 * and handed over in one piece by take(). Printing picks the notation by each argument's type and
 * doesn't touch the log.
 */
#include "engine/device/CallRecorder.h"

#include <charconv>
#include <cstdio>
#include <ostream>
#include <utility>

namespace qe {
namespace {

void writeString(std::ostream& out, const std::string& s) {
    out << '"';
    // Read as unsigned, bytes from 0x80 up count as large values rather than negative ones, so
    // UTF-8 text passes through instead of being escaped as control characters.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (c < 0x20) {
            char hex[7];
            std::snprintf(hex, sizeof hex, "\\u%04x", c);
            out << hex;
        } else {
            out << c;
        }
    }
    out << '"';
}

void writeValue(std::ostream& out, const Value& v) {
    switch (v.type()) {
        case Value::Type::Null:
            out << "null";
            return;
        case Value::Type::Bool:
            out << (v.asBool() ? "true" : "false");
            return;
        case Value::Type::Integer:
            out << v.asInteger();
            return;
        case Value::Type::Real: {
            char text[32];
            // to_chars writes the shortest decimal that reads back as the same double, whatever
            // precision the stream is set to. It adds no terminator, hence the explicit length
            // below.
            auto end = std::to_chars(text, text + sizeof text, v.asReal()).ptr;
            out.write(text, end - text);
            return;
        }
        case Value::Type::String:
            writeString(out, v.asString());
            return;
        default:
            writeString(out, typeName(v.type()));
            return;
    }
}

}  // namespace

void CallRecorder::record(std::string name, ValueVector args) {
    calls_.push_back({std::move(name), std::move(args)});
}

std::vector<RecordedCall> CallRecorder::take() {
    std::vector<RecordedCall> out;
    // Swapping hands over the buffer without copying the calls and leaves calls_ empty for the
    // next round.
    out.swap(calls_);
    return out;
}

std::ostream& operator<<(std::ostream& out, const RecordedCall& call) {
    out << '[';
    writeString(out, call.name);
    for (const auto& arg : call.args) {
        out << ',';
        writeValue(out, arg);
    }
    return out << ']';
}

}  // namespace qe
