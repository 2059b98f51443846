#pragma once

#include <span>
#include <string>

#include "pack/rules.h"

namespace lantern::pack {

/// Whether entries are deflated. An archive that is only read to check its entries is made quicker without.
enum class Deflate { WhereItPays, Never };

/// A zip archive whose bytes depend on nothing but the entries, of which there must be at least one.
std::string ZipBytes(std::span<const PackFile> entries, Deflate deflate = Deflate::WhereItPays);

}  // namespace lantern::pack
