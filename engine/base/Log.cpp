/*
 * Passes each message to the installed sink, or to stderr when there is none, under one mutex that
 * also guards replacing the sink.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace qe {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& sink() {
    static LogSink s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void log(LogLevel level, const std::string& message) {
    std::lock_guard lock(sinkMutex());
    if (sink()) {
        // The lock is still held here and std::mutex is not recursive, so a sink must not log or
        // replace the sink.
        sink()(level, message);
        return;
    }
    std::fprintf(stderr, "quillmere %s: %s\n", levelName(level), message.c_str());
}

void setLogSink(LogSink s) {
    std::lock_guard lock(sinkMutex());
    sink() = std::move(s);
}

void resetLogSink() {
    setLogSink(nullptr);
}

}  // namespace qe
