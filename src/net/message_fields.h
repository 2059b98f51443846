#pragma once

// Keeping parts of a decoded message. Index a repeated field with `At` (base/checked.h); copy a repeated number or
// string with `ToList(field)`.

#include <concepts>
#include <memory>

#include <google/protobuf/repeated_field.h>

#include "base/list.h"
#include "net/encoding.h"

namespace lantern {

/// A handle to a sub-message, at any depth, of `owner`; it keeps the whole message alive. Empty when the field is
/// absent. `owner` must come from `NetMessage`, `Decode` or `NewMessage`, or from this function.
///
///     session.bless = Share(answer, answer->bless());
template <class Owner, class Part>
std::shared_ptr<Part> Share(const std::shared_ptr<Owner>& owner, const Part& part) {
    if (&part == &Part::default_instance()) return nullptr;  // what the getter of an absent field answers
    return {owner, const_cast<Part*>(&part)};
}

/// A handle to each entry of a repeated sub-message of `owner`.
template <class Owner, class Part>
List<std::shared_ptr<Part>> Share(const std::shared_ptr<Owner>& owner,
                                  const google::protobuf::RepeatedPtrField<Part>& parts) {
    List<std::shared_ptr<Part>> handles;
    for (const Part& part : parts) handles.Add(Share(owner, part));
    return handles;
}

/// A new list of the numbers or strings of a repeated field.
template <class Field>
    requires std::integral<typename Field::value_type> || std::same_as<typename Field::value_type, std::string>
auto ToList(const Field& field) {
    return List<typename Field::value_type>::From(field);
}

}  // namespace lantern
