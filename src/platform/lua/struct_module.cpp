// `struct.pack(format, ...)`, `struct.unpack(format, bytes [, position])` and `struct.size(format)`.
// docs/scripting.md lists the letters of a format.

#include <bit>

#include <lua.hpp>

#include "platform/lua/built_ins.h"
#include "platform/lua/operation.h"

namespace lantern::lua {
namespace {

constexpr size_t widestInteger = 8;
constexpr size_t largestCount = size_t{1} << 30;

struct Item {
    enum class Type { Signed, Unsigned, Float, Padding, Chars, ZeroEnded };
    Type type;
    /// 0 where the data decides.
    size_t size;
};
using Type = Item::Type;

class Format {
public:
    explicit Format(std::string_view text) : rest_(text) {}

    std::optional<Item> Next() {
        while (!rest_.empty()) {
            const char letter = rest_.front();
            rest_.remove_prefix(1);
            switch (letter) {
                case ' ': break;
                case '>': bigEndian_ = true; break;
                case '<':
                case '=': bigEndian_ = false; break;
                case '!': SetAlignment(Count(widestInteger)); break;
                default: return ItemOf(letter);
            }
        }
        return std::nullopt;
    }

    size_t PaddingBefore(Item item, size_t offset) const {
        if (item.type > Type::Float) return 0;
        const size_t step = std::min(item.size, alignment_);
        return (step - offset % step) % step;
    }

    std::string Encode(uint64_t bits, size_t size) const {
        std::string bytes(size, '\0');
        for (size_t place = 0; place < size; ++place) bytes[place] = static_cast<char>(bits >> Shift(place, size));
        return bytes;
    }
    uint64_t Decode(std::string_view bytes) const {
        uint64_t bits = 0;
        for (size_t place = 0; place < bytes.size(); ++place) {
            bits |= uint64_t{static_cast<uint8_t>(bytes[place])} << Shift(place, bytes.size());
        }
        return bits;
    }

private:
    size_t Shift(size_t place, size_t size) const { return 8 * (bigEndian_ ? size - 1 - place : place); }

    Item ItemOf(char letter) {
        const Type integer = letter >= 'a' ? Type::Signed : Type::Unsigned;
        switch (letter) {
            case 'b':
            case 'B': return {integer, 1};
            case 'h':
            case 'H': return {integer, 2};
            case 'i':
            case 'I': return {integer, IntegerSize()};
            case 'l':
            case 'L':
            case 'T': return {integer, widestInteger};
            case 'f': return {Type::Float, sizeof(float)};
            case 'd': return {Type::Float, sizeof(double)};
            case 'x': return {Type::Padding, 1};
            case 'c': return {Type::Chars, Count(1)};
            case 's': return {Type::ZeroEnded, 0};
            default: throw Error("'{}' is no letter of a format", letter);
        }
    }

    size_t Count(size_t usual) {
        const auto atDigit = [this] { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; };
        if (!atDigit()) return usual;
        size_t count = 0;
        for (; atDigit(); rest_.remove_prefix(1)) {
            count = count * 10 + (rest_.front() - '0');
            if (count > largestCount) throw Error("a size in the format is too large");
        }
        return count;
    }
    size_t IntegerSize() {
        const size_t size = Count(sizeof(int32_t));
        if (size == 0 || size > widestInteger) throw Error("an integer cannot have {} bytes", size);
        return size;
    }
    void SetAlignment(size_t alignment) {
        if (!std::has_single_bit(alignment)) throw Error("the alignment {} is no power of two", alignment);
        alignment_ = alignment;
    }

