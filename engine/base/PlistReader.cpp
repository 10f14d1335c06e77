#include "engine/base/Plist.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "engine/base/Base64.h"
#include "engine/base/WholeFile.h"

namespace qe {
namespace {

// Entities and CDATA decoded, line ends normalised. A whitespace-only text is kept only
// when it is an element's sole content (`<string> </string>`), so indentation makes no
// nodes; text is stored in its element instead of a child node (half the nodes).
constexpr unsigned kParseOptions = pugi::parse_escapes | pugi::parse_eol | pugi::parse_cdata |
                                   pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;

// Longest piece of offending text quoted in an error message.
constexpr size_t kQuoteLimit = 40;

enum class Tag { Dict, Array, String, Integer, Real, True, False, Data, Date, Key, Unknown };

// Called for every element, so the comparison unrolls over the literal's length. It
// reads name[i + 1] only after name[i] matched a letter, so never past the name's end.
template <size_t N>
bool nameIs(const char* name, const char (&want)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (name[i] != want[i]) return false;
    }
    return true;
}

Tag tagOf(const char* name) {
    const char* rest = name + 1;
    switch (name[0]) {
        case 'k':
            return nameIs(rest, "ey") ? Tag::Key : Tag::Unknown;
        case 's':
            return nameIs(rest, "tring") ? Tag::String : Tag::Unknown;
        case 'd':
            return nameIs(rest, "ict")   ? Tag::Dict
                   : nameIs(rest, "ata") ? Tag::Data
                   : nameIs(rest, "ate") ? Tag::Date
                                         : Tag::Unknown;
        case 'i':
            return nameIs(rest, "nteger") ? Tag::Integer : Tag::Unknown;
        case 'r':
            return nameIs(rest, "eal") ? Tag::Real : Tag::Unknown;
        case 'a':
            return nameIs(rest, "rray") ? Tag::Array : Tag::Unknown;
        case 't':
            return nameIs(rest, "rue") ? Tag::True : Tag::Unknown;
        case 'f':
            return nameIs(rest, "alse") ? Tag::False : Tag::Unknown;
        default:
            return Tag::Unknown;
    }
}

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isBlank(const char* s) {
    while (isXmlSpace(*s)) ++s;
    return *s == '\0';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isXmlSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isXmlSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Offending text for a one-line message: control characters shown as '?', long text cut.
std::string quoted(std::string_view s) {
    std::string q = "\"";
    for (char c : s.substr(0, kQuoteLimit)) q += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (s.size() > kQuoteLimit) q += "...";
    return q + "\"";
}

std::string tagText(const char* name) {
    return std::string("<") + name + ">";
}

bool parseInteger(std::string_view s, int64_t& out) {
    s = trimmed(s);
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 10);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool parseReal(std::string_view s, double& out) {
    s = trimmed(s);
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

size_t contentEnd(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && isXmlSpace(text[end - 1])) --end;
    return end;
}

// The reason for a parse failure; `at` is where it is reported and is moved to the last
// character of the text when the file merely stops early.
std::string parseErrorReason(const pugi::xml_parse_result& r, std::string_view text, size_t& at) {
    at = std::min(static_cast<size_t>(std::max<ptrdiff_t>(r.offset, 0)), text.size());
    const size_t end = contentEnd(text);
    // pugixml reports a text that stops early at its last character or past it.
    bool truncated = at + 1 >= end;
    std::string reason;
    switch (r.status) {
        case pugi::status_end_element_mismatch:
            // The offset points at the closing tag's name, or at the end of the text
            // when the file stops with elements still open.
            truncated = !(at >= 2 && text.substr(at - 2, 2) == "</");
            if (!truncated) {
                size_t n = 0;
                while (at + n < text.size() && text[at + n] != '>' && !isXmlSpace(text[at + n]))
                    ++n;
                return "closing tag </" + std::string(text.substr(at, std::min(n, kQuoteLimit))) +
                       "> does not match the open element";
            }
            reason = "unexpected end of file: an element is not closed";
            break;
        case pugi::status_no_document_element:
            return "no root element";
        case pugi::status_out_of_memory:
            return "out of memory";
        case pugi::status_bad_pi:
            reason = "malformed processing instruction";
            break;
        case pugi::status_bad_comment:
            reason = "malformed comment";
            break;
        case pugi::status_bad_cdata:
            reason = "malformed CDATA section";
            break;
        case pugi::status_bad_doctype:
            reason = "malformed DOCTYPE";
            break;
        case pugi::status_bad_pcdata:
            reason = "malformed text";
            break;
        case pugi::status_bad_start_element:
            reason = "malformed start tag";
            break;
        case pugi::status_bad_attribute:
            reason = "malformed attribute";
            break;
        case pugi::status_bad_end_element:
            reason = "malformed end tag";
            break;
        case pugi::status_unrecognized_tag:
            reason = "unrecognized tag";
            break;
        default:
            reason = r.description();
            break;
    }
    if (!truncated) return reason;
    at = end > 0 ? end - 1 : 0;
    return r.status == pugi::status_end_element_mismatch ? reason
                                                         : "unexpected end of file: " + reason;
}

// pugixml's node handle with its null test inline. Every accessor of the library is an
// out-of-line call, so the loops below ask each node only for what they use (its name,
// text, first child and next sibling) and test the handles themselves.
class XmlNode : public pugi::xml_node {
  public:
    XmlNode(pugi::xml_node n) : pugi::xml_node(n) {}
    bool null() const { return _root == nullptr; }
};

// Turns the parsed XML tree into a Value; stops at the first fault.
class Reader {
  public:
    // pugixml parses `buffer` in place (about a third faster than parsing a copy), so it
    // no longer holds the original text afterwards; `original` gives that text back,
    // asked for only to count lines and quote tags when there is an error to report.
    Reader(char* buffer, size_t size, const std::string& name,
           std::function<std::string_view()> original)
        : buffer_(buffer), size_(size), original_(std::move(original)), error_{name, 0, {}} {}

    PlistResult run() {
        PlistResult result;
        const std::string_view start(buffer_, std::min<size_t>(size_, 2));
        if (start == "\xFF\xFE" || start == "\xFE\xFF") {
            fail(0, "UTF-16 text; property lists are read as UTF-8");
        } else if (const void* nul = std::memchr(buffer_, '\0', size_)) {
            fail(static_cast<const char*>(nul) - buffer_, "NUL byte in the text");
        } else {
            pugi::xml_document doc;
            const pugi::xml_parse_result r =
                doc.load_buffer_inplace(buffer_, size_, kParseOptions, pugi::encoding_utf8);
            if (!r) {
                size_t at = 0;
                std::string reason = parseErrorReason(r, text(), at);
                fail(static_cast<ptrdiff_t>(at), std::move(reason));
            } else {
                Value root;
                if (convertDocument(doc, root)) result.value = std::move(root);
            }
        }
        if (!result.ok()) result.error = std::move(error_);
        return result;
    }

  private:
    char* buffer_;
    size_t size_;
    std::function<std::string_view()> original_;
    std::optional<std::string_view> text_;
    PlistError error_;
    std::string keyScratch_;
    std::string textScratch_;

    std::string_view text() {
        if (!text_) text_ = original_();
        return *text_;
    }

    bool fail(ptrdiff_t offset, std::string reason) {
        const std::string_view t = text();
        const size_t end = std::min(static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)), t.size());
        error_.line = 1 + static_cast<int>(std::count(t.begin(), t.begin() + end, '\n'));
        error_.reason = std::move(reason);
        return false;
    }

