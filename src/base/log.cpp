/*
 * Hands each log line to the one sink shared by the whole program, or to standard error while none
 * is set.
 */
#include "base/log.h"

#include <cstdio>
#include <utility>

namespace lantern {
namespace {

LogSink currentSink;

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void Log(LogLevel level, std::string_view text) {
    // A sink replaces standard error altogether; one that wants both must call `WriteLogLine`
    // itself.
    if (currentSink) return currentSink(level, text);
    WriteLogLine(level, text);
}

void WriteLogLine(LogLevel level, std::string_view text) {
    const std::string line = fmt::format("{}{}\n", Prefix(level), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace lantern
