#include "data/social.h"

#include "base/search.h"
#include "config/rows/guild.h"
#include "data/orders.h"
#include "data/session.h"
#include "model/guild.h"

namespace lantern::Database {
namespace {

enum FriendListType { ownFriends, recommendedPlayers };

Held<FriendListInfo> FriendList(int type) {
    return type == ownFriends ? Session()->localFriendListInfo : Session()->otherFriendListInfo;
}

Held<FriendInfo> FriendInEitherList(int pid) {
    const auto own = GetFriendInfoByID(pid, ownFriends);
    return own ? own : GetFriendInfoByID(pid, recommendedPlayers);
}

}  // namespace

Held<FriendListInfo> GetFriendInfoList(int type) {
    const auto friends = FriendList(type);
    GetFriendInfoSort(friends->list);
    return friends;
}

Held<FriendInfo> GetFriendInfoByID(int friendPid, int type) {
    return FirstWhere(FriendList(type)->list, [&](const auto& each) { return each->pid == friendPid; });
}

bool CheckisFriend(int pid) {
    return FriendInEitherList(pid) != nullptr;
}

Held<InviteInfo> GetInviteInfo() {
    auto invitations = Session()->inviteInfo;
    if (invitations.empty()) return nullptr;
    const auto oldest = invitations[0];
    invitations.RemoveAt(0);
    return oldest;
}

int GetPlayerGuildOffice(int pid) {
    const auto member = Session()->myguildInfo->guildMember.ValueOr(pid);
    return member ? member->job : noGuildOffice;
}

int GetGuildTowersBuildlevel(int num) {
    const auto found = FirstWhere(ConfigGuildBuilding::All(), [&](const auto& row) { return row->towerLimit == num; });
    return found ? found->level : 0;
}

}  // namespace lantern::Database
