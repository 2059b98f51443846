#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace lantern {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log elsewhere than to standard error, and answers the sink it replaces. An empty sink restores that.
LogSink SetLogSink(LogSink sink);

/// Never log a password, a token or a message body.
void Log(LogLevel level, std::string_view text);

/// Writes a line of the log to standard error, as `Log` does without a sink, marking a warning or an error as such.
void WriteLogLine(LogLevel level, std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// An error boundary: runs `work`, logs what it throws under the name `where`, and answers whether it succeeded.
template <class Work>
bool Guarded(std::string_view where, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        LogError("{}: {}", where, error.what());
        return false;
    }
}

}  // namespace lantern
