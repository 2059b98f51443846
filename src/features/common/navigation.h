#pragma once

// Ways into windows, some of which need an answer of the server first.

#include <string>

#include "model/record.h"

namespace lantern::CommonFunManager {

/// Opens the window, or the one that stands for it now, or asks for the answer that opens it. "0" names none.
void OpenWindowToJump(const std::string& uiname);
/// The same for "PetGuajiUI", and for no other.
void OpenSpecialUI(const std::string& uiName);
/// False in a battle, with a note that says so.
bool PlayerDetailUICanJump();
bool IsHomeState();

/// Offers the player's stamina items, or without any the shop that sells stamina.
void UseVitItem();
void ShowAward(const Entries& rewards);
/// Shows the announcement page in the browser, if the server has named one.
void OpenNote();

}  // namespace lantern::CommonFunManager
