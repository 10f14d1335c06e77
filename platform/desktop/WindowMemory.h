#pragma once

#include <optional>
#include <string>

namespace qm::desktop {

// The window's place and size in points, kept between runs in "window.txt" beside the
// progress store (the same data folder).
struct WindowPlace {
    int x = 0, y = 0;
    int width = 0, height = 0;
};

// Sides a window may have: at least the minimum the game stays usable at, at most what
// `--window` accepts.
constexpr int kMinWindowWidth = 288, kMinWindowHeight = 384;
constexpr int kMaxWindowSide = 16384;

std::string windowPlacePath(const std::string& storePath);
// Nothing when there is no file or it does not hold a usable place (sides out of range).
std::optional<WindowPlace> loadWindowPlace(const std::string& path);
// Writes the place, creating the folder; false when it cannot be written (the game goes
// on, the next run starts centred).
bool saveWindowPlace(const std::string& path, const WindowPlace& place);

}  // namespace qm::desktop
