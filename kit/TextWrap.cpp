/*
 * Breaks text into lines by measured width: paragraphs are split at newlines, filled word by word,
 * then cut to maxLines with an ellipsis and joined again.
 */
#include "kit/TextWrap.h"

#include <vector>

namespace qm {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

float widthOf(std::string_view line, const qe::TextStyle& style) {
    return qe::layoutText(line, style).size.width;
}

std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(at, start);
        // At the last part end is npos; the difference is then a huge count, which substr cuts to
        // what remains. Empty text gives one empty part.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// One paragraph's lines, greedily filled.
void wrapParagraph(std::string_view paragraph, const qe::TextStyle& style, float width,
                   std::vector<std::string>& lines) {
    std::string line;
    for (std::string_view word : split(paragraph, ' ')) {
        if (word.empty()) continue;
        std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
        // An empty line takes its first word unmeasured, so a word wider than the width stands
        // alone, unbroken.
        if (line.empty() || widthOf(longer, style) <= width) {
            line = std::move(longer);
            continue;
        }
        lines.push_back(std::move(line));
        line = std::string(word);
    }
    // Pushed even when empty, so a blank paragraph keeps its line.
    lines.push_back(std::move(line));
}

// The last kept line with the ellipsis, shortened word by word until it fits.
std::string withEllipsis(std::string line, const qe::TextStyle& style, float width) {
    while (!line.empty() && widthOf(line + std::string(kEllipsis), style) > width) {
        const size_t space = line.rfind(' ');
        // With no space left the whole word goes, and only the ellipsis remains.
        line.erase(space == std::string::npos ? 0 : space);
    }
    return line + std::string(kEllipsis);
}

}  // namespace

std::string wrapText(std::string_view text, const qe::TextStyle& style, float width, int maxLines) {
    std::vector<std::string> lines;
    for (std::string_view paragraph : split(text, '\n'))
        wrapParagraph(paragraph, style, width, lines);
    // Zero or a negative maxLines means no limit.
    if (maxLines > 0 && static_cast<int>(lines.size()) > maxLines) {
        lines.resize(static_cast<size_t>(maxLines));
        lines.back() = withEllipsis(std::move(lines.back()), style, width);
    }
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        out += lines[i];
    }
    return out;
}

}  // namespace qm
