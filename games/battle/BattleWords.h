#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace qm {

// The words of one Word Battle match: the letter tables both sides draw from (the player
// types them, the opponent and the hints draw them), the words played so far by either
// side, and the opponent's length limit of the level's band. One dictionary for both
// sides, so whatever the opponent plays the player could have typed.
class BattleWords {
  public:
    using Tables = std::array<std::vector<std::string>, 28>;  // lvlData: 'a' + i
    static constexpr int kHintChoices = 3;

    // `tables` outlives the match (the global lvlData).
    BattleWords(const Tables& tables, int level);

    // The level's points target: 50 + 5 per level (level 0-based).
    static int targetFor(int level);
    // The longest word the opponent plays at `level`: 5 below level 10, 6 below 20, 7 below
    // 40, 8 below 100, and no limit (9, the longest a word can be) from 100 on.
    static int opponentLimitFor(int level);
    // 3 … 9 letters a–z: what the keyboard can type and a word box can show.
    static bool isTypeable(std::string_view word);

    // N of the letter's table (`letterCount`); 0 for an empty or missing table.
    int letterCount(char letter) const;
    // The table of the word's first letter holds it (a linear scan, as the game has it).
    bool inDictionary(std::string_view word) const;
    bool isPlayed(std::string_view word) const;
    void markPlayed(const std::string& word);

    // The opponent's word beginning with `letter`: uniform over the typeable words of the
    // table within the level's limit that nobody has played yet; none when no such word is
    // left (the opponent passes). Draws at random first and scans the table only when the
    // draws keep missing, so an exhausted letter ends at once instead of never.
    std::optional<std::string> opponentWord(char letter) const;
    // Up to three different words beginning with `letter` nobody has played yet, any
    // length (fewer only when fewer remain).
    std::vector<std::string> hintChoices(char letter) const;

  private:
    const std::vector<std::string>& table(char letter) const;
    template <class Admissible>
    std::optional<std::string> draw(char letter, Admissible admissible) const;

    const Tables& tables_;
    int limit_;
    // Transparent lookup: candidates are checked as views of the typed word.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> played_;
};

}  // namespace qm
