#pragma once

#include <string>
#include <vector>

namespace levelgen {

// One line per word; blank lines and lines starting with '#' are skipped, the rest is
// trimmed. Returns false when the file cannot be read.
bool readWordList(const std::string& path, std::vector<std::string>& words, std::string& error);

}  // namespace levelgen
