/*
 * Lets scripts use C++ lists and dictionaries through the views `ScriptList` and
 * `ScriptDictionary`. Indexing goes through the run-time fields, and the named members are bound
 * beside them. Enumeration and the `Keys` and `Values` properties first copy the contents with
 * `EntriesOf`, so they do not follow later changes. `PushList` and `PushDictionary` hand a view to
 * Lua together with its ownership, and the `Fill` functions go the other way, copying a Lua table
 * or another view into a collection.
 */
#include "platform/lua/collections.h"

#include <lua.hpp>

#include "platform/lua/binding.h"
#include "platform/lua/built_ins.h"
#include "platform/lua/class_info.h"

namespace lantern::lua {
namespace {

// With a pair on the stack, `below` is 0 for the value and 1 for the key beneath it.
Slot TopSlot(lua_State* lua, int below = 0) {
    return {lua, Top(lua) - below};
}

bool IsReadOnly(Slot collection) {
    return ObjectAt(collection.lua, collection.index)->readOnly;
}

int Position(int64_t index, int count) {
    return static_cast<int>(CheckedIndex(index, count));
}

// Compares item by item from the front, so the first match wins; -1 means none.
int IndexOf(const ScriptList& list, Slot item) {
    for (int position = 0; position < list.Count(); ++position) {
        if (list.Holds(position, item)) return position;
    }
    return -1;
}

// Takes out the first match only, and answers whether there was one.
bool Remove(ScriptList& list, Slot item) {
    const int position = IndexOf(list, item);
    if (position >= 0) list.RemoveAt(position);
    return position >= 0;
}

// Works from the end, so the items still to be removed keep their positions.
void Clear(ScriptList& list) {
    while (list.Count() > 0) list.RemoveAt(list.Count() - 1);
}

class ListItems : public RunTimeFields {
    bool Push(const Object& self, Slot key) const override {
        // Other keys are declined with false, as they are not positions.
        if (!key.Is<int64_t>()) return false;
        const auto& list = *static_cast<ScriptList*>(self.address);
        // Items take over the list's read-only state, so a read-only list does not hand out
        // changeable items.
        list.PushAt(key.lua, Position(key.As<int64_t>(), list.Count()), self.readOnly);
        return true;
    }
    bool Assign(const Object& self, Slot key, Slot value) const override {
        if (!key.Is<int64_t>()) return false;
        auto& list = *static_cast<ScriptList*>(self.address);
        list.Set(Position(key.As<int64_t>(), list.Count()), value);
        return true;
    }
};

class DictionaryValues : public RunTimeFields {
    bool Push(const Object& self, Slot key) const override {
        // A missing key reads as nil, as in a Lua table. The answer is true even then, since every
        // key belongs to the dictionary.
        if (!static_cast<ScriptDictionary*>(self.address)->PushValue(key)) PushNil(key.lua);
        return true;
    }
    bool Assign(const Object& self, Slot key, Slot value) const override {
        static_cast<ScriptDictionary*>(self.address)->Set(key, value);
        return true;
    }
};

std::tuple<bool, Value> TryGetValue(const ScriptDictionary& dictionary, Slot key) {
    if (!dictionary.PushValue(key)) return {false, nullptr};
    // On success `PushValue` has left the value on top of the stack, where it is read.
    return {true, Value(TopSlot(key.lua))};
}

// Unlike assignment by index, this refuses to replace an existing value.
void AddEntry(ScriptDictionary& dictionary, Slot key, Slot value) {
    if (dictionary.PushValue(key)) throw Error("the key {} is in the dictionary already", Value(key).ToString());
    dictionary.Set(key, value);
}

struct Entry {
    Value Key;
    // The member hides the type's name inside this struct, hence the qualified `lua::Value`.
    lua::Value Value;
};
BOOST_DESCRIBE_STRUCT(Entry, (), (Key, Value))

/// A list's keys are its positions.
std::vector<Entry> EntriesOf(Slot collection) {
    lua_State* lua = collection.lua;
    std::vector<Entry> entries;
    const auto* list = collection.Is<ScriptList>() ? collection.As<const ScriptList*>() : nullptr;
    const auto* dictionary = list ? nullptr : &Required(collection.As<const ScriptDictionary*>(), "the collection");
    for (int position = 0; position < (list ? list->Count() : dictionary->Count()); ++position) {
        // Drops each pair at the end of its turn, so the Lua stack does not grow with the
        // collection.
        const StackGuard guard(lua);
        if (list) {
            // Both branches leave the key beneath the value, so the shared line below can read
            // either kind.
            PushNumber(lua, position);
            list->PushAt(lua, position, IsReadOnly(collection));
        } else {
            dictionary->PushEntry(lua, position);
        }
        entries.push_back({Value(TopSlot(lua, 1)), Value(TopSlot(lua))});
    }
    return entries;
}

// Builds a new list on each call; `column` picks the key or the value of each entry.
List<Value> Column(Slot dictionary, Value Entry::*column) {
    List<Value> values;
    for (const Entry& entry : EntriesOf(dictionary)) values.Add(entry.*column);
    return values;
}

/// Walks what a collection held when the walk began, so the script may change it meanwhile.
class Enumerator {
public:
    explicit Enumerator(Slot collection) : entries_(EntriesOf(collection)), ofList_(collection.Is<ScriptList>()) {}

