/*
 * Starts the client, steps it and winds it up. Start settles the settings, opens the display and
 * then starts the game. Run paces the calls to Frame until one of them answers false, and Finish
 * can then save what the display shows. Failures leave as exceptions for the caller to report.
 */
#include "app/application.h"

#include <chrono>
#include <thread>

#include "assets/update_ui.h"
#include "core/game_manager.h"
#include "core/start_up.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/display.h"
#include "platform/engine/scene/world.h"

namespace lantern {
namespace {

/// A player without a display learns of the option that needs none.
void OpenDisplay(const DisplayOptions& display) {
    // Already headless, so an error passes through without the hint.
    if (display.headless) return Display::Instance().Open(display);
    try {
        Display::Instance().Open(display);
    } catch (const Error& error) {
        throw Error("{}; with --headless it draws without a window", error.what());
    }
}

}  // namespace

Application::~Application() {
    // The singletons_ member is destroyed after this body, so the world is cleared while the
    // singletons still exist. Existing() may give null when the start failed early.
    if (World* world = World::Existing()) world->Clear();
}

void Application::Start() {
    Settings settings = options_.config.empty() ? Settings() : Settings::FromFile(options_.config);
    // The command line wins over the settings file.
    if (!options_.login.empty()) settings.LoginUrl = options_.login;
    if (settings.windowWidth < 1 || settings.windowHeight < 1) {
        throw Error("the settings windowWidth and windowHeight must be above 0");
    }
    OpenDisplay({.width = settings.windowWidth, .height = settings.windowHeight, .headless = options_.headless});
    // Called just to create the instance, once the display is open.
    Input::Instance();
    StartClient({.content = options_.content, .data = options_.data, .settings = settings});
}

bool Application::Frame(float elapsed) {
    World::Instance().Step(elapsed);
    if (options_.headless && !UpdateUI::Instance().LoadFailure().empty()) throw Error("the game did not load");
    // Without --frames no frame is the last. The count is read after the step.
    const bool isLast = options_.frames && Time::FrameCount() >= *options_.frames;
    return !isLast && !Input::Instance().QuitRequested() && !GameManager::Instance().IsQuitting();
}

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    Clock::time_point frameStart = Clock::now();
    // The first frame has no predecessor to measure, so it gets the nominal frame time.
    for (float elapsed = Time::frameTime; Frame(elapsed);) {
        // For a 20 ms frame, a 5 ms step sleeps for 15 ms. A 30 ms step gives a negative time,
        // which returns at once.
        std::this_thread::sleep_for(Seconds(Time::frameTime) - (Clock::now() - frameStart));
        const Clock::time_point now = Clock::now();
        // The exchange starts the next frame at now and yields the old start, so the time slept is
        // counted too.
        elapsed = Seconds(now - std::exchange(frameStart, now)).count();
    }
}

void Application::Finish() const {
    if (!options_.screenshot.empty()) Display::Instance().SaveScreenshot(options_.screenshot);
}

}  // namespace lantern
