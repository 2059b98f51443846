/*
 * Orders guild members and tower partners, decides whether guild activities may start, and
 * prepares figures for the guild's windows. Everything is read from the session, where the guild's
 * data can still be absent, so the checks answer false and the fort sums stay 0 in that case. The
 * two member orderings share one key, which keeps them in agreement.
 */
#include "data/guild.h"

#include <algorithm>

#include "base/sort.h"
#include "data/red_rules.h"
#include "data/session.h"
#include "data/social.h"
#include "features/common/features.h"
#include "model/guild_war.h"
#include "net/messages/guild_war.pb.h"
#include "net/messages/hero.pb.h"
#include "ui/window_calls.h"

namespace lantern::Database {
namespace {

// Tuples compare from left to right, so a later key matters only when the earlier ones are equal.
// `job` is the one ascending key: a lower number comes first.
auto MemberKeys(const Held<GuildMember>& member) {
    return std::tuple(Descending(member->online), member->job, Descending(member->devote), Descending(member->power));
}

}  // namespace

HeldList<GuildMember> GetGuildMemberSortlist() {
    const int me = Session()->player->pid;
    auto members = Session()->myguildInfo->guildMember->Values();
    // False sorts before true, so the player's own entry leads whatever its other keys are.
    SortBy(members, [me](const auto& member) { return std::tuple(member->pid != me, MemberKeys(member)); });
    return members;
}

int SortGuildMember(const Held<GuildMember>& x, const Held<GuildMember>& y) {
    return MemberKeys(x) < MemberKeys(y) ? -1 : 1;
}

std::optional<HeldList<FriendInfo>> GetTeamTowerFriends(int type) {
    if (type != ownFriends && type != otherPlayers) return std::nullopt;
    auto partners = (type == ownFriends ? Session()->localFriendListInfo : Session()->otherFriendListInfo)->list;
    // The id comes last to give partners with equal figures a fixed order.
    SortBy(partners, [](const auto& each) {
        return std::tuple(Descending(each->online), Descending(each->teamfloor), Descending(each->power),
                          Descending(each->pid));
    });
    return partners;
}

bool CheckGuildfoodCanOpen() {
    const auto guild = Session()->myguildInfo->info;
    // The feast counts as not yet started only while all three of these fields are unset.
    return IsGuildPlayOpen(PlayId::guildFeast) && guild && guild->erveyDay <= 0 && guild->foodEveryDay.empty() &&
           guild->foodOpenTime == 0;
}

bool CheckGuildTowerCanOpen() {
    const auto tower = Session()->armygrouptowerinfo->homeinfo;
    return IsGuildPlayOpen(PlayId::guildTower) && tower && tower->state() == 0;
}

bool SetGuildSalaryRed() {
    const auto window = IfOpen("GuildUI");
    // Leaves before the salary is checked, so false can also mean that there was no window to
    // tell.
    if (!window) return false;
    const bool due = GuildSalaryDue();
    window.Call("SetGuildSalaryRed", due);
    return due;
}

int GetskillAddVit() {
    constexpr int feastSkill = 14;
    int stamina = 0;
    // Several entries with this id add up. One without parameters is skipped, since it has no
    // first value to read.
    for (const auto& skill : Session()->herospecialSkillList) {
        if (skill->id() == feastSkill && !skill->param().empty()) stamina += skill->param(0);
    }
    return stamina;
}

void SetFortState(bool flag) {
    const auto session = Session();
    const auto guild = flag ? session->pengLaiInfo->myguild : session->pengLaiInfo->opguild;
    // Cleared before the guild is checked, so that no sums of the previously shown guild remain.
    std::ranges::fill(session->fortPos, 0);
    // Before a home answer, or while no opponent is named, that guild has no defenders: its forts stand empty.
    if (!guild) return;
    for (const auto& defender : guild->defends) {
        // A defender at a position that the fortress lacks stands nowhere: the others must still be shown.
        if (const int place = defender->position() - 1; session->fortPos.HasIndex(place)) {
            // Positions count from 1 and `fortPos` from 0: two defenders at position 2 with 300
            // and 200 blood make `fortPos[1]` 500.
            session->fortPos[place] += defender->blood();
        }
    }
}

}  // namespace lantern::Database
