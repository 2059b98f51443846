/*
 * Holds a map of integers and texts and mirrors it to a JSON file as a whole. Open fills the map;
 * Set and DeleteKey build a changed copy and hand it to Commit, which turns it into JSON, takes it
 * into memory and then writes it out.
 */
#include "platform/device/preferences.h"

#include <nlohmann/json.hpp>

#include "base/json_reader.h"
#include "base/log.h"
#include "platform/device/files.h"
#include "platform/device/store_files.h"

namespace lantern {
namespace {

template <class T, class Values>
T ValueOr(const Values& values, const std::string& key, T fallback) {
    const auto found = values.find(key);
    // The kind must match exactly: a text "7" asked for as an integer gives the fallback, not 7.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

void KeyValueStore::Open(const std::filesystem::path& file) {
    // Read before any member changes, so a file that exists but cannot be read throws and leaves
    // the store as it was.
    const auto text = TryReadFile(file);
    file_ = file;
    values_.clear();
    if (!text) return;
    try {
        for (const auto& [key, value] : Json::Parse(*text, file.string()).Members()) {
            values_.emplace(key, value.IsNumber() ? Value(JsonAs<int>(value)) : Value(value.Text()));
        }
    } catch (const Error& error) {
        // Entries read before the error are dropped too, so the store is never half loaded.
        values_.clear();
        const std::string kept = file.string() + ".damaged";
        try {
            WriteFileAtomically(kept, *text, FileAccess::OwnerOnly);
        } catch (const Error& unkept) {
            // Where no copy can be made, the damaged file stays in its place, and the store starts empty all the same.
            return LogError("{}; the file stays as it is, since {}", error.what(), unkept.what());
        }
        // Writes an empty object over the damaged file, which is why the copy has to be made
        // first.
        Commit({});
        LogError("{}; the file is kept as {}", error.what(), kept);
    }
}

int KeyValueStore::GetInt(const std::string& key, int fallback) const {
    return ValueOr(values_, key, fallback);
}

std::string KeyValueStore::GetString(const std::string& key, std::string fallback) const {
    return ValueOr(values_, key, std::move(fallback));
}

void KeyValueStore::Set(const std::string& key, Value value) {
    Values changed = values_;
    changed.insert_or_assign(key, std::move(value));
    // Setting a value that is already there costs no write.
    if (changed != values_) Commit(std::move(changed));
}

void KeyValueStore::DeleteKey(const std::string& key) {
    Values changed = values_;
    if (changed.erase(key) > 0) Commit(std::move(changed));
}

void KeyValueStore::Commit(Values values) {
    auto document = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    std::string text;
    try {
        // dump throws on text that is not UTF-8. As values_ is assigned only afterwards, a refused
        // change leaves both memory and disk untouched.
        text = document.dump(2) + "\n";
    } catch (const nlohmann::json::type_error&) {
        throw Error("{}: a key or value that is not UTF-8 cannot be stored", file_.string());
    }
    // Memory comes first: Write logs a failed write instead of throwing, and the change then lives
    // on here.
    values_ = std::move(values);
    if (!file_.empty()) StoreFiles::Instance().Write(file_, text);
}

}  // namespace lantern
