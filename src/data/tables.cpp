/*
 * Keeps the tables by name, along with the key for reading their files. A table must have been
 * added and the key set before `LoadTable` is called, since it finds the table by name and passes
 * it the bytes with the current key.
 */
#include "data/tables.h"

#include "base/log.h"
#include "base/ordered_map.h"
#include "base/singleton.h"

namespace lantern {
namespace {

// Holds plain pointers: the register does not own the tables.
struct TablesByName : Singleton<TablesByName> {
    OrderedMap<std::string, const IBaseTable*> tables;
    std::string key;
};

}  // namespace

const std::string& CommonFunManager::XorKey() {
    return TablesByName::Instance().key;
}

void CommonFunManager::SetXorKey(std::string key) {
    TablesByName::Instance().key = std::move(key);
}

void Database::AddTable(const IBaseTable& table) {
    TablesByName::Instance().tables.Set(table.Name(), &table);
}

List<std::string> Database::TableNames() {
    return TablesByName::Instance().tables.Keys();
}

const IBaseTable* Database::GetTableNew(const std::string& name) {
    return TablesByName::Instance().tables.ValueOr(name);
}

void Database::LoadTable(const std::string& name, std::string bytes) {
    if (const IBaseTable* table = GetTableNew(name)) {
        table->LoadTable(std::move(bytes), CommonFunManager::XorKey());
    } else {
        LogError("TABLE:{} not created", name);
    }
}

}  // namespace lantern
