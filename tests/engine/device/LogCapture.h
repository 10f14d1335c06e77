#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace qe::test {

// Collects log lines for the lifetime of the object.
class LogCapture {
  public:
    LogCapture() {
        setLogSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { resetLogSink(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
};

}  // namespace qe::test
