/*
 * Turns the finished content into one plain-text report. contentReport writes the tables per game,
 * then appends tierSection, which lists blocked words by file, and rejectedSection, which lists
 * everyday words the levels leave out. Range condenses a set of numbers to its span, line formats
 * one table row, and wrapped breaks long word lists. Nothing here changes the content; the figures
 * are counted from it, the lexicons and the blocklist.
 */
#include "Report.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "Letters.h"

namespace levelgen {

namespace {

// Opponent length limits by Word Battle level band (levels < 10, < 20, < 40, < 100, 100+).
constexpr int kBandLimits[] = {5, 6, 7, 8, 1000};
// Column headings for kBandLimits, matched by position, so both arrays must change together.
constexpr const char* kBandNames[] = {"<=5", "<=6", "<=7", "<=8", "any"};

// Smallest and largest value seen. It starts inverted, so the first add sets both ends; call str
// only after an add. Values 4, 7 and 5 print as 4-7, and a single repeated value prints as one
// number.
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

// One printf-style row. Text beyond 255 characters is cut, but the newline is added afterwards, so
// a long row still ends properly. The arguments go straight to snprintf: pass c_str() for strings,
// and match the format's types.
std::string line(const char* fmt, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return std::string(buf) + "\n";
}

// Words after `label`, wrapped at 100 columns under a 6-column indent.
std::string wrapped(const std::string& label, const std::vector<std::string>& words) {
    std::string out = "    " + label + ":", row;
    for (const auto& w : words) {
        // The 1 is the space put before each word: a row of 89 characters takes a four-letter word
        // and reaches 94, a row of 90 wraps. A continued line adds five spaces, so it ends by
        // column 99. The label on the first line is not counted.
        if (row.size() + w.size() + 1 > 94) {
            out += row + "\n     ";
            row.clear();
        }
        row += " " + w;
    }
    return out + row + "\n";
}

// The blocked words each file was kept from: those its wheels spell, or the whole
// range of sizes and lengths its list is cut from.
std::vector<std::pair<std::string, Tier>> removedFor(const std::string& file,
                                                     const Content& content,
                                                     const ReportInputs& in) {
    // Keeps a blocked word when at least one level's wheel could spell it; words no wheel can form
    // never threatened that file and would only pad the list.
    const auto spelledBy = [](const auto& levels, std::vector<std::pair<std::string, Tier>> all) {
        std::vector<std::pair<std::string, Tier>> out;
        for (const auto& entry : all) {
            const bool spelled = std::any_of(levels.begin(), levels.end(), [&](const auto& l) {
                return canSpell(entry.first, countLetters(l.wheel));
            });
            if (spelled) out.push_back(entry);
        }
        return out;
    };
    // The limits passed to blockedWords are a size level and the shortest and longest word length,
    // here level 50 and 3 to 7 letters; Word Cross below stops at level 35.
    if (file == "Word_Data.plist")
        return spelledBy(content.connect, in.lexicon.blockedWords(50, 3, 7));
    if (file == "CrossWordData.plist") {
        return spelledBy(content.cross, in.lexicon.blockedWords(35, 3, 7));
    }
    if (file == "galaxy.plist") {
        return in.spellings.blockedWords(kGalaxySize, kGalaxyMinLength, kGalaxyMaxLength);
    }
    if (file == "AlphabetData copy.plist") {
        return in.spellings.blockedWords(kAlphabetSize, kAlphabetMinLength, kAlphabetMaxLength);
    }
    return {};  // the curated Word Search lists are refused outright with a blocked word
}

// For each shipped file, counts the words the blocklist still blocks and lists those removedFor
// says were kept out. The shipped count is taken afresh from the content, so it does not rely on
// removeBlocked having run.
std::string tierSection(const Content& content, const ReportInputs& in) {
    std::ostringstream out;
    out << "\nTier words (severe.txt " << in.blocklist.entryCount(Tier::Severe)
        << " entries, unfit.txt " << in.blocklist.entryCount(Tier::Unfit) << " entries):\n";
    for (const auto& [file, words] : shippedWordsByFile(content)) {
        const auto shipped = std::count_if(words.begin(), words.end(),
                                           [&](const auto& w) { return in.blocklist.blocks(w); });
        std::vector<std::string> tiers[2];
        for (const auto& [w, tier] : removedFor(file, content, in)) {
            // Slot 0 holds the severe words and slot 1 the unfit ones; words of tier None never
            // enter the lexicon's removed list.
            tiers[tier == Tier::Severe ? 0 : 1].push_back(w);
        }
        out << line("  %-24s shipped: %d; removed: %zu severe, %zu unfit", file.c_str(),
                    static_cast<int>(shipped), tiers[0].size(), tiers[1].size());
        if (!tiers[0].empty()) out << wrapped("severe", tiers[0]);
        if (!tiers[1].empty()) out << wrapped("unfit", tiers[1]);
    }
    return out.str();
}

// Word Cross level bands: the first grid, the rest of the listed levels, the levels
// past the 203 the level list shows.
struct CrossBand {
    int from, to;
};
// Both ends are inclusive, and the bands join without gaps: 100, 103 and 168 levels make up the
// 371 of kCrossLevelCount.
constexpr CrossBand kCrossBands[] = {{0, 99}, {100, 202}, {203, 370}};

std::string rejectedSection(const Content& content) {
    std::ostringstream out;
    out << "\nRejected everyday words (SCOWL <= 20, 3+ letters, spelled by the wheel, not "
           "accepted):\n";
    int connectLevels = 0;
    for (size_t i = 0; i < content.connect.size(); ++i) {
        const auto& level = content.connect[i];
        if (level.rejected.empty()) continue;
        ++connectLevels;
        // Episode and level are both printed from 1, so index 0 is Word_1_1.
        out << wrapped("Word_" + std::to_string(i / kConnectLevelsPerEpisode + 1) + "_" +
                           std::to_string(i % kConnectLevelsPerEpisode + 1),
                       level.rejected);
    }
    out << "  Word Connect: " << connectLevels << " of " << content.connect.size()
        << " levels reject an everyday word\n";
    out << "  Word Cross per level band:\n";
    out << line("    %-9s %-7s %-18s %-9s %-8s %s", "indexes", "levels", "whole-wheel rejects",
                "rejected", "per lvl", "most");
    for (const auto& band : kCrossBands) {
        // A band is printed only when the content covers it completely; this keeps the indexing
        // below in range. The bands ascend, so later ones would not fit either.
        if (band.to >= static_cast<int>(content.cross.size())) break;
        int whole = 0, total = 0, most = 0;
        for (int i = band.from; i <= band.to; ++i) {
            const auto& level = content.cross[i];
            const int n = static_cast<int>(level.rejected.size());
            total += n;
            most = std::max(most, n);
            // Adds at most 1 per level, however many rejected words use the whole wheel, so the
            // column counts levels and not words.
            whole += std::any_of(level.rejected.begin(), level.rejected.end(),
                                 [&](const auto& w) { return w.size() == level.wheel.size(); });
        }
        const int levels = band.to - band.from + 1;
        // The cast to double keeps the average from being cut to a whole number: 5 words over 100
        // levels print as 0.05, not 0.
        out << line("    %3d-%-5d %-7d %-18d %-9d %-8.2f %d", band.from, band.to, levels, whole,
                    total, total / double(levels), most);
    }
    out << "  Word Cross rejected everyday words per level (lvl_N: count, then the words):\n";
    for (size_t i = 0; i < content.cross.size(); ++i) {
        const auto& level = content.cross[i];
        if (level.rejected.empty()) continue;
        out << wrapped("lvl_" + std::to_string(i + 1) + " " + std::to_string(level.rejected.size()),
                       level.rejected);
    }
    return out.str();
}

}  // namespace

// Expects complete content: the Word Connect loop indexes kConnectEpisodes x
// kConnectLevelsPerEpisode levels without checking the size, and the dictionary table reads 26
// letter lists.
std::string contentReport(const Content& content, const ReportInputs& inputs) {
    std::ostringstream out;
    out << "levelgen content report (seed " << inputs.seed << ")\n\n";

    out << "Word Connect: " << content.connect.size() << " levels (" << kConnectEpisodes
        << " episodes x " << kConnectLevelsPerEpisode << ")\n";
    out << line("  %-8s %-8s %-8s %-10s %s", "episode", "letters", "answers", "bonus avg",
                "first level");
    for (int e = 0; e < kConnectEpisodes; ++e) {
        Range letters, answers;
        int bonus = 0;
        for (int l = 0; l < kConnectLevelsPerEpisode; ++l) {
            // Levels lie episode after episode in one flat vector, so episode e starts at e *
            // kConnectLevelsPerEpisode.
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
        const int to = std::min<int>(from + 50, static_cast<int>(content.cross.size())) - 1;
        // A row shows one grid shape, so no row may span index 100, where the shape changes. Steps
        // of 50 already break there (50-99, 100-149). With steps of 40, the range 80-119 would be
        // split into 80-99 and 100-119.
        const int split = from < 100 && to >= 100 ? 99 : to;
        // Runs once when split equals to; otherwise the second pass covers the rest, from split +
        // 1 up to to.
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
            // on one row, with a semicolon between them.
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
    // The format fills seven characters for these short names; substr then drops the newline so
    // the headings share a row. The counts below are cut the same way.
    for (const char* b : kBandNames) out << line(" %6s", b).substr(0, 7);
    out << "\n";
    for (int l = 0; l < 26; ++l) {
        out << "  " << static_cast<char>('a' + l) << "     ";
        for (int limit : kBandLimits) {
            // The counts are cumulative: a six-letter word is missing under <=5 but counts under
            // <=6, <=7, <=8 and any.
            const auto n =
                std::count_if(content.alphabet[l].begin(), content.alphabet[l].end(),
                              [&](const auto& w) { return static_cast<int>(w.size()) <= limit; });
            out << line(" %6d", static_cast<int>(n)).substr(0, 7);
        }
        out << "\n";
    }
    out << tierSection(content, inputs) << rejectedSection(content);
    return out.str();
}

}  // namespace levelgen
