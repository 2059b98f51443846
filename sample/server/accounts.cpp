/*
 * Keeps the accounts in a list and finds them by a linear search for name or token. A log-in
 * compares salted digests and then replaces the token, so the earlier token finds nobody. Pointers
 * to accounts stay valid while others are added, since a std::list does not move its elements.
 */
#include "server/accounts.h"

#include <algorithm>

#include <openssl/sha.h>

#include "base/hex.h"
#include "platform/device/random_bytes.h"

namespace lantern::server {

Account* Accounts::Named(const std::string& name) {
    const auto found = std::ranges::find(accounts_, name, &Account::name);
    return found == accounts_.end() ? nullptr : &*found;
}

Account* Accounts::WithToken(const std::string& token) {
    const auto found = std::ranges::find(accounts_, token, &Account::token);
    // An account that has not logged in has an empty token, which must not match an empty request.
    return token.empty() || found == accounts_.end() ? nullptr : &*found;
}

// The caller checks that the name is free, since Named finds only the first of two.
Account& Accounts::Add(const std::string& name, const std::string& password) {
    return accounts_.emplace_back(Account{.name = name, .passwordDigest = Digest(name, password)});
}

bool Accounts::LogIn(Account& account, const std::string& password) const {
    if (account.passwordDigest != Digest(account.name, password)) return false;
    account.token = RandomText();
    ++account.login;
    return true;
}

std::string Accounts::RandomText() {
    return ToHex(RandomBytes(16));
}

std::string Accounts::Digest(const std::string& name, const std::string& password) const {
    // The zero byte parts name from password; without it "ab" with "c" and "a" with "bc" would
    // share a digest.
    const std::string salted = salt_ + name + '\0' + password;
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

}  // namespace lantern::server
