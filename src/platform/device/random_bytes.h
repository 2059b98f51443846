#pragma once

#include <string>

namespace lantern {

/// Bytes that nobody can guess.
std::string RandomBytes(size_t count);

}  // namespace lantern
