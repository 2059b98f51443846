#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/ordered_map.h"
#include "ui/layout/keys.h"
#include "ui/layout/kinds.h"

namespace lantern {

/// What a layout file holds of a value that is set into a script's instance.
struct BindValue {
    std::string name;
    LuaValType type = LuaValType::OBJECT;
    bool bVal = false;
    int iVal = 0;
    float fVal = 0;
    /// A text, or the path of an object below the form; "/" is the form itself.
    std::string strVal;
};
BOOST_DESCRIBE_STRUCT(BindValue, (), (name, type, bVal, iVal, fVal, strVal))

/// Calls `transfer` with the one field that a file holds of a bind value.
void WithStoredField(auto& bind, auto transfer) {
    switch (bind.type) {
        case LuaValType::BOOL: return transfer(bind.bVal);
        case LuaValType::INT: return transfer(bind.iVal);
        case LuaValType::FLOAT: return transfer(bind.fVal);
        default: return transfer(bind.strVal);
    }
}

struct ScriptInfo {
    std::string luaFile;
    std::string luaClass;
    std::vector<BindValue> luaParams;
};
BOOST_DESCRIBE_STRUCT(ScriptInfo, (), (luaFile, luaClass, luaParams))

/// One node of a layout: a control with its keyed values and its children. Keys know the type of their values, and an
/// enumeration stands wherever an int does:
///
///     info.Apply(Keys::UISPRITEPIVOT, *sprite, &Sprite::SetPivot);    // each of these only if the node has the key
///     info.Read(Keys::INDEX, textId);
///     if (const auto size = info.Find(Keys::MOVE)) Resize(*size);
///     info.Put(Keys::UISPRITEPIVOT, sprite->GetPivot());
struct CtrlInfo {
    std::string name;
    GUIType type = GUIType::GUI_CONTROL;
    /// In world coordinates.
    Vec3 pos{};
    /// Local Euler angles.
    Vec3 angle{};
    /// Only images use it.
    Vec2 size{};
    /// By key number, each of the key's own kind.
    OrderedMap<int, KeyValue> values;
    std::vector<CtrlInfo> childs;
    std::optional<ScriptInfo> script;

    template <class T>
    bool Has(KeyType<T> key) const {
        return values.Contains(key.number);
    }
    /// Throws when the node lacks the key.
    template <class T>
    T Get(KeyType<T> key) const {
        return std::get<T>(ValueOf(key.number));
    }
    template <class T>
    std::optional<T> Find(KeyType<T> key) const {
        return Has(key) ? std::optional(Get(key)) : std::nullopt;
    }
    template <class T, class Variable>
    void Read(KeyType<T> key, Variable& variable) const {
        if (Has(key)) variable = Converted<Variable>(Get(key));
    }
    template <class T, class Target, class Owner, class Parameter>
    void Apply(KeyType<T> key, Target& target, void (Owner::*set)(Parameter)) const {
        if (Has(key)) (target.*set)(Converted<std::remove_cvref_t<Parameter>>(Get(key)));
    }

    /// Throws for a key that the node has already.
    template <class T, class Value>
    void Put(KeyType<T> key, const Value& value) {
        PutValue(key.number, Converted<T>(value));
    }

    const KeyValue& ValueOf(int key) const;
    /// Also throws for a value that is not of the key's kind.
    void PutValue(int key, KeyValue value);

    // For editors: names out of the path of an asset's source.
    static std::string GetFileNameParent(std::string_view fullPath);
    static std::string GetFullName(std::string_view fullPath);
    static std::string GetFileName(std::string_view fullPath);

private:
    template <class To, class From>
    static To Converted(const From& value) {
        if constexpr (std::is_enum_v<To> || std::is_enum_v<From>) {
            static_assert(std::is_same_v<To, int> || std::is_same_v<From, int>, "Enumerations are stored as ints");
            return static_cast<To>(value);
        } else {
            static_assert(
                std::is_same_v<To, From> || std::is_same_v<To, std::string> || std::is_same_v<To, std::string_view>,
                "The key holds another type");
            return To(value);
        }
    }
};
BOOST_DESCRIBE_STRUCT(CtrlInfo, (), (name, type, pos, angle, size, childs, script))

}  // namespace lantern
