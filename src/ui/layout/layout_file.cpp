/*
 * Turns a window layout into bytes and back. Reader and writer visit the same fields in the same
 * order, and the format has no field names or kind tags, so a change to one side needs its match
 * in the other. Both pick an overload by the type of each field and recurse from the root node
 * into its children. Counts stand before lists, and a flag byte before the optional script. A
 * broken file ends the reading with an exception, so no half-read layout is returned.
 */
#include "ui/layout/layout_file.h"

#include <bit>
#include <cstring>

namespace lantern {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory");

/// Far beyond any window, and far below what the call stack bears.
constexpr int deepestNesting = 200;

// A text's length comes in groups of 7 bits, the lowest first. The top bit says that another group follows.
constexpr int groupBits = 7;
constexpr unsigned groupMask = 0x7F;
constexpr unsigned moreGroups = 0x80;
// Five groups of 7 bits make 35, enough for any length of 32 bits.
constexpr int mostGroups = 5;

/// Numbers, enumerations, vectors and colours.
template <class T>
concept Plain = std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0 && alignof(T) == 4;

// Consumes the bytes from the front. It holds a view of them, so they must outlive the reader.
class LayoutReader {
public:
    explicit LayoutReader(std::string_view bytes) : rest_(bytes) {}

    void Read(WindowLayout& layout) {
        if (Next<int32_t>() != FastGUI::MAGIC_NUMBER) throw Error("the file is no layout: its magic number is wrong");
        Read(layout.templateName, layout.background, layout.recordType);
        const int preloadCount = Next<int32_t>();
        if (preloadCount < 0) throw Error("the layout has {} preloads", preloadCount);
        ReadItems(layout.preloads.Items(), preloadCount);
        Read(layout.root);
    }

private:
    void Read(CtrlInfo& node) {
        // The root counts as the first level. The limit stops a file from exhausting the call
        // stack, since each level of children is another recursive call.
        if (++nesting_ > deepestNesting) throw Error("the layout nests more than {} controls", deepestNesting);
        Read(node.name, node.type, node.pos, node.angle, node.size);
        for (int left = Next<int32_t>(); left > 0; --left) {
            const int key = Next<int32_t>();
            // The file does not say what kind of value follows. The blank value selects it by the
            // key's number, and the visit then fills that alternative in place. The bytes after an
            // unnamed key are read as a text.
            KeyValue value = BlankValue(key);
            std::visit([&](auto& held) { Read(held); }, value);
            node.PutValue(key, std::move(value));
        }
        ReadItems(node.childs, Next<int32_t>());
        if (Next<bool>()) Read(node.script.emplace());
        --nesting_;
    }

    void Read(ScriptInfo& script) {
        Read(script.luaFile, script.luaClass);
        ReadItems(script.luaParams, Next<int32_t>());
    }

    void Read(BindValue& bind) {
        Read(bind.name, bind.type);
        // The type must have been read by now, because it decides which field follows.
        WithStoredField(bind, [&](auto& field) { Read(field); });
    }

    void Read(GUILoadInfo& preload) { Read(preload.type, preload.name); }

    // The bytes AC 02 give a length of 300: the low bits of AC are 44, its top bit announces
    // another group, and 2 shifted by 7 bits adds 256.
    void Read(std::string& text) {
        size_t length = 0;
        for (int group = 0; group < mostGroups; ++group) {
            const auto byte = static_cast<uint8_t>(Take(1).front());
            length |= size_t{byte & groupMask} << (group * groupBits);
            if (byte & moreGroups) continue;
            text = Take(length);
            return;
        }
        throw Error("the layout holds a text whose length has no end");
    }

    void Read(bool& flag) { flag = Take(1).front() != 0; }
    // Copied with memcpy because a value may start at any offset in the file, aligned or not.
    void Read(Plain auto& value) { std::memcpy(&value, Take(sizeof value).data(), sizeof value); }
    // The comma operator keeps the reads in the order of the arguments, which is the order in the
    // file.
    void Read(auto& first, auto& second, auto&... others) { Read(first), Read(second), (Read(others), ...); }

    /// Room is made item by item, so that a false count costs no more memory than the file's size.
    void ReadItems(auto& items, int count) {
        for (; count > 0; --count) Read(items.emplace_back());
    }

    template <class T>
    T Next() {
        T value{};
        Read(value);
        return value;
    }

    // All reading passes through here, so this one check covers every field. A text with a huge
    // false length fails here before memory is allocated for it.
    std::string_view Take(size_t count) {
        if (count > rest_.size()) throw Error("the layout ends inside a record");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::string_view rest_;
    int nesting_ = 0;
};

class LayoutWriter {
public:
    std::string bytes;

    void Write(const WindowLayout& layout) {
        Write(FastGUI::MAGIC_NUMBER, layout.templateName, layout.background, layout.recordType);
        WriteItems(layout.preloads);
        Write(layout.root);
    }

private:
    void Write(const CtrlInfo& node) {
        Write(node.name, node.type, node.pos, node.angle, node.size);
        // Each value goes out as its key's number and then its content, in the order of the map.
        WriteItems(node.values);
        WriteItems(node.childs);
        Write(node.script.has_value());
        if (node.script) Write(*node.script);
    }

    // The kind of the value is not written, as the reader derives it from the key. This relies on
    // PutValue having refused values of another kind.
    void Write(const std::pair<int, KeyValue>& entry) {
        std::visit([&](const auto& value) { Write(entry.first, value); }, entry.second);
    }

    void Write(const ScriptInfo& script) {
        Write(script.luaFile, script.luaClass);
        WriteItems(script.luaParams);
    }

    void Write(const BindValue& bind) {
        Write(bind.name, bind.type);
        WithStoredField(bind, [&](const auto& field) { Write(field); });
    }

    void Write(const GUILoadInfo& preload) { Write(preload.type, preload.name); }

    // Writes the low 7 bits first and marks each byte but the last. A length of 127 takes one
    // byte, and 128 takes two, 80 01. An empty text is a single zero byte.
    void Write(const std::string& text) {
        size_t length = text.size();
        for (; length > groupMask; length >>= groupBits) bytes += static_cast<char>((length & groupMask) | moreGroups);
        bytes += static_cast<char>(length);
        bytes += text;
    }

    void Write(bool flag) { bytes += static_cast<char>(flag); }
    void Write(const Plain auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void Write(const auto& first, const auto& second, const auto&... others) {
        Write(first), Write(second), (Write(others), ...);
    }

    void WriteItems(const auto& items) {
        Write(static_cast<int32_t>(items.size()));
        for (const auto& item : items) Write(item);
    }
};

}  // namespace

// Compares each entry with those already kept, so the time grows with the square of the count.
Preloads WithoutRepeats(const Preloads& preloads) {
    Preloads distinct;
    for (const GUILoadInfo& preload : preloads) {
        if (!distinct.Contains(preload)) distinct.Add(preload);
    }
    return distinct;
}

WindowLayout ReadLayout(std::string_view bytes) {
    WindowLayout layout;
    LayoutReader(bytes).Read(layout);
    return layout;
}

std::string WriteLayout(const WindowLayout& layout) {
    LayoutWriter writer;
    writer.Write(layout);
    return std::move(writer.bytes);
}

}  // namespace lantern
