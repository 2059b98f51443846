#pragma once

// Taking hero chips apart, and the rebirth of heroes. The selection of chips lives in the session, and the operations
// on it throw until `GetHeroDecompose` has started one.

#include "model/hero_info.h"

namespace lantern::Database {

/// Starts an empty selection, and answers the heroes that have chips.
List<int> GetHeroDecompose();
/// Flips the filters with these codes, and answers the selected chips. No codes clear the selection.
/// The codes 1, 3 and 5 stand for the qualities 2 to 4, and 2, 4 and 6 for their heroes with all stars.
List<int> GetNowDecompose(const List<int>& num);
/// Selects the hero's chips, or drops them.
void SetNowDecompose(int heroid);
/// For each hero that has chips, whether they are selected.
List<bool> SetDecomposeBool();
/// The experience and the coins that the selected chips give.
List<int> GetHeroDecCount();

/// The raised heroes outside the first team, without the lead heroes.
HeldList<HeroInfo> GetRebornHeroInfoTable();

}  // namespace lantern::Database
