/*
 * Opens a file by descriptor and wraps it in stdio, then in an SDL_RWops.
 */
#include "platform/sdl/CheckedFile.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>

#include "engine/device/FileUtils.h"

namespace qe {

SDL_RWops* openCheckedFile(const std::string& path) {
    const int fd = FileUtils::openChecked(path);
    if (fd < 0) {
        SDL_SetError("%s was replaced since it was checked, or cannot be opened", path.c_str());
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "rb");
    if (!file) {
        // fdopen takes over the descriptor only when it succeeds, so here it is still ours to
        // close.
        close(fd);
        SDL_SetError("cannot read %s", path.c_str());
        return nullptr;
    }
    return SDL_RWFromFP(file, SDL_TRUE);
}

}  // namespace qe
