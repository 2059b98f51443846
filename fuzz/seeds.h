#pragma once
// The main function of a program of fuzz/<layer>/seeds/, which writes the seeds that it makes into the folder that
// it is given, one file each.
#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "base/error.h"
#include "platform/device/files.h"

namespace lantern::fuzz {

/// Seeds by file name.
using Seeds = std::map<std::string, std::string>;

/// Seeds read the way the targets read them: a two-byte index, high byte first, and then the rest.
inline std::string Indexed(size_t index, const std::string& rest) {
    return std::string{static_cast<char>(index >> 8), static_cast<char>(index)} + rest;
}

inline int WriteSeeds(int argc, char** argv, const std::function<Seeds()>& make) try {
    if (argc != 2) throw Error("usage: {} FOLDER", argv[0]);
    for (const auto& [name, seed] : make()) WriteFileAtomically(std::filesystem::path(argv[1]) / name, seed);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[0], error.what());
    return 1;
}

}  // namespace lantern::fuzz
