#pragma once

#include <cstdint>
#include <string>

#include "Content.h"

namespace levelgen {

// The figures a content designer checks after a run: levels per game, wheel letters and
// answers per level by episode, Word Cross word counts by index range, dictionary and
// pool sizes, and per letter how many words the Word Battle opponent may draw in each
// level band.
std::string contentReport(const Content& content, uint64_t seed);

}  // namespace levelgen
