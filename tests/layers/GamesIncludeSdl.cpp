// Must not compile: only platform/ talks to SDL.
#include <SDL2/SDL.h>
