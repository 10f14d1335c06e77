#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace qm {

// The first problem found in a content file, with the key path that is wrong.
struct ContentError {
    std::string file;    // "CrossWordData.plist"
    std::string path;    // "lvl_12/Word/Word_3"; empty when the whole file is at fault
    std::string reason;  // "letter 'Q' is not on the wheel \"TEARS\""
    // "CrossWordData.plist: lvl_12/Word/Word_3: letter 'Q' is not on the wheel \"TEARS\""
    std::string message() const;
};

// What a content loader returns: the typed content, or the error that stopped it.
template <class T>
struct ContentResult {
    std::optional<T> value;
    ContentError error;  // meaningful only when value is empty
    bool ok() const { return value.has_value(); }
};

// Collects the first problem while a loader walks a property list. Each check returns
// false after recording, so a parser reads as a chain of `if (!…) return false;`.
class ContentCheck {
  public:
    explicit ContentCheck(std::string file) { error_.file = std::move(file); }

    // Records the problem (only the first one is kept) and returns false.
    bool fail(std::string path, std::string reason);
    const ContentError& error() const { return error_; }

    // `value` as a dictionary, or nullptr (recorded) when it is something else.
    const qe::ValueMap* dictionary(const qe::Value& value, const std::string& path);
    // The dictionary under `key` of `parent`; nullptr (recorded) when missing or not one.
    const qe::ValueMap* child(const qe::ValueMap& parent, const std::string& key,
                              const std::string& path);
    // The string under `key`; nullptr (recorded) when missing or not a string.
    const std::string* string(const qe::ValueMap& parent, const std::string& key,
                              const std::string& path);
    // A dictionary whose keys are exactly prefix+first … prefix+(first+size-1), each
    // holding a string; the strings in key order go to `out`.
    bool numberedStrings(const qe::ValueMap& map, std::string_view prefix, int first,
                         const std::string& path, std::vector<std::string>& out);

  private:
    ContentError error_;
    bool failed_ = false;
};

// "a/b" (or "b" when `path` is empty).
std::string joinPath(const std::string& path, std::string_view key);

// Finds `name` through FileUtils and reads it as a property list; on failure returns
// nullopt with the reason in `error`.
std::optional<qe::Value> readContentPlist(const std::string& name, ContentError& error);

// Runs `parse(root, check, out)`, a loader's schema walk, and wraps the outcome.
template <class T, class Parse>
ContentResult<T> parseContent(const qe::Value& root, const std::string& file, Parse parse) {
    ContentResult<T> result;
    ContentCheck check(file);
    T value;
    if (parse(root, check, value)) {
        result.value = std::move(value);
    } else {
        result.error = check.error();
    }
    return result;
}

// `name` read as readContentPlist does and kept, so that a screen opening one level does
// not read the whole file again; it is read again when the file found for the name changes
// (another path, or a new time on disk). nullptr, with the reason in `error`, on failure.
const qe::Value* cachedContentPlist(const std::string& name, ContentError& error);

void logContentError(const ContentError& error);

// Entry `key` of the root dictionary of `name` (read through cachedContentPlist), walked by
// `parse(entry, check, out)`, so that one bad entry leaves the others usable. On failure
// logs the error in one line; its path names the key when the walk did not name one.
template <class T, class Parse>
ContentResult<T> loadContentEntry(const std::string& name, const std::string& key, Parse parse) {
    ContentResult<T> result;
    if (const qe::Value* root = cachedContentPlist(name, result.error)) {
        ContentCheck check(name);
        T out;
        const qe::ValueMap* entries = check.dictionary(*root, "");
        const qe::ValueMap* entry = entries ? check.child(*entries, key, "") : nullptr;
        if (entry && parse(*entry, check, out)) {
            result.value = std::move(out);
            return result;
        }
        result.error = check.error();
    }
    if (result.error.path.empty()) result.error.path = key;
    logContentError(result.error);
    return result;
}

// Reads `name` through FileUtils and parses it as above; on failure logs the error in
// one line and returns it with no value.
template <class T, class Parse>
ContentResult<T> loadContentFile(const std::string& name, Parse parse) {
    ContentResult<T> result;
    if (std::optional<qe::Value> root = readContentPlist(name, result.error)) {
        result = parseContent<T>(*root, name, parse);
        if (result.ok()) return result;
    }
    logContentError(result.error);
    return result;
}

}  // namespace qm
