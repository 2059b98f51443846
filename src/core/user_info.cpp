/*
 * Splits an account over two stores under one key, and keeps a separate list of names joined by
 * '?'. That list gives PlayerTolist its order and outlives a deletion, so an account counts as
 * saved only while its own key exists. The last log-in has a key of its own and does not depend on
 * the list.
 */
#include "core/user_info.h"

#include "base/text.h"
#include "platform/device/passwords.h"
#include "platform/device/preferences.h"

namespace lantern::UserInfo {
namespace {

constexpr const char* namesKey = "LoginIn";
constexpr const char* lastLoginKey = "LASTLOGIN";
constexpr char nameSeparator = '?';

/// The prefix keeps a typed name from being the key of any other entry.
std::string AccountKey(const std::string& name) {
    return "account:" + name;
}

List<std::string> Names() {
    const std::string joined = Preferences::Instance().GetString(namesKey);
    // Nothing stored means no names, not one empty name.
    return joined.empty() ? List<std::string>() : List<std::string>(Split(joined, nameSeparator));
}

bool IsSaved(const std::string& key) {
    return Preferences::Instance().HasKey(key);
}

// The password goes first: an entry that was cut off then names no account that lacks one.
void Save(const std::string& key, const std::string& name, const std::string& password) {
    Passwords::Instance().Set(key, password);
    Preferences::Instance().SetString(key, name);
}

// A missing password reads as empty: "ann" then gives "ann@".
std::string AccountText(const std::string& key) {
    return Preferences::Instance().GetString(key) + '@' + Passwords::Instance().Find(key).value_or("");
}

void Register(const std::string& name) {
    List<std::string> names = Names();
    if (names.Contains(name)) return;
    names.Add(name);
    Preferences::Instance().SetString(namesKey, Join(names, {&nameSeparator, 1}));
}

}  // namespace

List<std::string> GetUserInfo(const std::optional<std::string>& name, const std::string& password) {
    if (!name) return {};
    // Splitting the list would break such a name apart: "a?b" would come back as "a" and "b".
    if (name->find(nameSeparator) != std::string::npos) return {*name + '@' + password};
    if (!IsSaved(AccountKey(*name))) {
        // The name is listed first. If the save is then cut off, PlayerTolist passes over the
        // name, as its key is missing.
        Register(*name);
        Save(AccountKey(*name), *name, password);
    }
    return {AccountText(AccountKey(*name))};
}

List<std::string> PlayerTolist() {
    List<std::string> accounts;
    for (const std::string& name : Names()) {
        // The name appears twice: "ann" with the password "pw" gives "ann@ann@pw".
        if (IsSaved(AccountKey(name))) accounts.Add(name + '@' + AccountText(AccountKey(name)));
    }
    return accounts;
}

// The name stays in the list, and Register will not add it a second time if the account is saved
// again.
void DeleteName(const std::string& name) {
    Preferences::Instance().DeleteKey(AccountKey(name));
    Passwords::Instance().Remove(AccountKey(name));
}

bool NameisRegisted(const std::string& name) {
    return Names().Contains(name);
}

std::string GetLastLoginName() {
    return IsSaved(lastLoginKey) ? AccountText(lastLoginKey) : "";
}

void SaveLastLoginName(const std::string& name, const std::string& password) {
    Save(lastLoginKey, name, password);
}

}  // namespace lantern::UserInfo
