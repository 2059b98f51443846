#pragma once

// The red-point rules for what the player can raise or answer. Only those that say so write a flag.

#include "base/list.h"

namespace lantern::Database {

/// Whether an owned hero can be raised or a collection award waits.
bool CheckRoleBookUIRedState();
bool CheckConstellationUp();
/// Whether a placed spell can be raised, or another one be placed.
bool FaZhenRedPoint();
bool CheckPetPackRed();
/// Whether the player holds a ticket of the cheap draw, one of the dear draw, and whether a free draw is due.
List<bool> GetCardRedPoint();
/// Whether a title is marked new; then it also lights `RedEnum::TITLE`.
bool ShowTitleRed();
/// Whether the own farm's wish can be made or harvested.
bool IsFarmWishDue();

// Applications of would-be friends.
bool CheckLocalFriendAddRedState();
bool CheckOtherFriendAddRedState();
bool CheckFriendAddRedState();
/// Whether the player is below today's limit.
bool CanTakeFriendGifts();
/// Whether an application waits, or a gift that can be taken.
bool CheckFriendUIRedState();

bool GuildApplysRedPoint();
bool GuildSkillRedPoint(int id);
/// Whether today's sign-in is still to do.
bool GuildXianBaoRedPoint();
/// Whether today's salary can be taken. Throws when a threshold row is missing.
bool GuildWelfareRedPoint();
/// The same, for the guild window, which must always be told: a missing threshold holds nothing back.
bool GuildSalaryDue();

}  // namespace lantern::Database
