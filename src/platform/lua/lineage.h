#pragma once

#include <string_view>
#include <typeinfo>

namespace lantern::lua {

/// Whether the type or one of its bases goes by that name, among scripts or in C++.
bool IsA(const std::type_info& type, std::string_view className);

}  // namespace lantern::lua
