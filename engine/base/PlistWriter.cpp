/*
 * Serialises a Value tree to XML property list text and can save it to a file. A recursive walk
 * appends every element to one string, between a fixed header and footer, with the depth passed
 * down for indentation. Saving builds the complete text in memory before the file is touched.
 */
#include "engine/base/Plist.h"

#include <cassert>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/base/WholeFile.h"

namespace qe {
namespace {

constexpr std::string_view kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<plist version=\"1.0\">\n";
constexpr std::string_view kFooter = "</plist>\n";

// Base64 characters per line of a long <data> element.
constexpr size_t kDataLineLength = 68;

// Makes text safe as element content: a<b&c becomes a&lt;b&amp;c. Quotes stay as they are, since
// they are special only inside attributes.
void appendEscaped(std::string& out, std::string_view s) {
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            // A raw CR would come back as LF after line-end normalisation.
            case '\r':
                out += "&#13;";
                break;
            default:
                out += c;
        }
    }
}

// `depth` must not be negative: the cast would turn it into a huge count.
void appendIndent(std::string& out, int depth) {
    out.append(static_cast<size_t>(depth), '\t');
}

// Only `text` is escaped; `tag` goes out raw, so it must be a plain element name. No whitespace is
// put around the text, because in a string or key it would become part of the value.
void appendElement(std::string& out, int depth, std::string_view tag, std::string_view text) {
    appendIndent(out, depth);
    out += '<';
    out += tag;
    out += '>';
    appendEscaped(out, text);
    out += "</";
    out += tag;
    out += ">\n";
}

// Up to 68 characters stay on the tag's line; 72 characters give a line of 68 and one of 4,
// between tags on lines of their own.
void appendData(std::string& out, int depth, const Value::Data& d) {
    const std::string b64 = encodeBase64(d);
    if (b64.size() <= kDataLineLength) {
        appendElement(out, depth, "data", b64);
        return;
    }
    appendIndent(out, depth);
    out += "<data>\n";
    for (size_t i = 0; i < b64.size(); i += kDataLineLength) {
        appendIndent(out, depth);
        // append() stops at the end of b64, so the shorter last line needs no special case.
        out.append(b64, i, kDataLineLength);
        out += '\n';
    }
    appendIndent(out, depth);
    out += "</data>\n";
}

void appendValue(std::string& out, int depth, const Value& v) {
    // Roomy enough for both number forms: a 64-bit integer takes at most 20 characters and the
    // shortest form of a double at most 24. to_chars writes no terminator, hence the views built
    // from r.ptr.
    char buf[32];
    switch (v.type()) {
        case Value::Type::Null:
            // Nothing a plist can hold; building such a Value is a mistake of the tool.
            assert(!"writePlistString: a Null value cannot be written");
            // Reached when asserts are compiled out: the empty string keeps the document well
            // formed and leaves no key without a value.
            appendElement(out, depth, "string", "");
            return;
        case Value::Type::Bool:
            appendIndent(out, depth);
            out += v.asBool() ? "<true/>\n" : "<false/>\n";
            return;
        case Value::Type::Integer: {
            const auto r = std::to_chars(buf, buf + sizeof buf, v.asInteger());
            appendElement(out, depth, "integer", std::string_view(buf, r.ptr - buf));
            return;
        }
        case Value::Type::Real: {
            // Shortest text that reads back as the same double.
            const auto r = std::to_chars(buf, buf + sizeof buf, v.asReal());
            appendElement(out, depth, "real", std::string_view(buf, r.ptr - buf));
            return;
        }
        case Value::Type::String:
            appendElement(out, depth, "string", v.asString());
            return;
        case Value::Type::Data:
            appendData(out, depth, v.asData());
            return;
        case Value::Type::Date:
            appendElement(out, depth, "date", v.asDate().iso8601);
            return;
        case Value::Type::Array: {
            const ValueVector& a = v.asArray();
            appendIndent(out, depth);
            if (a.empty()) {
                out += "<array/>\n";
                return;
            }
            out += "<array>\n";
            for (const Value& item : a) appendValue(out, depth + 1, item);
            appendIndent(out, depth);
            out += "</array>\n";
            return;
        }
        case Value::Type::Dictionary: {
            const ValueMap& m = v.asDictionary();
            // Written before the empty test because both forms need it.
            appendIndent(out, depth);
            if (m.empty()) {
                out += "<dict/>\n";
                return;
            }
            out += "<dict>\n";
            for (const auto& [key, item] : m) {
                // Key and value are siblings at the same depth, paired by order alone, so nothing
                // may come between these two calls.
                appendElement(out, depth + 1, "key", key);
                appendValue(out, depth + 1, item);
            }
            appendIndent(out, depth);
            out += "</dict>\n";
            return;
        }
    }
}

}  // namespace

std::string writePlistString(const Value& root) {
    std::string out(kHeader);
    // The root starts at depth 0, level with the <plist> tag, so only what is nested inside it is
    // indented.
    appendValue(out, 0, root);
    out += kFooter;
    return out;
}

bool writePlistFile(const std::string& path, const Value& root) {
    std::string why;
    // `why` is filled in by the failed replacement and logged after the path.
    if (replaceWholeFile(path, writePlistString(root), why)) return true;
    logError(path + ": " + why);
    return false;
}

}  // namespace qe