    std::string_view rest_;
    bool bigEndian_ = false;
    size_t alignment_ = 1;
};

/// An integer too wide for its item keeps its low bytes.
uint64_t BitsOf(Item item, Slot value) {
    if (item.type == Type::Float) {
        if (item.size == sizeof(float)) return std::bit_cast<uint32_t>(value.As<float>());
        return std::bit_cast<uint64_t>(value.As<double>());
    }
    if (!value.Is<int64_t>()) ThrowMismatch(value.lua, value.index, "integer");
    return static_cast<uint64_t>(ReadInteger(value.lua, value.index, INT64_MIN, UINT64_MAX));
}

std::string Packed(const Format& format, Item item, Slot value) {
    if (item.type <= Type::Float) return format.Encode(BitsOf(item, value), item.size);
    const auto text = value.As<std::string>();
    if (item.type == Type::ZeroEnded) return text + '\0';
    if (text.size() < item.size) throw Error("a string of {} bytes is too short for c{}", text.size(), item.size);
    return item.size == 0 ? text : text.substr(0, item.size);
}

int Pack(lua_State* lua) {
    Format format(Read<std::string_view>(lua, 1));
    std::string bytes;
    int argument = 1;
    while (const auto item = format.Next()) {
        bytes.append(format.PaddingBefore(*item, bytes.size()), '\0');
        bytes += item->type == Type::Padding ? std::string(1, '\0') : Packed(format, *item, {lua, ++argument});
    }
    PushString(lua, bytes);
    return 1;
}

void PushUnpacked(lua_State* lua, const Format& format, Item item, std::string_view bytes) {
    if (item.type == Type::Padding) return;
    if (item.type == Type::Chars) return PushString(lua, bytes);
    if (item.type == Type::ZeroEnded) return PushString(lua, bytes.substr(0, bytes.size() - 1));

    const uint64_t bits = format.Decode(bytes);
    const size_t unused = 8 * (widestInteger - item.size);
    if (item.type == Type::Unsigned) return PushInteger(lua, bits);
    if (item.type == Type::Signed) return PushInteger(lua, static_cast<int64_t>(bits << unused) >> unused);
    const double number =
        item.size == sizeof(float) ? std::bit_cast<float>(static_cast<uint32_t>(bits)) : std::bit_cast<double>(bits);
    // Lua keeps its other types in the spare bits of a NaN, so bytes from outside must not choose them.
    PushNumber(lua, std::isnan(number) ? std::numeric_limits<double>::quiet_NaN() : number);
}

int Unpack(lua_State* lua) {
    constexpr int arguments = 3;
    lua_settop(lua, arguments);
    Format format(Read<std::string_view>(lua, 1));
    const auto bytes = Read<std::string_view>(lua, 2);
    const int start = Read<std::optional<int>>(lua, 3).value_or(1);
    if (start < 1 || std::cmp_greater(start - 1, bytes.size())) throw Error("position {} is outside the data", start);

    size_t offset = start - 1;
    while (auto item = format.Next()) {
        luaL_checkstack(lua, LUA_MINSTACK, "too many results");
        offset += format.PaddingBefore(*item, offset);
        if (item->type == Type::ZeroEnded) {
            item->size = std::min(bytes.find('\0', offset), bytes.size()) + 1 - offset;
        } else if (item->size == 0) {
            if (Top(lua) == arguments) throw Error("c0 needs a size before it");
            item->size = Read<uint32_t>(lua, Top(lua));
            lua_pop(lua, 1);
        }
        if (offset + item->size > bytes.size()) throw Error("the data is too short");
        PushUnpacked(lua, format, *item, bytes.substr(offset, item->size));
        offset += item->size;
    }
    PushInteger(lua, offset + 1);
    return Top(lua) - arguments;
}

int Size(lua_State* lua) {
    Format format(Read<std::string_view>(lua, 1));
    size_t size = 0;
    while (const auto item = format.Next()) {
        if (item->size == 0) throw Error("the size of s and c0 depends on the data");
        size += format.PaddingBefore(*item, size) + item->size;
    }
    PushInteger(lua, size);
    return 1;
}

void AddFunction(lua_State* lua, const char* name, lua_CFunction function) {
    lua_pushcfunction(lua, function);
    lua_setfield(lua, -2, name);
}

}  // namespace

int OpenStruct(lua_State* module) {
    lua_newtable(module);
    AddFunction(module, "pack", [](lua_State* lua) { return Boundary(lua, "struct.pack", [=] { return Pack(lua); }); });
    AddFunction(module, "unpack",
                [](lua_State* lua) { return Boundary(lua, "struct.unpack", [=] { return Unpack(lua); }); });
    AddFunction(module, "size", [](lua_State* lua) { return Boundary(lua, "struct.size", [=] { return Size(lua); }); });
    return 1;
}

}  // namespace lantern::lua
