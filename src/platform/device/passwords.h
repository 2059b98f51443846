#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/singleton.h"
#include "platform/device/password_vault.h"

namespace lantern {

/// The protected storage of passwords: the user's keyring, or a `PasswordVault` where no keyring answers.
class Passwords : public Singleton<Passwords> {
public:
    /// Call this first. Each data folder has passwords of its own.
    void Open(const std::filesystem::path& dataFolder);

    std::optional<std::string> Find(const std::string& account) const;
    void Set(const std::string& account, const std::string& password);
    void Remove(const std::string& account);

private:
    std::string installation_;
    std::optional<PasswordVault> vault_;
};

}  // namespace lantern