    bool fail(pugi::xml_node node, std::string reason) {
        return fail(node.offset_debug(), std::move(reason));
    }

    // Text stored in an element, or in a text node: the error names the line where the
    // text itself starts, not the line of the tag before its leading newlines.
    bool failText(pugi::xml_node node, std::string reason) {
        ptrdiff_t at = node.offset_debug();
        if (node.type() == pugi::node_element) at += node.value() - node.name();
        const std::string_view t = text();
        while (at >= 0 && static_cast<size_t>(at) < t.size() && isXmlSpace(t[at])) ++at;
        return fail(at, std::move(reason));
    }

    bool convertDocument(const pugi::xml_document& doc, Value& out) {
        pugi::xml_node root;
        for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_element) continue;
            if (root) return fail(n, "more than one root element");
            root = n;
        }
        if (!nameIs(root.name(), "plist"))
            return fail(root, "root element is " + tagText(root.name()) + ", expected <plist>");
        if (!isBlank(root.value())) return failText(root, "text where an object was expected");
        pugi::xml_node object;
        for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_element) {
                if (!isBlank(n.value())) return failText(n, "text where an object was expected");
                continue;
            }
            if (object) return fail(n, "<plist> holds more than one object");
            object = n;
        }
        if (!object) return fail(root, "<plist> holds no object");
        return convert(object, object.name(), 1, out);
    }

    // `name` is node.name(), which the caller has already asked for; `depth` counts
    // containers from the root object (1).
    bool convert(pugi::xml_node node, const char* name, int depth, Value& out) {
        const Tag tag = tagOf(name);
        switch (tag) {
            case Tag::Dict:
            case Tag::Array:
                if (depth > kPlistMaxDepth)
                    return fail(
                        node, "nesting deeper than " + std::to_string(kPlistMaxDepth) + " levels");
                return tag == Tag::Dict ? convertDict(node, depth, out)
                                        : convertArray(node, depth, out);
            case Tag::String: {
                std::string_view s;
                if (!textOf(node, s)) return false;
                out = Value(s);
                return true;
            }
            case Tag::Integer: {
                std::string_view s;
                int64_t i = 0;
                if (!textOf(node, s)) return false;
                if (!parseInteger(s, i)) return fail(node, "bad integer " + quoted(s));
                out = Value(i);
                return true;
            }
            case Tag::Real: {
                std::string_view s;
                double d = 0;
                if (!textOf(node, s)) return false;
                if (!parseReal(s, d)) return fail(node, "bad real " + quoted(s));
                out = Value(d);
                return true;
            }
            case Tag::True:
            case Tag::False: {
                std::string_view s;
                if (!textOf(node, s)) return false;
                if (!trimmed(s).empty()) return fail(node, tagText(name) + " must be empty");
                out = Value(tag == Tag::True);
                return true;
            }
            case Tag::Data: {
                std::string_view s;
                Value::Data bytes;
                if (!textOf(node, s)) return false;
                if (!decodeBase64(s, bytes)) return fail(node, "bad base64 data");
                out = Value(std::move(bytes));
                return true;
            }
            case Tag::Date: {
                std::string_view s;
                if (!textOf(node, s)) return false;
                out = Value(Value::Date{std::string(s)});
                return true;
            }
            case Tag::Key:
                return fail(node, "<key> outside a <dict>");
            case Tag::Unknown:
                break;
        }
        return fail(node, "unknown element " + tagText(name));
    }

    // The text of a leaf element: its own text, plus any text or CDATA after a comment
    // (joined in `scratch`). The view is valid until `scratch` is used again.
    bool textOf(pugi::xml_node node, std::string_view& out, std::string& scratch) {
        out = node.value();
        XmlNode n = node.first_child();
        if (n.null()) return true;
        scratch = out;
        for (; !n.null(); n = n.next_sibling()) {
            if (n.type() == pugi::node_element)
                return fail(n, "element " + tagText(n.name()) + " inside " + tagText(node.name()));
            scratch += n.value();
        }
        out = scratch;
        return true;
    }
    bool textOf(pugi::xml_node node, std::string_view& out) {
        return textOf(node, out, textScratch_);
    }

    // Container contents: elements, with only whitespace between them.
    bool checkBlank(pugi::xml_node container) {
        if (!isBlank(container.value()))
            return failText(container, "text where an element was expected");
        return true;
    }

    // Children, elements or not: text between elements is an error or a lone
    // whitespace node, so half of this is at most one more than the number of pairs.
    static size_t countChildren(XmlNode first) {
        size_t n = 0;
        for (XmlNode c = first; !c.null(); c = c.next_sibling()) ++n;
        return n;
    }

    // NOTE: with kParseOptions the only nodes without a name are text and CDATA, so the
    // loops below test the name instead of asking each node for its type.
    bool convertArray(pugi::xml_node node, int depth, Value& out) {
        if (!checkBlank(node)) return false;
        const XmlNode first = node.first_child();
        ValueVector items;
        items.reserve(countChildren(first));
        for (XmlNode c = first; !c.null(); c = c.next_sibling()) {
            const char* name = c.name();
            if (*name == '\0') {
                if (!isBlank(c.value())) return failText(c, "text where an element was expected");
                continue;
            }
            if (!convert(c, name, depth + 1, items.emplace_back())) return false;
        }
        out = Value(std::move(items));
        return true;
    }

    bool convertDict(pugi::xml_node node, int depth, Value& out) {
        if (!checkBlank(node)) return false;
        const XmlNode first = node.first_child();
        ValueMap map;
        map.reserve(countChildren(first) / 2);
        XmlNode keyNode = first;
        bool haveKey = false;
        std::string_view key;
        for (XmlNode c = first; !c.null(); c = c.next_sibling()) {
            const char* name = c.name();
            if (*name == '\0') {
                if (!isBlank(c.value()))
                    return failText(c, haveKey ? "text where a value was expected"
                                               : "text where a <key> was expected");
                continue;
            }
            const bool isKey = nameIs(name, "key");
            if (!haveKey) {
                if (!isKey) return fail(c, tagText(name) + " without a <key>");
                if (!textOf(c, key, keyScratch_)) return false;
                keyNode = c;
                haveKey = true;
                continue;
            }
            if (isKey) return fail(keyNode, "<key> " + quoted(key) + " without a value");
            // Converted in place; a repeated key gets the later value in the first one's place.
            if (!convert(c, name, depth + 1, map[key])) return false;
            haveKey = false;
        }
        if (haveKey) return fail(keyNode, "<key> " + quoted(key) + " without a value");
        out = Value(std::move(map));
        return true;
    }
};

}  // namespace

std::string PlistError::message() const {
    if (line <= 0) return file + ": " + reason;
    return file + ":" + std::to_string(line) + ": " + reason;
}

PlistResult readPlistString(std::string_view xml, const std::string& name) {
    std::string buffer(xml);
    return Reader(buffer.data(), buffer.size(), name, [xml] { return xml; }).run();
}

PlistResult readPlistFile(const std::string& path) {
    FileBytes file;
    std::string why;
    if (!readWholeFile(path, file, why)) {
        PlistResult result;
        result.error.file = path;
        result.error.reason = why;
        return result;
    }
    // NOTE: a file changed between the two reads gives a wrong line number, never more.
    FileBytes reread;
    return Reader(file.data.get(), file.size, path,
                  [&] {
                      readWholeFile(path, reread, why);
                      return std::string_view(reread.data.get(), reread.size);
                  })
        .run();
}

}  // namespace qe
