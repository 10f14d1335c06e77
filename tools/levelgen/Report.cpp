/*
 * Renders the generated content as one plain-text report, section by section, without changing or
 * checking it. Range gathers the smallest and largest count of a row, line formats the row in
 * printf style, and contentReport appends the results to a single stream. The content must already
 * be complete, because episodes and groups are indexed by their constants and not by the sizes
 * found.
 */
#include "Report.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace levelgen {

namespace {

// Opponent length limits by Word Battle level band (levels < 10, < 20, < 40, < 100, 100+).
constexpr int kBandLimits[] = {5, 6, 7, 8, 1000};
// Headings for kBandLimits, matched by position: both arrays need the same length and order.
constexpr const char* kBandNames[] = {"<=5", "<=6", "<=7", "<=8", "any"};

// Starts inverted so that the first add sets both ends; str() is meaningful only after at least
// one add. Equal ends print as one number, 5 instead of 5-5.
struct Range {
    int lo = 1 << 30, hi = -1;
    void add(int v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    std::string str() const {
        return lo == hi ? std::to_string(lo) : std::to_string(lo) + "-" + std::to_string(hi);
    }
};

// Text beyond 255 characters is cut, but the newline is added outside the buffer and so is kept.
// Strings must be passed as c_str(), since the arguments go through C varargs.
std::string line(const char* fmt, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return std::string(buf) + "\n";
}

}  // namespace

std::string contentReport(const Content& content, uint64_t seed) {
    std::ostringstream out;
    out << "levelgen content report (seed " << seed << ")\n\n";

    out << "Word Connect: " << content.connect.size() << " levels (" << kConnectEpisodes
        << " episodes x " << kConnectLevelsPerEpisode << ")\n";
    out << line("  %-8s %-8s %-8s %-10s %s", "episode", "letters", "answers", "bonus avg",
                "first level");
    for (int e = 0; e < kConnectEpisodes; ++e) {
        Range letters, answers;
        int bonus = 0;
        for (int l = 0; l < kConnectLevelsPerEpisode; ++l) {
            // Levels lie episode after episode in one flat vector: level l of episode e is at e *
            // kConnectLevelsPerEpisode + l.
            const auto& level = content.connect[e * kConnectLevelsPerEpisode + l];
            letters.add(static_cast<int>(level.wheel.size()));
            answers.add(static_cast<int>(level.answers.size()));
            bonus += static_cast<int>(level.bonus.size());
        }
        const auto& first = content.connect[e * kConnectLevelsPerEpisode];
        std::string sample = first.wheel + ":";
        for (const auto& a : first.answers) sample += " " + a;
        out << line("  %-8d %-8s %-8s %-10.1f %s", e + 1, letters.str().c_str(),
                    answers.str().c_str(), bonus / double(kConnectLevelsPerEpisode),
                    sample.c_str());
    }

    out << "\nWord Cross: " << content.cross.size() << " levels\n";
    out << line("  %-10s %-6s %-8s %-6s", "indexes", "grid", "letters", "words");
    for (int from = 0; from < static_cast<int>(content.cross.size()); from += 50) {
        // Last index of the block, inclusive. With 371 levels the final row is 350-370, because
        // the end is capped at the level count.
        const int to = std::min<int>(from + 50, static_cast<int>(content.cross.size())) - 1;
        // A row takes its grid from its first index, so it must not span the change at 100. Blocks
        // of 50 already break there; a block 60-119 would be printed as 60-99 and 100-119.
        const int split = from < 100 && to >= 100 ? 99 : to;
        for (int a = from, b = split; a <= to; a = b + 1, b = to) {
            Range letters, words;
            for (int i = a; i <= b; ++i) {
                letters.add(static_cast<int>(content.cross[i].wheel.size()));
                words.add(static_cast<int>(content.cross[i].words.size()));
            }
            const auto shape = crossShapeFor(a);
            out << line("  %3d-%-6d %dx%-4d %-8s %-6s", a, b, shape.rows, shape.columns,
                        letters.str().c_str(), words.str().c_str());
        }
    }

    out << "\nWord Search: " << content.search.size() << " categories\n";
    for (size_t c = 0; c < content.search.size(); ++c) {
        std::string groups;
        for (int g = 0; g < kSearchGroups; ++g) {
            Range len;
            for (const auto& w : content.search[c].groups[g]) len.add(static_cast<int>(w.size()));
            groups += line("%d words %s letters",
                           static_cast<int>(content.search[c].groups[g].size()), len.str().c_str());
            // Overwrites the newline that line() appended, so that all groups of a category stay
            // on one row.
            groups.back() = g + 1 < kSearchGroups ? ';' : ' ';
            groups += ' ';
        }
        out << line("  %zu %-18s %s", c, content.search[c].theme.c_str(), groups.c_str());
    }

    out << "\nTyping pools:\n";
    for (size_t p = 0; p < content.galaxy.size(); ++p) {
        Range len;
        for (const auto& w : content.galaxy[p]) len.add(static_cast<int>(w.size()));
        out << line("  pool %zu: %zu words, %s letters", p, content.galaxy[p].size(),
                    len.str().c_str());
    }

    size_t total = 0;
    for (const auto& t : content.alphabet) total += t.size();
    out << "\nLetter dictionary: " << total << " words\n";
    out << "Word Battle opponent words per letter and level band (length limit):\n";
    out << "  letter";
    // A space and six padded characters make seven; substr drops the newline from line() so the
    // columns continue on the same row.
    for (const char* b : kBandNames) out << line(" %6s", b).substr(0, 7);
    out << "\n";
    for (int l = 0; l < 26; ++l) {
        // Eight characters wide, like "  letter" in the heading, to keep the columns aligned.
        out << "  " << static_cast<char>('a' + l) << "     ";
        for (int limit : kBandLimits) {
            // Bands are cumulative: a four-letter word is counted in all five columns.
            const auto n =
                std::count_if(content.alphabet[l].begin(), content.alphabet[l].end(),
                              [&](const auto& w) { return static_cast<int>(w.size()) <= limit; });
            out << line(" %6d", static_cast<int>(n)).substr(0, 7);
        }
        out << "\n";
    }
    return out.str();
}

}  // namespace levelgen
