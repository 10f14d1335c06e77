#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace qe {

// Why a property list could not be read. `line` is 1-based; 0 when the file could
// not be opened at all.
struct PlistError {
    std::string file;
    int line = 0;
    std::string reason;
    // "file:line: reason" ("file: reason" when line is 0), the form every log line and
    // test message uses.
    std::string message() const;
};

struct PlistResult {
    std::optional<Value> value;  // the root object, set only when the whole file is valid
    PlistError error;            // meaningful only when value is empty
    bool ok() const { return value.has_value(); }
};

// Nesting deeper than this is refused (it would otherwise exhaust the stack).
inline constexpr int kPlistMaxDepth = 256;

// Reads an XML property list. A malformed, truncated or too deeply nested document
// gives an error naming the file, the line and the reason; never a partial value.
// Nothing is logged here: the caller logs error.message() once, with its own context.
PlistResult readPlistFile(const std::string& path);
// `name` is used in error messages in place of a file path.
PlistResult readPlistString(std::string_view xml, const std::string& name);

// Writes an XML property list (tab-indented, dictionaries in insertion order), so the
// same Value always gives byte-identical text. Used by the content tools.
// A Null value, which no plist element holds, asserts.
std::string writePlistString(const Value& root);
// Replaces `path` atomically (a temporary file beside it, then a rename): a crash leaves
// the old file or the whole new one. False, with one line logged, when it cannot.
bool writePlistFile(const std::string& path, const Value& root);

}  // namespace qe
