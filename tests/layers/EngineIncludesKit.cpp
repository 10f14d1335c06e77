// Must not compile: the engine knows nothing of the game kit above it.
#include "kit/globals.h"
