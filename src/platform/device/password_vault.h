#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/device/preferences.h"

namespace lantern {

/// Passwords sealed with AES-256-GCM in "passwords.json", under a random key in "passwords.key". Only their owner can
/// read the two files.
class PasswordVault {
public:
    explicit PasswordVault(const std::filesystem::path& folder);

    /// A password that was tampered with, or whose key is gone, counts as not saved.
    std::optional<std::string> Find(const std::string& account) const;
    void Set(const std::string& account, const std::string& password);
    void Remove(const std::string& account) { sealed_.DeleteKey(account); }

private:
    /// The key on disk, or else the one made in this run, which holds even where it could not be written.
    std::optional<std::string> StoredKey() const;

    std::filesystem::path keyFile_;
    std::optional<std::string> madeKey_;
    KeyValueStore sealed_;
};

}  // namespace lantern
