#pragma once

// Small questions about what the player has.

#include <optional>
#include <string>

#include "model/gear.h"

namespace lantern::Database {

bool IsJewPackFull();
/// The jewels that nobody wears, in the order of `SortDecomposeJewes`.
HeldList<Jewelinfo> GetallCanDecomposeJewel();
/// By rising quality, level, type and kind; 1 for a tie.
int SortDecomposeJewes(const Held<Jewelinfo>& x, const Held<Jewelinfo>& y);

/// Whether the lead hero has outgrown the first look of its role.
bool IsHavePlayerIcon();
/// The icon of the spell's first row.
std::optional<std::string> SetPlayerNextSpellIcon(int spellid);

// The skins of the own farm.
bool CheckManorskinByid(int id);
void SetManorSkin(int skid);

/// What as many as possible of `count` further purchases cost in the money slot `coinid`, and how many those are.
List<int> GetBuyGoodsMax(int goodsid, int haveboughttimes, int count, int coinid);

}  // namespace lantern::Database
