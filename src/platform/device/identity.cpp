#include "platform/device/identity.h"

#include <sys/utsname.h>

#include <fmt/format.h>

#include "base/hex.h"
#include "platform/device/preferences.h"
#include "platform/device/random_bytes.h"

namespace lantern {
namespace {

// Saved accounts are keys of the same store, and no account's name holds a '?'.
constexpr const char* idKey = "?DeviceId";
constexpr size_t idSize = 16;

}  // namespace

std::string DeviceModel() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

std::string DeviceId() {
    Preferences& preferences = Preferences::Instance();
    if (!preferences.HasKey(idKey)) preferences.SetString(idKey, ToHex(RandomBytes(idSize)));
    return preferences.GetString(idKey);
}

}  // namespace lantern