    // The position starts at -1, so a script must call this before it reads the first entry. With
    // two entries it answers true at 0 and 1, then false at 2.
    bool MoveNext() { return std::cmp_less(++position_, entries_.size()); }
    const Entry& Here() const { return At(entries_, position_); }
    // A list yields the bare item, a dictionary the whole pair.
    Value Current() const { return ofList_ ? Here().Value : Value::From(Here()); }

private:
    std::vector<Entry> entries_;
    bool ofList_;
    int64_t position_ = -1;
};

Enumerator Enumerate(Slot collection) {
    return Enumerator(collection);
}

void BindList(State& state) {
    ClassOf<ScriptList>().name = "List";
    // `Insert` passes `Count() + 1` as the bound because an item may also go behind the last one:
    // with 3 items, position 3 is still allowed. `__len` takes a `Slot` for the extra argument
    // that Lua supplies.
    Class<ScriptList>(state)
        .Fields(std::make_unique<ListItems>())
        .Property("Count", &ScriptList::Count)
        .Property("Length", &ScriptList::Count)
        .Method("__len", [](const ScriptList& list, Slot) { return list.Count(); })
        .Method("Add", [](ScriptList& list, Slot item) { list.Insert(list.Count(), item); })
        .Method("Insert",
                [](ScriptList& list, int index, Slot item) { list.Insert(Position(index, list.Count() + 1), item); })
        .Method("Remove", &Remove)
        .Method("RemoveAt", [](ScriptList& list, int index) { list.RemoveAt(Position(index, list.Count())); })
        .Method("Clear", &Clear)
        .Method("IndexOf", &IndexOf)
        .Method("Contains", [](const ScriptList& list, Slot item) { return IndexOf(list, item) >= 0; })
        .Method("GetEnumerator", &Enumerate);
}

void BindDictionary(State& state) {
    ClassOf<ScriptDictionary>().name = "Dictionary";
    Class<ScriptDictionary>(state)
        .Fields(std::make_unique<DictionaryValues>())
        .Property("Count", &ScriptDictionary::Count)
        .Property("Keys", [](Slot self) { return Column(self, &Entry::Key); })
        .Property("Values", [](Slot self) { return Column(self, &Entry::Value); })
        .Method("Add", &AddEntry)
        .Method("Remove", &ScriptDictionary::Remove)
        .Method("Clear", &ScriptDictionary::Clear)
        .Method("ContainsKey", &ScriptDictionary::PushValue)
        .Method("TryGetValue", &TryGetValue)
        .Method("GetEnumerator", &Enumerate);
}

template <class View>
View* Writable(lua_State* lua, int index) {
    const Slot slot{lua, index};
    // Asks for a pointer to non-const, and answers null where the slot does not offer one.
    return slot.Is<View*>() ? slot.As<View*>() : nullptr;
}

}  // namespace

bool ScriptList::Holds(int position, Slot item) const {
    const StackGuard guard(item.lua);
    PushAt(item.lua, position, /*readOnly=*/true);
    // `item.index` must count from the bottom of the stack, because the push above would shift an
    // index relative to the top.
    return lua_rawequal(item.lua, -1, item.index) != 0;
}

void PushList(lua_State* lua, std::unique_ptr<ScriptList> view, const void* identity, bool readOnly,
              Lifetime lifetime) {
    ScriptList* address = view.release();
    // The deleter holds the previous owner, so the items that the view refers to live at least as
    // long as the view. The view is deleted first, and only then is that owner let go.
    lifetime.owner = std::shared_ptr<ScriptList>(address, [items = lifetime.owner](ScriptList* list) { delete list; });
    PushObject(lua, {&ClassOf<ScriptList>(), address, std::move(lifetime), readOnly}, identity);
}

void PushDictionary(lua_State* lua, std::unique_ptr<ScriptDictionary> view, const void* identity, bool readOnly) {
    // Taken before the move below, which leaves `view` empty.
    ScriptDictionary* address = view.get();
    PushObject(lua, {&ClassOf<ScriptDictionary>(), address, {std::move(view)}, readOnly}, identity);
}

Fit detail::FitsCollection(lua_State* lua, int index, const std::type_info& type) {
    // A plain table will do, but only as a loose fit. A read-only object is accepted too, since
    // `toChange` is false.
    return KindAt(lua, index) == Kind::Table ? Fit::Loose : FitsObject(lua, index, type, /*toChange=*/false);
}

ScriptList* detail::WritableList(lua_State* lua, int index) {
    return Writable<ScriptList>(lua, index);
}

ScriptDictionary* detail::WritableDictionary(lua_State* lua, int index) {
    return Writable<ScriptDictionary>(lua, index);
}

// Inserts from position 0 upwards, so the source's items come before whatever `list` already
// holds.
void detail::Fill(ScriptList& list, Slot source) {
    lua_State* lua = source.lua;
    const auto* other = KindAt(lua, source.index) == Kind::Table ? nullptr : source.As<const ScriptList*>();
    for (int position = 0; position < (other ? other->Count() : static_cast<int>(lua_objlen(lua, source.index)));
         ++position) {
        const StackGuard guard(lua);
        // Lua tables count from 1, so position 0 reads element 1.
        other ? other->PushAt(lua, position, IsReadOnly(source)) : lua_rawgeti(lua, source.index, position + 1);
        list.Insert(position, TopSlot(lua));
    }
}

void detail::Fill(ScriptDictionary& dictionary, Slot source) {
    lua_State* lua = source.lua;
    const StackGuard guard(lua);
    if (KindAt(lua, source.index) == Kind::Table) {
        // Only the value is popped after each turn: `lua_next` needs the key to find the following
        // one. For the same reason `Set` must not alter the key's slot.
        for (lua_pushnil(lua); lua_next(lua, source.index) != 0; lua_pop(lua, 1)) {
            dictionary.Set(TopSlot(lua, 1), TopSlot(lua));
        }
        return;
    }
    const ScriptDictionary& other = *source.As<const ScriptDictionary*>();
    // Each entry pushes a key and a value, and both are popped before the next.
    for (int position = 0; position < other.Count(); ++position, lua_pop(lua, 2)) {
        other.PushEntry(lua, position);
        dictionary.Set(TopSlot(lua, 1), TopSlot(lua));
    }
}

void detail::ThrowUnchangeable() {
    throw Error("a script cannot change this collection in that way");
}

void BindCollections(State& state) {
    BindList(state);
    BindDictionary(state);
    // No global name is given, as scripts get enumerators from `GetEnumerator`.
    Class<Enumerator>(state)
        .Method("MoveNext", &Enumerator::MoveNext)
        .Property("Current", &Enumerator::Current)
        .Property("Key", [](const Enumerator& walk) { return walk.Here().Key; })
        .Property("Value", [](const Enumerator& walk) { return walk.Here().Value; });
}

}  // namespace lantern::lua
