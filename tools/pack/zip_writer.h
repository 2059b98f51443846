#pragma once

#include <span>
#include <string>

#include "pack/rules.h"

namespace lantern::pack {

/// A zip archive whose bytes depend on nothing but the entries, of which there must be at least one.
std::string ZipBytes(std::span<const PackFile> entries);

}  // namespace lantern::pack
