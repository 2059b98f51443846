#pragma once

#include <optional>
#include <string>

#include "base/list.h"

/// The accounts saved on this device. Names are in the preference store, passwords in the protected storage.
/// An account text is the name, '@' and the password.
namespace lantern::UserInfo {

/// Saves the account unless the name has one, and answers the name's account text, or nothing without a name.
/// A name holding '?' cannot be listed, so it is answered but not saved.
List<std::string> GetUserInfo(const std::optional<std::string>& name, const std::string& password);
/// For every saved account, in order: its name, '@' and its account text.
List<std::string> PlayerTolist();
/// Forgets the account; its name stays registered.
void DeleteName(const std::string& name);
bool NameisRegisted(const std::string& name);

/// The account text of the account used last, or "".
std::string GetLastLoginName();
void SaveLastLoginName(const std::string& name, const std::string& password);

}  // namespace lantern::UserInfo
