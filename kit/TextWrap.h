#pragma once

#include <string>
#include <string_view>

#include "engine/render/TextLayout.h"

namespace qm {

// `text` broken into lines no wider than `width` design units as `style` sets them: at
// spaces, keeping the line breaks it has. A word wider than a line stands on a line of its
// own. With `maxLines` (0: no limit) the text stops at that many lines, the last ending in
// "…" when something was left out.
std::string wrapText(std::string_view text, const qe::TextStyle& style, float width,
                     int maxLines = 0);

}  // namespace qm
