#pragma once

#include <string>

namespace lantern {

/// The kind of machine, such as "Linux x86_64".
std::string DeviceModel();

/// A random name for this installation, made on first use and kept in the preferences.
std::string DeviceId();

}  // namespace lantern
