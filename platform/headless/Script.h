#pragma once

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

}  // namespace qm::headless
