/*
 * Finds files by name below one root folder and reads them whole. A name is checked first as text,
 * before the disk is touched, and then by the real path its candidate resolves to. The root is
 * therefore kept twice: as given, to build paths, and in canonical form, to compare against. The
 * order of the search paths decides which of several files with the same name wins.
 */
#include "engine/device/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace qe {

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

// Without the macro both root strings stay empty, and look-ups find nothing until setAssetRoot is
// called.
FileUtils::FileUtils() : searchPaths_{"", "images", "data", "fonts", "sounds", "particles"} {
#ifdef QM_SOURCE_ASSETS
    setAssetRoot(QM_SOURCE_ASSETS);
#endif
}

void FileUtils::setAssetRoot(const std::string& root) {
    root_ = root;
    std::error_code ec;
    // Unlike canonical, weakly_canonical accepts a root that does not exist yet.
    auto canonical = fs::weakly_canonical(fs::path(root), ec);
    canonicalRoot_ = ec ? root : canonical.string();
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
}

bool FileUtils::isSafeName(const std::string& name) {
    // System calls end a path at the first NUL, so the file opened would differ from the name
    // checked.
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    fs::path p(name);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p) {
        // Whole components are compared: "a..b.png" passes, while "a/../b.png" is refused although
        // it stays inside.
        if (part == "..") return false;
    }
    return true;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (!isSafeName(name)) {
        logWarning("refused asset name outside the asset root: \"" + name + "\"");
        return {};
    }
    for (const auto& dir : searchPaths_) {
        fs::path candidate = dir.empty() ? fs::path(root_) / name : fs::path(root_) / dir / name;
        std::error_code ec;
        if (!fs::is_regular_file(candidate, ec)) continue;
        // A symlink may still point outside the root: compare the resolved path.
        auto resolved = fs::canonical(candidate, ec);
        if (ec) continue;
        // With root /r, /r/images/x.png gives "images/x.png", while /s/x.png gives "../s/x.png"
        // and is refused.
        auto rel = resolved.lexically_relative(canonicalRoot_);
        if (rel.empty() || *rel.begin() == "..") {
            logWarning("refused asset \"" + name + "\": it resolves outside the asset root");
            return {};
        }
        return candidate.string();
    }
    return {};
}

std::optional<std::string> FileUtils::getDataFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::move(ss).str();
}

}  // namespace qe
