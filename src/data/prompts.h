#pragma once

// What scripts ask of `Database` that ends in a window, a note or a request.

#include "base/list.h"
#include "model/record.h"

namespace lantern::Database {

// Whether the player has this much. If not, a message box offers the window in which to get more.
bool DiamondCanBuy(int num);
bool CoinCanBuy(int num);

// These take item ids, each followed by its amount. An id without one is passed over.
void ShowGetRewards(const List<int>& pairs);
/// Shows only the first pair.
void ShowCostItems(const List<int>& pairs);
/// The last amount, or 0.
int GetRewards(const List<int>& pairs);

/// Pays for an encouragement in the play `type` with its item, or says that the item is missing.
void SendGuwuTry(int type);
/// Hides the player's chat, and says so.
void AddpidTodislist(int pid);
/// Shows what the farm has yielded while the player was away, if anything.
void GetManorOffLineTip(const Entries& sr);
/// Enters the feature scene that `GameData::SetChangeState` asks for, once. False when it asks for none.
bool SetChangeState();

}  // namespace lantern::Database
