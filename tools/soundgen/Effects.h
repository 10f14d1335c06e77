#pragma once

#include <span>

#include "tools/soundgen/Sound.h"

namespace soundgen {

// Every sound effect the game plays, 0.1 to 1.5 s each except the wheel's
// ticking, which lasts as long as the wheel turns.
std::span<const Sound> effectSounds();

}  // namespace soundgen
