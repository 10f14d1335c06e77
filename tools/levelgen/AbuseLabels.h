#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace levelgen {

// How a dictionary gloss says that its word is a term of abuse or crude slang ("(ethnic
// slur) offensive term for ...", "a derogatory term for ...", "disparaging terms for small
// people", "a person of French descent" for a common word). Such a sense never reaches a
// player, whatever its words are; the labels are lower case.
inline constexpr std::string_view kAbuseLabels[] = {
    "slur)",      "offensive term",   "considered offensive",
    "derogatory", "disparaging term", "(sometimes offensive)",
    "(slang)",    "term of abuse",    "contemptuous term",
    "(vulgar",    "(offensive"};

inline bool labelsAbuse(std::string_view gloss) {
    // "a person of French descent" given for a common word is a nickname for a people.
    constexpr std::string_view kPersonOf = "person of ";
    for (size_t at = gloss.find(kPersonOf); at != std::string_view::npos;
         at = gloss.find(kPersonOf, at + 1)) {
        const std::string_view rest = gloss.substr(at + kPersonOf.size());
        const size_t space = rest.find(' ');
        if (!rest.empty() && std::isupper(static_cast<unsigned char>(rest[0])) &&
            space != std::string_view::npos && rest.substr(space + 1).starts_with("descent"))
            return true;
    }
    std::string lower(gloss);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(
        std::begin(kAbuseLabels), std::end(kAbuseLabels),
        [&](std::string_view label) { return lower.find(label) != std::string::npos; });
}

}  // namespace levelgen
