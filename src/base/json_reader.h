#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/describe.h"
#include "base/json.h"
#include "base/list.h"
#include "base/math.h"
#include "base/ordered_map.h"
#include "base/type_name.h"

namespace lantern {

// Vectors and rectangles are lists of numbers, rotations lists of three Euler angles, colours "#RRGGBB", "#RRGGBBAA"
// or lists of three or four numbers.
void FromJson(const Json& json, bool& value);
void FromJson(const Json& json, float& value);
void FromJson(const Json& json, double& value);
void FromJson(const Json& json, std::string& value);
void FromJson(const Json& json, Vec2& value);
void FromJson(const Json& json, Vec3& value);
void FromJson(const Json& json, Vec4& value);
void FromJson(const Json& json, Quat& value);
void FromJson(const Json& json, Color& value);
void FromJson(const Json& json, Rect& value);

struct NoJsonContext {};

/// Reads `value` from JSON by its description. Fields that the JSON lacks keep their values; an unknown field or a
/// value of the wrong kind throws. Enumerations go by name or number.
///
/// A type with a form of its own overloads `FromJson`. A `context` with a fitting `Read(json, value)` goes before
/// everything else, at any depth: that is how templates resolve references and assets.
template <class T, class Context = NoJsonContext>
void ReadJson(const Json& json, T& value, Context&& context = {});

template <class T, class Context = NoJsonContext>
T JsonAs(const Json& json, Context&& context = {}) {
    T value{};
    ReadJson(json, value, context);
    return value;
}

/// Reads the one field `name` of a described `owner`.
template <Described T, class Context>
void ReadJsonField(const Json& json, T& owner, std::string_view name, Context& context) {
    bool found = false;
    ForEachField<T>([&]<class Field>(Field) {
        if constexpr (Field::writable) {
            if (found || name != Field::name) return;
            found = true;
            typename Field::Type value = Field::Get(owner);
            ReadJson(json, value, context);
            try {
                Field::Set(owner, std::move(value));
            } catch (const Error& refusal) {
                json.Fail(refusal.what());
            }
        }
    });
    if (!found) json.Fail(fmt::format("{} has no such field", TypeName<T>()));
}

template <class T, class Context>
void ReadJson(const Json& json, T& value, Context&& context) {
    if constexpr (requires { context.Read(json, value); }) {
        context.Read(json, value);
    } else if constexpr (requires { FromJson(json, value); }) {
        FromJson(json, value);
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(json.Integer())) json.Fail("the number is out of range");
        value = static_cast<T>(json.Integer());
    } else if constexpr (std::is_enum_v<T>) {
        std::optional<T> member;
        if (json.IsNumber()) member = static_cast<T>(JsonAs<std::underlying_type_t<T>>(json));
        if constexpr (DescribedEnum<T>) {
            if (json.IsText()) member = EnumFromName<T>(json.Text());
        }
        if (!member) json.Fail(fmt::format("expected a member of {}", TypeName<T>()));
        value = *member;
    } else if constexpr (isInstanceOf<T, std::optional>) {
        value = json.IsNull() ? T() : T(JsonAs<typename T::value_type>(json, context));
    } else if constexpr (isInstanceOf<T, std::vector>) {
        value.clear();
        for (const Json& item : json.Items()) value.push_back(JsonAs<typename T::value_type>(item, context));
    } else if constexpr (isInstanceOf<T, List>) {
        value = T(JsonAs<std::vector<typename T::value_type>>(json, context));
    } else if constexpr (requires { value.Set(std::string(), {}); }) {
        value = T();
        for (const auto& [key, member] : json.Members())
            value.Set(key, JsonAs<typename T::mapped_type>(member, context));
    } else if constexpr (Described<T>) {
        for (const auto& [name, member] : json.Members()) ReadJsonField(member, value, name, context);
    } else {
        json.Fail("this field is set by the game, not by a file");
    }
}

}  // namespace lantern
