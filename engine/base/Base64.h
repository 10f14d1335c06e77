#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

// Base64 with the standard alphabet ('+', '/') and '=' padding, as property lists hold
// their <data>.
std::string encodeBase64(const std::vector<uint8_t>& bytes);
// Appends the decoded bytes to `out`. Whitespace anywhere is skipped (writers wrap long
// data); padding is optional but, when present, only at the end. False for any other
// character or a length no encoder gives.
bool decodeBase64(std::string_view text, std::vector<uint8_t>& out);

}  // namespace qe
