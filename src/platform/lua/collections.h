#pragma once

// Lists and dictionaries reach scripts unconverted. `List` and `OrderedMap` are live, and so is a `std::vector` or
// `std::array` that is a field; any other collection arrives as a copy. As an argument, a Lua table converts to each.

#include <array>
#include <vector>

#include "base/list.h"
#include "base/ordered_map.h"
#include "platform/lua/object.h"

namespace lantern::lua {

/// What scripts see as a list. Positions count from 0 and have been checked.
class ScriptList {
public:
    virtual ~ScriptList() = default;
    virtual int Count() const = 0;
    virtual void PushAt(lua_State* lua, int position, bool readOnly) const = 0;
    virtual void Set(int position, Slot item) = 0;
    virtual void Insert(int position, Slot item) = 0;
    virtual void RemoveAt(int position) = 0;
    /// Whether the item there equals `item`; by default as Lua compares them.
    virtual bool Holds(int position, Slot item) const;
};

/// What scripts see as a dictionary.
class ScriptDictionary {
public:
    virtual ~ScriptDictionary() = default;
    virtual int Count() const = 0;
    /// Pushes the key and the value of the entry at that place in the order.
    virtual void PushEntry(lua_State* lua, int position) const = 0;
    /// Pushes the key's value, or answers false.
    virtual bool PushValue(Slot key) const = 0;
    virtual void Set(Slot key, Slot value) = 0;
    virtual bool Remove(Slot key) = 0;
    virtual void Clear() = 0;
};

/// Pushes the one userdata of `identity`. The items live as long as `lifetime` says, or as the view does.
void PushList(lua_State* lua, std::unique_ptr<ScriptList> view, const void* identity, bool readOnly,
              Lifetime lifetime = {});
void PushDictionary(lua_State* lua, std::unique_ptr<ScriptDictionary> view, const void* identity, bool readOnly);

namespace detail {

/// Exact for a collection of the class `type`, loose for a table.
Fit FitsCollection(lua_State* lua, int index, const std::type_info& type);
/// The list or dictionary there, if it may be changed.
ScriptList* WritableList(lua_State* lua, int index);
ScriptDictionary* WritableDictionary(lua_State* lua, int index);
/// Adds everything that a table or another collection holds.
void Fill(ScriptList& list, Slot source);
void Fill(ScriptDictionary& dictionary, Slot source);
[[noreturn]] void ThrowUnchangeable();

template <class T>
T ReadItem(Slot item) {
    if constexpr (Readable<T> && !std::is_pointer_v<T> && !std::is_same_v<T, std::string_view>) {
        return item.As<T>();
    } else {
        ThrowUnchangeable();
    }
}

template <class Items>
class ListView : public ScriptList {
public:
    using T = typename Items::value_type;

    explicit ListView(Items& items) : items_(items) {}

    int Count() const override { return static_cast<int>(items_.size()); }
    void PushAt(lua_State* lua, int position, [[maybe_unused]] bool readOnly) const override {
        const T& item = items_[position];
        if constexpr (isInstanceOf<T, List>) {
            Stack<T>::Push(lua, item, readOnly);
        } else {
            Stack<T>::Push(lua, item);
        }
    }
    void Set(int position, Slot item) override {
        if constexpr (!movable) {
            ThrowUnchangeable();
        } else {
            items_[position] = ReadItem<T>(item);
        }
    }
    void Insert(int position, Slot item) override {
        if constexpr (!resizable) {
            ThrowUnchangeable();
        } else {
            items_.push_back(ReadItem<T>(item));
            for (int place = Count() - 1; place > position; --place) Swap(place, place - 1);
        }
    }
    void RemoveAt(int position) override {
        if constexpr (!resizable) {
            ThrowUnchangeable();
        } else {
            for (int place = position + 1; place < Count(); ++place) Swap(place, place - 1);
            items_.pop_back();
        }
    }
    bool Holds(int position, Slot item) const override {
        if constexpr (IsObject<T> && std::equality_comparable<T>) {
            return item.Is<T>() && Stack<T>::Read(item.lua, item.index) == items_[position];
        } else {
            return ScriptList::Holds(position, item);
        }
    }

private:
    static constexpr bool movable = std::is_move_assignable_v<T>;
    static constexpr bool resizable = movable && isInstanceOf<Items, std::vector>;

    // `insert` and `erase` take several times as long to compile, for every type of item.
    void Swap(int a, int b) {
        T held = std::move(items_[a]);
        items_[a] = std::move(items_[b]);
        items_[b] = std::move(held);
    }

    Items& items_;
};

template <class T>
struct SharedList final : ListView<std::vector<T>> {
    explicit SharedList(List<T> shared) : ListView<std::vector<T>>(shared.Items()), list(shared) {}
    List<T> list;
};

template <class K, class V>
struct SharedDictionary final : ScriptDictionary {
    explicit SharedDictionary(const OrderedMap<K, V>& shared) : map(shared) {}

