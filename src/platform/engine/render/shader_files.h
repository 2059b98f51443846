#pragma once

#include <string_view>

namespace lantern {

/// A file of the folder `shaders`, which the build embeds; empty when there is none.
std::string_view BuiltInShaderFile(std::string_view name);

}  // namespace lantern
