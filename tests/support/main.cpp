// Every test starts with no singletons, and fails when it logs an error that no `LogCapture` expects.

#include <optional>

#include <gmock/gmock.h>

#include "base/log.h"
#include "base/singleton.h"

namespace lantern {
namespace {

class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        SetLogSink([](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) ADD_FAILURE() << "logged error: " << text;
        });
        singletons_.emplace();
    }
    void OnTestEnd(const testing::TestInfo&) override { singletons_.reset(); }

    std::optional<SingletonScope> singletons_;
};

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) {
    // Tests need no display, no sound card and no keyring, and leave the user's own alone.
    setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/1);
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", /*replace=*/1);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new lantern::CleanSlate);
    return RUN_ALL_TESTS();
}
