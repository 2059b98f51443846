#pragma once

#include <string>
#include <string_view>

/// The QuickLZ 1.5.0 block format at level 1, without streaming (see docs/protocol.md).
namespace lantern::quicklz {

std::string Compress(std::string_view plain);

/// Throws `LengthError` when the block claims more than `limit` plain bytes, `Error` when it is damaged.
std::string Decompress(std::string_view block, size_t limit);

}  // namespace lantern::quicklz
