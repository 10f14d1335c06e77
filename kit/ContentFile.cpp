/*
 * Reads property lists and checks their shape, reporting the first problem as a file, a key path
 * and a reason. Loaders get a tree from readContentPlist() or cachedContentPlist(), then walk it
 * with a ContentCheck, whose methods hand back pointers into that tree or record why they cannot.
 * The pointers are borrowed, so the tree has to outlive the walk and whatever was not copied out
 * of it.
 */
#include "kit/ContentFile.h"

#include <filesystem>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/Plist.h"
#include "engine/device/FileUtils.h"

namespace qm {

std::string ContentError::message() const {
    std::string m = file + ": ";
    if (!path.empty()) m += path + ": ";
    return m + reason;
}

bool ContentCheck::fail(std::string path, std::string reason) {
    // The deepest check fails first and knows the exact key; a vaguer failure added by its callers
    // must not replace it.
    if (!failed_) {
        failed_ = true;
        error_.path = std::move(path);
        error_.reason = std::move(reason);
    }
    return false;
}

const qe::ValueMap* ContentCheck::dictionary(const qe::Value& value, const std::string& path) {
    if (value.isDictionary()) return &value.asDictionary();
    fail(path, std::string("is of type ") + qe::typeName(value.type()) + ", not a dictionary");
    return nullptr;
}

const qe::ValueMap* ContentCheck::child(const qe::ValueMap& parent, const std::string& key,
                                        const std::string& path) {
    const qe::Value* v = parent.find(key);
    if (!v) {
        fail(joinPath(path, key), "is missing");
        return nullptr;
    }
    return dictionary(*v, joinPath(path, key));
}

const std::string* ContentCheck::string(const qe::ValueMap& parent, const std::string& key,
                                        const std::string& path) {
    const qe::Value* v = parent.find(key);
    if (!v) {
        fail(joinPath(path, key), "is missing");
        return nullptr;
    }
    if (!v->isString()) {
        fail(joinPath(path, key),
             std::string("is of type ") + qe::typeName(v->type()) + ", not a string");
        return nullptr;
    }
    return &v->asString();
}

bool ContentCheck::numberedStrings(const qe::ValueMap& map, std::string_view prefix, int first,
                                   const std::string& path, std::vector<std::string>& out) {
    // The map's size fixes the range, so finding each expected key also proves that there is no
    // stray one. With first 1, the keys Word_1, Word_2 and Word_4 fail at Word_3, the end of the
    // expected range. An empty map succeeds with an empty out, so a minimum count is the caller's
    // to check. After a failure out holds the strings before the bad key.
    out.clear();
    out.reserve(map.size());
    std::string key(prefix);
    for (int i = 0; i < static_cast<int>(map.size()); ++i) {
        // Cuts the previous number off the reused buffer; otherwise "Word_9" would be followed by
        // "Word_910" instead of "Word_10".
        key.resize(prefix.size());
        key += std::to_string(first + i);
        // Files list their keys in order, so the i-th entry is the one asked for; a
        // reordered file falls back to the hash look-up.
        const auto entry = map.begin() + i;
        const qe::Value* v = entry->first == key ? &entry->second : map.find(key);
        if (!v) {
            // With as many entries as keys expected, some other key is out of place.
            return fail(joinPath(path, key),
                        "is missing (keys must run " + std::string(prefix) + std::to_string(first) +
                            " … " + std::string(prefix) +
                            std::to_string(first + static_cast<int>(map.size()) - 1) + ")");
        }
        if (!v->isString()) {
            return fail(joinPath(path, key),
                        std::string("is of type ") + qe::typeName(v->type()) + ", not a string");
        }
        out.push_back(v->asString());
    }
    return true;
}

std::string joinPath(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "/" + std::string(key);
}

std::optional<qe::Value> readContentPlist(const std::string& name, ContentError& error) {
    // Set before anything can fail, so both errors below name the file. The path is left alone,
    // which lets loadContentEntry() fill in its key when the whole file is at fault.
    error.file = name;
    const std::string full = qe::FileUtils::getInstance().fullPathForFilename(name);
    if (full.empty()) {
        error.reason = "not found in the assets";
        return std::nullopt;
    }
    qe::PlistResult plist = qe::readPlistFile(full);
    if (!plist.ok()) {
        error.reason = plist.error.message();
        return std::nullopt;
    }
    return std::move(plist.value);
}

namespace {

struct CachedFile {
    std::string fullPath;
    std::filesystem::file_time_type writeTime;
    std::optional<qe::Value> root;
    ContentError error;  // why `root` is empty
};

}  // namespace

// The returned pointer leads into the cache. A later call for the same name may replace the tree,
// so copy what is needed instead of keeping the pointer; calls for other names leave it valid, as
// map entries do not move.
const qe::Value* cachedContentPlist(const std::string& name, ContentError& error) {
    static std::map<std::string, CachedFile> files;
    const std::string full = qe::FileUtils::getInstance().fullPathForFilename(name);
    // With an error code last_write_time() returns a fixed minimum time instead of throwing, so
    // the comparison below still works when the time cannot be read.
    std::error_code ec;
    const auto writeTime = full.empty() ? std::filesystem::file_time_type{}
                                        : std::filesystem::last_write_time(full, ec);
    auto found = files.find(name);
    if (found == files.end() || found->second.fullPath != full ||
        found->second.writeTime != writeTime) {
        // A failed read is stored too, with its error, so a missing or malformed file is not tried
        // again until its path or time changes.
        CachedFile read{full, writeTime, std::nullopt, {}};
        read.root = readContentPlist(name, read.error);
        found = files.insert_or_assign(name, std::move(read)).first;
    }
    // Copied on success as well, replacing what the caller had there; path and reason are then
    // empty.
    error = found->second.error;
    return found->second.root ? &*found->second.root : nullptr;
}

void logContentError(const ContentError& error) {
    qe::logWarning(error.message());
}

}  // namespace qm
