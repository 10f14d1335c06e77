#pragma once

#include <string>

struct SDL_RWops;

namespace qe {

// An asset file for SDL's loaders, opened the way FileUtils checked it (no symbolic link
// followed, FileUtils::openChecked); null when it cannot be. The loader closes it.
SDL_RWops* openCheckedFile(const std::string& path);

}  // namespace qe
