#pragma once

#include <string>
#include <vector>

namespace qe {

// What one screen's source names: the images it shows and the screens it can open.
struct ScreenImages {
    std::string screen;
    std::vector<std::string> images;
    std::vector<std::string> opens;
};

// The table for every screen (the app installs one made from its sources at build time).
void setScreenImages(std::vector<ScreenImages> table);

// Once `screen` is up, the images of every screen it can open start decoding in the
// background, so the frame that first shows one of them finds its pixels ready. Runs at
// the start of the next frame; nothing without a host decoder.
void prefetchScreensOpenedBy(const std::string& screen);

}  // namespace qe
