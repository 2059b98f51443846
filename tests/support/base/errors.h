#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/log.h"

/// Expects `statement` to throw an `Error` whose message holds `text`.
#define EXPECT_ERROR(statement, text) \
    EXPECT_THAT([&] { (void)(statement); }, testing::ThrowsMessage<lantern::Error>(testing::HasSubstr(text)))

namespace lantern {

/// Collects the log while it lives. Without one, a logged error fails the test.
class LogCapture {
public:
    LogCapture()
        : previous_(SetLogSink([this](LogLevel level, std::string_view text) {
              if (level == LogLevel::Error) errors.emplace_back(text);
              all.append(text).append("\n");
          })) {}
    ~LogCapture() { SetLogSink(std::move(previous_)); }

    std::vector<std::string> errors;
    /// The lines of every level.
    std::string all;

private:
    LogSink previous_;
};

}  // namespace lantern
