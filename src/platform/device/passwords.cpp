/*
 * Keeps each account's password in one of two places: the user's keyring through libsecret, or the
 * sealed vault when the keyring does not take it. Open must run first, for it makes the vault and
 * the installation text that keeps the keyring entries of different data folders apart. Set tries
 * the keyring each time, Find asks the vault first, and Remove clears both.
 */
#include "platform/device/passwords.h"

#include <libsecret/secret.h>

#include "base/error.h"
#include "base/log.h"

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

/// Why the user's keyring does not answer a lookup; nothing when it does.
std::optional<std::string> KeyringSilence(const std::string& installation) {
    GError* error = nullptr;
    // Looks up an empty account name just to see whether the service responds. A null result
    // without an error means that nothing is stored, which still counts as an answer.
    secret_password_free(secret_password_lookup_sync(&schema, nullptr, &error, installationAttribute,
                                                     installation.c_str(), accountAttribute, "", nullptr));
    if (!error) return std::nullopt;
    std::string why = error->message;
    g_error_free(error);
    return why;
}

}  // namespace

void Passwords::Open(const std::filesystem::path& dataFolder) {
    // Made absolute and canonical, so that different spellings of one folder find the same
    // entries. The text always ends in one form, with a '/'.
    installation_ = std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder) / "").string();
    if (!installation_.ends_with('/')) installation_ += '/';
    vault_.emplace(dataFolder);
    if (const auto why = KeyringSilence(installation_)) {
        // Only a warning: Set still tries the keyring each time, so one that starts answering
        // later is used.
        LogWarning("No keyring answers ({}), so passwords are sealed in {} under a key that lies beside them", *why,
                   std::filesystem::absolute(dataFolder).string());
    }
}

std::optional<std::string> Passwords::Find(const std::string& account) const {
    // A password is in the vault only if the keyring refused it, so it is newer than any that the keyring holds.
    if (auto password = Required(vault_, storageName).Find(account)) return password;
    if (!FitsKeyring(account)) return std::nullopt;
    // The text belongs to libsecret and must go back through its own free function. Errors are not
    // asked for, so a failed lookup reads as no password.
    const std::unique_ptr<char, decltype(&secret_password_free)> password(
        secret_password_lookup_sync(&schema, nullptr, nullptr, installationAttribute, installation_.c_str(),
                                    accountAttribute, account.c_str(), nullptr),
        secret_password_free);
    return password ? std::optional<std::string>(password.get()) : std::nullopt;
}

void Passwords::Set(const std::string& account, const std::string& password) {
    PasswordVault& vault = Required(vault_, storageName);
    // The text checks come first, since a zero byte would cut the C strings short and store a
    // different account or password.
    const bool inKeyring =
        FitsKeyring(account) && FitsKeyring(password) &&
        secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Lantern account", password.c_str(), nullptr,
                                   nullptr, installationAttribute, installation_.c_str(), accountAttribute,
                                   account.c_str(), nullptr);
    if (inKeyring) {
        // An older copy left in the vault would hide the new password, because Find looks there
        // first.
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
