/*
 * Lets scripts load config tables and read their rows. Each table gets one ScriptTable wrapper,
 * kept in the ScriptTables singleton, which pairs the C++ table with the function that finds its
 * rows. A lookup by name goes through GetTableNew, which finds or makes the wrapper; ToTable then
 * builds a Lua copy of all rows on first use and hands out the same one afterwards.
 */
#include "data/tables.h"

#include "bindings/table_rows.h"
#include "data/items.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

/// The one table whose script copy follows every load.
constexpr std::string_view tableWithFreshCopy = "ConfigHeroScore";

/// A table as scripts hold it.
class ScriptTable {
public:
    // Keeps a reference, so the table must outlive its wrapper. RowFinderOf throws for a name it
    // does not know, and then no wrapper is made.
    explicit ScriptTable(const IBaseTable& table) : table_(table), findRow_(RowFinderOf(table.Name())) {}

    const IBaseTable& Base() const { return table_; }
    lua::Value getDataById(int id) const { return findRow_(id); }
    lua::Table GetTableById(int id) const { return lua::ToTable(findRow_(id)); }

    /// The rows by key. Scripts keep this copy and share it, so a reload leaves it as it is.
    lua::Table ToTable() {
        // If ConfigHeroScore was copied at load count 1 and is loaded again, the count no longer
        // matches and the next call copies anew. Other tables never count as outdated.
        const bool outdated = table_.Name() == tableWithFreshCopy && copiedLoad_ != table_.LoadCount();
        if (!luaTable_ || outdated) {
            luaTable_ = Copy();
            copiedLoad_ = table_.LoadCount();
        }
        return luaTable_;
    }

private:
    // The table is created with room for Count() entries in its hash part, since rows are stored
    // under their own keys.
    lua::Table Copy() const {
        const lua::Table copy = lua::State::Instance().NewTable(0, table_.Count());
        for (const int key : table_.Keys()) copy.Set(key, findRow_(key));
        return copy;
    }

    const IBaseTable& table_;
    RowFinder findRow_;
    // Empty until the first ToTable call, which is how that call knows it has to copy.
    lua::Table luaTable_;
    int copiedLoad_ = 0;
};

using ScriptTablePtr = std::shared_ptr<ScriptTable>;

struct ScriptTables : Singleton<ScriptTables> {
    OrderedMap<const IBaseTable*, ScriptTablePtr> ofTable;
};

// Gives null for an unknown name. The cache is keyed by the table's address, not by the name asked
// for.
ScriptTablePtr GetTableNew(const std::string& name) {
    const IBaseTable* table = Database::GetTableNew(name);
    if (!table) return nullptr;
    // FindOrAdd leaves a null entry for a new table. Should the constructor throw, the entry stays
    // null and the next call tries again.
    ScriptTablePtr& scriptTable = ScriptTables::Instance().ofTable.FindOrAdd(table);
    if (!scriptTable) scriptTable = std::make_shared<ScriptTable>(*table);
    return scriptTable;
}

lua::Table GetTable(const std::string& name) {
    const auto table = GetTableNew(name);
    return table ? table->ToTable() : nullptr;
}

lua::Table GetTableByID(const std::string& tableName, int id) {
    const auto table = GetTableNew(tableName);
    return table ? table->GetTableById(id) : nullptr;
}

// Makes the missing wrappers but copies no rows. A name whose table is not found is still listed,
// with null.
OrderedMap<std::string, ScriptTablePtr> TablesByName() {
    OrderedMap<std::string, ScriptTablePtr> tables;
    for (const std::string& name : Database::TableNames()) tables.Set(name, GetTableNew(name));
    return tables;
}

}  // namespace

SCRIPT_BINDINGS(Tables) {
    lua::Class<ScriptTable>(state)
        .Property("Name", [](const ScriptTable& table) { return table.Base().Name(); })
        .Method("LoadTable",
                [](const ScriptTable& table, std::string bytes) {
                    // The key is read at the time of the call, so it has to be set before the
                    // load.
                    table.Base().LoadTable(std::move(bytes), CommonFunManager::XorKey());
                    return true;
                })
        .Method("ToTable", &ScriptTable::ToTable)
        .Method("GetTableById", &ScriptTable::GetTableById)
        .Method("getDataById", &ScriptTable::getDataById)
        .Method("containsId", [](const ScriptTable& table, int id) { return table.getDataById(id).IsTrue(); })
        .Method("getDataCount", [](const ScriptTable& table) { return table.Base().Count(); });

    // GetTable takes a name or an item id. The id is first turned into its table's name, so both
    // ways end at the same shared copy.
    lua::Facade(state, "Database")
        .Variable("tables", &TablesByName)
        .Op("AddTable", [](const ScriptTable& table) { Database::AddTable(table.Base()); })
        .Op("LoadTable", &Database::LoadTable)
        .Op("GetTable", &GetTable)
        .Op("GetTable", [](int itemID) { return GetTable(Database::GetTable(itemID).Name()); })
        .Op("GetTableNew", &GetTableNew)
        .Op("GetTableByID", &GetTableByID);
}

}  // namespace lantern
