/*
 * Runs the packer from the command line: reads the two folders, calls Pack and prints its counts.
 * An exception ends in a message on stderr and exit code 1.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "base/singleton.h"
#include "pack/packer.h"

int main(int argc, char** argv) try {
    const lantern::SingletonScope singletons;  // of the loaders that check the content
    std::string sourceFolder;
    std::string outFolder;
    CLI::App options("Turns readable sources into an application package.", "lantern-pack");
    options.add_option("SOURCE_DIR", sourceFolder, "The sources")->required();
    options.add_option("OUT_DIR", outFolder, "The package to make or bring up to date")->required();
    // Returns from main by itself on a usage error or a request for help, so Pack runs only with
    // both folders given.
    CLI11_PARSE(options, argc, argv);

    const auto report = lantern::pack::Pack(sourceFolder, outFolder);
    fmt::print("{}: {} written, {} unchanged, {} removed\n", outFolder, report.written.size(), report.unchanged,
               report.removed.size());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "lantern-pack: {}\n", error.what());
    return 1;
}
