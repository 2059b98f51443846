/*
 * Turns plain content paths into the paths under which the files are stored. `StoredPath` picks
 * out the part of the path to hide and `Scramble` encodes it with the four keys; folders before
 * that part and the extension stay readable.
 */
#include "config/name_scrambler.h"

#include <algorithm>

#include "base/error.h"
#include "base/parse.h"
#include "base/text.h"

namespace lantern {
namespace {

constexpr size_t wordSize = 4;
constexpr size_t fewestWords = 2;
/// The names of packed textures are scrambled whole, with any folders in them.
constexpr std::string_view packedTextureFolder = "GUI/texs/";

size_t NameStart(std::string_view path) {
    const size_t packed = path.find(packedTextureFolder);
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, the start of the path.
    return packed == std::string_view::npos ? path.rfind('/') + 1 : packed + packedTextureFolder.size();
}

}  // namespace

NameScrambler::NameScrambler(std::string_view keyText) {
    const auto numbers = Split(keyText, ',');
    keys_.emplace();
    for (size_t i = 0; i < keys_->size(); ++i) {
        const auto key = numbers.size() == keys_->size() ? TryParse<int64_t>(numbers[i]) : std::nullopt;
        // Parsed as 64 bits and then cut to 32, so signed and unsigned spellings both work: -1 and
        // 4294967295 give the same key.
        if (!key) throw Error("the keys of the file names must be four numbers, separated by commas");
        (*keys_)[i] = static_cast<uint32_t>(*key);
    }
}

std::string NameScrambler::Scramble(std::string_view name) const {
    if (!keys_) return std::string(name);
    // Rounds up to whole words: 5 bytes take 2 words, or 16 digits, and 9 bytes take 3, or 24.
    const size_t words = std::max(fewestWords, (name.size() + wordSize - 1) / wordSize);
    std::string scrambled;
    for (size_t i = 0; i < words * wordSize; ++i) {
        // Takes the key's lowest byte first; byte 5 uses the second key shifted by 8. The fifth
        // word starts again with the first key.
        const uint32_t key = (*keys_)[i / wordSize % keys_->size()] >> (i % wordSize * 8);
        scrambled += fmt::format("{:02X}", static_cast<uint8_t>((i < name.size() ? name[i] : 0) ^ key));
    }
    return scrambled;
}

std::string NameScrambler::StoredPath(std::string_view path) const {
    const bool isArchive = path.ends_with(".pak");
    if (!isArchive && !path.ends_with(".bytes")) return std::string(path);
    const size_t start = NameStart(path);
    const size_t extension = path.rfind('.');
    const std::string_view name = path.substr(start, extension - start);
    return fmt::format("{}{}{}", path.substr(0, start), isArchive ? Scramble(ToLower(name)) : Scramble(name),
                       path.substr(extension));
}

}  // namespace lantern
