#include "platform/device/passwords.h"

#include <libsecret/secret.h>

#include "base/error.h"

namespace lantern {
namespace {

constexpr const char* installationAttribute = "installation";
constexpr const char* accountAttribute = "account";
constexpr std::string_view storageName = "the opened password storage";

const SecretSchema schema{
    .name = "lantern.Password",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{installationAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING},
                   {accountAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// The keyring holds only UTF-8 without zero bytes.
bool FitsKeyring(const std::string& text) {
    return g_utf8_validate_len(text.data(), text.size(), nullptr);
}

}  // namespace

void Passwords::Open(const std::filesystem::path& dataFolder) {
    installation_ = std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder) / "").string();
    if (!installation_.ends_with('/')) installation_ += '/';
    vault_.emplace(dataFolder);
}

std::optional<std::string> Passwords::Find(const std::string& account) const {
    // A password is in the vault only if the keyring refused it, so it is newer than any that the keyring holds.
    if (auto password = Required(vault_, storageName).Find(account)) return password;
    if (!FitsKeyring(account)) return std::nullopt;
    const std::unique_ptr<char, decltype(&secret_password_free)> password(
        secret_password_lookup_sync(&schema, nullptr, nullptr, installationAttribute, installation_.c_str(),
                                    accountAttribute, account.c_str(), nullptr),
        secret_password_free);
    return password ? std::optional<std::string>(password.get()) : std::nullopt;
}

void Passwords::Set(const std::string& account, const std::string& password) {
    PasswordVault& vault = Required(vault_, storageName);
    const bool inKeyring =
        FitsKeyring(account) && FitsKeyring(password) &&
        secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Lantern account", password.c_str(), nullptr,
                                   nullptr, installationAttribute, installation_.c_str(), accountAttribute,
                                   account.c_str(), nullptr);
    if (inKeyring) {
        vault.Remove(account);
    } else {
        vault.Set(account, password);
    }
}

void Passwords::Remove(const std::string& account) {
    Required(vault_, storageName).Remove(account);
    if (!FitsKeyring(account)) return;
    secret_password_clear_sync(&schema, nullptr, nullptr, installationAttribute, installation_.c_str(),
                               accountAttribute, account.c_str(), nullptr);
}

}  // namespace lantern
