/*
 * Reads a text file line by line, trimming each line before testing it, so an indented '#' still
 * marks a comment.
 */
#include "WordList.h"

#include <fstream>

namespace levelgen {

namespace {

std::string trim(const std::string& line) {
    // '\r' is trimmed too, so CRLF files give the same words.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

}  // namespace

bool readWordList(const std::string& path, std::vector<std::string>& words, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        std::string w = trim(line);
        if (w.empty() || w[0] == '#') continue;
        // Appends without clearing: earlier entries stay, and duplicates are kept.
        words.push_back(std::move(w));
    }
    return true;
}

}  // namespace levelgen
