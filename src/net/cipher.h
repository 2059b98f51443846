#pragma once

#include <string>
#include <string_view>

namespace lantern {

// The body cipher: AES-128 in ECB mode with PKCS#7 padding. Both throw unless `key` is 16 bytes.

std::string Encrypt(std::string_view plain, std::string_view key);

/// Also throws on bad padding, which is how a wrong key shows.
std::string Decrypt(std::string_view encrypted, std::string_view key);

}  // namespace lantern
