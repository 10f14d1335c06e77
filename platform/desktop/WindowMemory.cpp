/*
 * Keeps the window's rectangle in a one-line text file of four integers, x y width height, which
 * the loader reads in the order the saver writes them.
 */
#include "platform/desktop/WindowMemory.h"

#include <filesystem>
#include <fstream>

namespace qm::desktop {

namespace fs = std::filesystem;

namespace {
// Positions farther off than this (points) are a stale multi-screen setup, not a place.
constexpr int kMaxOffset = 4 * kMaxWindowSide;
}  // namespace

std::string windowPlacePath(const std::string& storePath) {
    const fs::path store(storePath);
    return (store.has_parent_path() ? store.parent_path() / "window.txt" : fs::path("window.txt"))
        .string();
}

std::optional<WindowPlace> loadWindowPlace(const std::string& path) {
    std::ifstream in(path);
    WindowPlace p;
    if (!(in >> p.x >> p.y >> p.width >> p.height)) return std::nullopt;
    // A bad place is dropped whole, not clamped. Negative positions down to -65536 pass, since a
    // screen left of or above the main one has them.
    if (p.width < kMinWindowWidth || p.height < kMinWindowHeight || p.width > kMaxWindowSide ||
        p.height > kMaxWindowSide || p.x < -kMaxOffset || p.x > kMaxOffset || p.y < -kMaxOffset ||
        p.y > kMaxOffset)
        return std::nullopt;
    return p;
}

bool saveWindowPlace(const std::string& path, const WindowPlace& place) {
    std::error_code ec;
    const fs::path file(path);
    // The error code is not looked at: without the folder the stream fails to open, and the flush
    // below reports that as false.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::ofstream out(path, std::ios::trunc);
    out << place.x << ' ' << place.y << ' ' << place.width << ' ' << place.height << '\n';
    return static_cast<bool>(out.flush());
}

}  // namespace qm::desktop
