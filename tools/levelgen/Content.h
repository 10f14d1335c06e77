#pragma once

#include <string>
#include <vector>

#include "AlphabetBuilder.h"
#include "ConnectBuilder.h"
#include "CrossBuilder.h"
#include "GalaxyBuilder.h"
#include "SearchBuilder.h"

namespace levelgen {

// Everything one run builds, in the tool's own lower-case form.
struct Content {
    std::vector<ConnectLevel> connect;
    std::vector<CrossLevel> cross;
    std::vector<SearchCategory> search;
    GalaxyPools galaxy;
    AlphabetTables alphabet;
};

// Writes the five property lists into `dataDir` and the layout table source to
// `tablePath`. Word Connect and Word Cross letters are written in capitals.
bool writeContent(const Content& content, const std::string& dataDir, const std::string& tablePath,
                  std::string& error);

// Every word of each shipped file and every wheel, lower case, by file name.
std::vector<std::pair<std::string, std::vector<std::string>>> shippedWordsByFile(
    const Content& content);

}  // namespace levelgen
