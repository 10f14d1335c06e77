#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qe {

enum class LogLevel { Info, Warning, Error };

// One line per call, prefixed by the level. Bad files, missing assets and
// corrupt saves are logged here once and answered with an empty result. The line is made
// safe to read first: line breaks, NUL and other control characters and bytes that are not
// UTF-8 are written as escapes (\n, \t, \xNN), so every event stays one line of text.
void log(LogLevel level, const std::string& message);
inline void logInfo(const std::string& m) {
    log(LogLevel::Info, m);
}
inline void logWarning(const std::string& m) {
    log(LogLevel::Warning, m);
}
inline void logError(const std::string& m) {
    log(LogLevel::Error, m);
}

// `message` as the log writes it (see log()).
std::string escapedForLog(std::string_view message);

// Replaces the sink (default: stderr). Tests capture lines through this.
using LogSink = std::function<void(LogLevel, const std::string&)>;
void setLogSink(LogSink sink);
void resetLogSink();

}  // namespace qe
