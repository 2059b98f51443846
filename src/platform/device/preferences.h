#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "base/singleton.h"

namespace lantern {

/// Integers and texts by key, in one JSON file. Every change is on disk when its call returns, or else, when the file
/// cannot be written, holds in memory for the rest of the run (see `StoreFiles`). A key or value that is not UTF-8
/// throws and is not made. Until `Open` the values live in memory only.
class KeyValueStore {
public:
    /// A damaged file is logged and set aside as "<name>.damaged" (or, where that cannot be written, left in its
    /// place), and the store starts empty.
    void Open(const std::filesystem::path& file);

    bool HasKey(const std::string& key) const { return values_.contains(key); }
    /// `fallback` when the key is missing or holds the other kind of value.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = "") const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);

private:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value>;

    void Set(const std::string& key, Value value);
    void Commit(Values values);

    std::filesystem::path file_;
    Values values_;
};

/// The device's preference store. Passwords belong in `Passwords`.
class Preferences : public KeyValueStore, public Singleton<Preferences> {};

}  // namespace lantern
