// lantern-drive: the client on a stepped clock, played by a Lua scenario. docs/drive.md describes it.

#include <CLI/CLI.hpp>

#include "app/application.h"
#include "base/log.h"
#include "drive/driver.h"
#include "platform/engine/render/display.h"
#include "platform/engine/scene/random.h"

int main(int argc, char** argv) {
    using namespace lantern;
    CLI::App command("Plays Lantern by a scenario, and fails on any error that the scenario does not expect");
    Options options;
    options.AddTo(command);
    uint32_t seed = 1;
    int drawInterval = 1;
    std::filesystem::path scenario;
    command.add_option("--seed", seed, "Seeds the random source of the effects")->type_name("N");
    command.add_option("--draw-every", drawInterval, "Draws only every Nth frame, and for screenshots")->type_name("N");
    command.add_option("SCENARIO", scenario, "A Lua file")->required()->check(CLI::ExistingFile);
    // Returns from main with the parser's own exit code on a bad argument or a request for help,
    // before any client exists.
    CLI11_PARSE(command, argc, argv);

    const bool passed = Guarded("lantern-drive", [&] {
        Application application(options);
        Random::Seed(seed);
        // Made before Start, so that errors logged during the start count against the scenario
        // too, and destroyed before the application that it refers to.
        Driver driver(application);
        application.Start();
        Display::Instance().drawInterval = drawInterval;
        driver.Play(scenario);
        // Reached only if Play has not thrown; otherwise the exception leaves this block and the
        // program reports failure.
        application.Finish();
    });
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
