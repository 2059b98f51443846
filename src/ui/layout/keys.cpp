/*
 * Expands the key list into a constant table and answers lookups by number or by name from it. The
 * blank values tell the layout reader which kind of value to read for a key.
 */
#include "ui/layout/keys.h"

#include <algorithm>

namespace lantern {
namespace {

struct NamedKey {
    int number;
    std::string_view name;
    KeyValue (*blank)();
};

#define DESCRIBE_KEY(number, name, Type) NamedKey{number, #name, [] { return KeyValue(Type{}); }},
constexpr NamedKey namedKeys[] = {LAYOUT_KEYS(DESCRIBE_KEY)};
#undef DESCRIBE_KEY

// Scans the table for the first row whose chosen member equals the wanted value. The same search
// thus serves numbers and names, and gives null when no row matches.
template <class Field>
const NamedKey* FindKey(Field NamedKey::*field, Field wanted) {
    const auto* found = std::find_if(std::begin(namedKeys), std::end(namedKeys),
                                     [&](const NamedKey& key) { return key.*field == wanted; });
    return found == std::end(namedKeys) ? nullptr : found;
}

}  // namespace

KeyValue BlankValue(int key) {
    const NamedKey* named = FindKey(&NamedKey::number, key);
    return named ? named->blank() : std::string();
}

std::optional<int> KeyNamed(std::string_view name) {
    const NamedKey* named = FindKey(&NamedKey::name, name);
    return named ? std::optional(named->number) : std::nullopt;
}

std::string KeyName(int key) {
    const NamedKey* named = FindKey(&NamedKey::number, key);
    return named ? std::string(named->name) : std::to_string(key);
}

}  // namespace lantern
