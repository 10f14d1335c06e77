/*
 * Turns an asset name into a resolved path under the asset root, and reads files through it. A
 * lookup vets the name as text, tries the search folders in order, then compares the resolved
 * location with the canonical root. Opening walks that resolved path again without following
 * links. The plain and canonical roots must describe the same folder, so setAssetRoot sets both.
 */
#include "engine/device/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace qe {

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : searchPaths_{"", "images", "data", "fonts", "sounds", "particles"} {
#ifdef QM_SOURCE_ASSETS
    setAssetRoot(QM_SOURCE_ASSETS);
#endif
}

void FileUtils::setAssetRoot(const std::string& root) {
    root_ = root;
    std::error_code ec;
    auto canonical = fs::weakly_canonical(fs::path(root), ec);
    canonicalRoot_ = ec ? root : canonical.string();
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
}

bool FileUtils::isSafeName(const std::string& name) {
    // C calls end a name at its first null, so the file opened would differ from the name checked.
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    fs::path p(name);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p) {
        // Whole components only: "a..b" passes, while "a/../b" is refused even though it stays
        // inside.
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
        auto rel = resolved.lexically_relative(canonicalRoot_);
        // With the root /r, /r/images/a.png gives images/a.png, while /s/a.png gives ../s/a.png
        // and is refused. The search stops there rather than trying later folders.
        if (rel.empty() || *rel.begin() == "..") {
            logWarning("refused asset \"" + name + "\": it resolves outside the asset root");
            return {};
        }
        return resolved.string();
    }
    return {};
}

int FileUtils::openChecked(const std::string& path) {
    const fs::path p(path);
    if (!p.is_absolute() || !p.has_filename()) return -1;
    int dir = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const fs::path folder = p.parent_path().relative_path();
    // O_NOFOLLOW covers just the last component of a path, so each folder is opened by itself,
    // relative to the one before.
    for (auto part = folder.begin(); dir >= 0 && part != folder.end(); ++part) {
        const int next =
            ::openat(dir, part->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(dir);
        dir = next;
    }
    if (dir < 0) return -1;
    const int fd = ::openat(dir, p.filename().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    ::close(dir);
    return fd;
}

std::optional<std::string> FileUtils::getDataFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    const int fd = openChecked(path);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char chunk[65536];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0) bytes.append(chunk, static_cast<size_t>(n));
    ::close(fd);
    // Zero means the end, so an empty file yields an empty string; a read error discards the bytes
    // gathered so far.
    if (n < 0) return std::nullopt;
    return bytes;
}

}  // namespace qe
