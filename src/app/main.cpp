/*
 * Parses the command line and takes the client from start to finish inside a guard, so that an
 * exception becomes a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "app/application.h"
#include "base/log.h"

int main(int argc, char** argv) {
    using namespace lantern;
    CLI::App command("Lantern, a turn-based role-playing game");
    Options options;
    options.AddTo(command);
    CLI11_PARSE(command, argc, argv);

    const bool ranWell = Guarded("lantern", [&] {
        Application application(options);
        application.Start();
        application.Run();
        application.Finish();
    });
    return ranWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
