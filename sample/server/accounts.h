#pragma once

#include <list>
#include <optional>
#include <string>

#include "server/character.h"

namespace lantern::server {

struct Account {
    std::string name;
    std::string passwordDigest;
    /// Proves the account to the login server, and then to the game server. Each log-in draws a new one.
    std::string token;
    /// Counts the log-ins.
    int login = 0;
    std::optional<Character> character;
};

/// Every account, for as long as the server runs.
class Accounts {
public:
    Account* Named(const std::string& name);
    Account* WithToken(const std::string& token);
    Account& Add(const std::string& name, const std::string& password);
    /// Gives the account a new token if the password is right.
    bool LogIn(Account& account, const std::string& password) const;
    /// A player id that nobody has.
    int NextPid() { return ++lastPid_; }

private:
    std::list<Account> accounts_;
    std::string salt_ = RandomText();
    int lastPid_ = 10000;

    static std::string RandomText();
    std::string Digest(const std::string& name, const std::string& password) const;
};

}  // namespace lantern::server
