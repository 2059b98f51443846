#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lantern {

/// The names under which content files are stored. The packer writes by this rule and the client reads by it.
class NameScrambler {
public:
    /// Without keys, names stay as they are.
    NameScrambler() = default;
    /// `keyText` holds four 32-bit numbers, separated by commas.
    explicit NameScrambler(std::string_view keyText);

    /// The name as 32-bit words, at least two, each XORed with the next key, in upper-case hexadecimal.
    std::string Scramble(std::string_view name) const;
    /// Where the file of a plain path lies: data files (".bytes") and archives (".pak", in lower case) under
    /// scrambled names, everything else as it is.
    std::string StoredPath(std::string_view path) const;

private:
    std::optional<std::array<uint32_t, 4>> keys_;
};

}  // namespace lantern