    int Count() const override { return map.Count(); }
    void PushEntry(lua_State* lua, int position) const override {
        Stack<K>::Push(lua, map.begin()[position].first);
        Stack<V>::Push(lua, map.begin()[position].second);
    }
    bool PushValue(Slot key) const override {
        const V* value = map.Find(ReadItem<K>(key));
        if (value) Stack<V>::Push(key.lua, *value);
        return value != nullptr;
    }
    void Set(Slot key, Slot value) override { map.Set(ReadItem<K>(key), ReadItem<V>(value)); }
    bool Remove(Slot key) override { return map.Remove(ReadItem<K>(key)); }
    void Clear() override { map.Clear(); }

    OrderedMap<K, V> map;
};

template <class T>
concept Collection = !Described<T> && requires(const T& items) {
    typename T::value_type;
    items.begin() != items.end();
    items.size();
};

template <class T>
concept Dictionary = Collection<T> && requires { typename T::mapped_type; };

}  // namespace detail

template <class T>
struct Stack<List<T>> {
    static std::string Name() { return "List"; }
    static Fit Fits(lua_State* lua, int index) { return detail::FitsCollection(lua, index, typeid(ScriptList)); }
    static List<T> Read(lua_State* lua, int index)
        requires Readable<T> && Pushable<T>
    {
        if (auto* same = dynamic_cast<detail::SharedList<T>*>(detail::WritableList(lua, index))) return same->list;
        detail::SharedList<T> copy({});
        detail::Fill(copy, {lua, index});
        return copy.list;
    }
    static void Push(lua_State* lua, const List<T>& list, bool readOnly = false)
        requires Pushable<T>
    {
        PushList(lua, std::unique_ptr<ScriptList>(new detail::SharedList<T>(list)), list.Identity(), readOnly);
    }
    static void PushField(lua_State* lua, const List<T>& list, const Object& whole)
        requires Pushable<T>
    {
        Push(lua, list, whole.readOnly);
    }
};

template <class K, class V>
struct Stack<OrderedMap<K, V>> {
    using View = detail::SharedDictionary<K, V>;

    static std::string Name() { return "Dictionary"; }
    static Fit Fits(lua_State* lua, int index) { return detail::FitsCollection(lua, index, typeid(ScriptDictionary)); }
    static OrderedMap<K, V> Read(lua_State* lua, int index)
        requires Readable<K> && Readable<V> && Pushable<K> && Pushable<V>
    {
        if (auto* same = dynamic_cast<View*>(detail::WritableDictionary(lua, index))) return same->map;
        View copy({});
        detail::Fill(copy, {lua, index});
        return copy.map;
    }
    static void Push(lua_State* lua, const OrderedMap<K, V>& map, bool readOnly = false)
        requires Pushable<K> && Pushable<V>
    {
        PushDictionary(lua, std::unique_ptr<ScriptDictionary>(new View(map)), map.Identity(), readOnly);
    }
    static void PushField(lua_State* lua, const OrderedMap<K, V>& map, const Object& whole)
        requires Pushable<K> && Pushable<V>
    {
        Push(lua, map, whole.readOnly);
    }
};

/// Vectors, arrays, spans, sets and repeated fields.
template <detail::Collection Items>
struct Stack<Items> {
    using T = std::remove_cv_t<typename Items::value_type>;
    static constexpr bool isVector = std::is_same_v<Items, std::vector<T>>;
    static constexpr bool isArray = requires { std::tuple_size<Items>::value; };
    static constexpr bool copyable = Pushable<T> && std::is_copy_constructible_v<T>;

    static std::string Name() { return "List"; }
    static Fit Fits(lua_State* lua, int index) { return detail::FitsCollection(lua, index, typeid(ScriptList)); }
    static Items Read(lua_State* lua, int index)
        requires isVector && copyable && Readable<T>
    {
        return Stack<List<T>>::Read(lua, index).Items();
    }
    static void Push(lua_State* lua, const Items& items, bool readOnly = false)
        requires copyable
    {
        Stack<List<T>>::Push(lua, List<T>::From(items), readOnly);
    }
    static void PushField(lua_State* lua, Items& items, const Object& whole)
        requires copyable
    {
        if constexpr (isVector || isArray) {
            PushList(lua, std::unique_ptr<ScriptList>(new detail::ListView<Items>(items)), &items, whole.readOnly,
                     whole.lifetime);
        } else {
            Push(lua, items, /*readOnly=*/true);
        }
    }
};

/// The standard library's maps.
template <detail::Dictionary Entries>
struct Stack<Entries> {
    using Copy = OrderedMap<typename Entries::key_type, typename Entries::mapped_type>;

    static void Push(lua_State* lua, const Entries& entries)
        requires Pushable<Copy> && std::is_copy_constructible_v<typename Entries::mapped_type> &&
                 std::is_default_constructible_v<std::hash<typename Entries::key_type>>
    {
        Copy copy;
        for (const auto& [key, value] : entries) copy.Set(key, value);
        Stack<Copy>::Push(lua, copy, /*readOnly=*/true);
    }
};

}  // namespace lantern::lua
