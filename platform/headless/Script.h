#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm::headless {

// Simulated frames per second: `wait` turns seconds into this many frames each.
inline constexpr int kFramesPerSecond = 60;

// One line of a driver script. Coordinates are in the 768 x 1024 view (y up).
struct Command {
    enum class Kind {
        Wait,
        Frames,
        Tap,
        Down,
        Move,
        Up,
        Drag,
        Back,
        Key,
        Background,
        Foreground,
        AdsAvailable,
        AdsNext,
        Set,
        Store,
        Open,
        Push,
        Layer,
        Dump,
        Shot,
        Quit
    };
    Kind kind;
    int line = 0;
    std::vector<float> numbers;  // wait seconds, frame count, points as x y pairs
    int frameCount = 0;          // wait and frames: the frames to run
    std::string name;            // global, key, screen, file, ads outcome, typed key
    std::string value;           // set / store value
    bool flag = false;           // ads on|off
};

struct ParseResult {
    std::optional<Command> command;  // empty for blank and comment lines
    std::string error;               // set when the line is bad
};

// Parses one line (`#` starts a comment). `lineNumber` is 1-based, for messages.
ParseResult parseLine(const std::string& text, int lineNumber);

// `--seed N`: a whole number that fits 64 bits, nothing else (no sign, no wrap-around).
std::optional<uint64_t> parseSeed(const std::string& text);

// A message as the driver prints it: past kMaxMessage characters only its start, with the
// length of the rest, so a huge script line is not echoed back whole.
inline constexpr size_t kMaxMessage = 200;
std::string shortenedMessage(const std::string& message);

}  // namespace qm::headless
