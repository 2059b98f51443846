/*
 * Handles the player's dealings with others through records in the session. Players are looked up
 * in two lists, the player's own friends and the recommended ones, and private chats take name and
 * picture from whichever list has them. Gifts and invitations are used up as they are taken. The
 * guild functions combine the member's office with the configuration tables.
 */
#include "data/social.h"

#include "base/search.h"
#include "config/rows/guild.h"
#include "data/dungeons.h"
#include "data/orders.h"
#include "data/session.h"
#include "features/chat/chat_manager.h"
#include "features/common/play_times.h"
#include "model/guild.h"
#include "net/messages/common.pb.h"
#include "ui/window_calls.h"

namespace lantern::Database {
namespace {

enum FriendListType { ownFriends, recommendedPlayers };

Held<FriendListInfo> FriendList(int type) {
    return type == ownFriends ? Session()->localFriendListInfo : Session()->otherFriendListInfo;
}

Held<FriendInfo> FriendInEitherList(int pid) {
    const auto own = GetFriendInfoByID(pid, ownFriends);
    // Own friends come first, so their record is used for a player who is in both lists.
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

void RemoveFriendGiftatindex(int fid, int index) {
    auto givers = Session()->firendGifts;
    const auto entries = givers.Where([&](const auto& giver) { return giver->pid == fid; });
    if (entries.empty()) return;
    const auto& giver = entries.Last();
    // The gift is shown before its removal, because afterwards `index` would no longer name it.
    ShowRewards(Entries{giver->rewards[index]});
    giver->rewards.RemoveAt(index);
    // An entry without gifts is dropped, so that the next call reaches the same friend's earlier
    // entry, if there is one.
    if (giver->rewards.empty()) givers.Remove(giver);
}

void AddFriendtoPrivatChat(int pid) {
    // This is set here as well because a player in neither list does not reach
    // `AddPrivatplayerChat`, and the chat still has to turn to them.
    Session()->chatManager->nowprivatpid = pid;
    if (const auto known = FriendInEitherList(pid)) AddPrivatplayerChat(pid, known->icon, known->frame, known->name);
}

void AddPrivatplayerChat(int pid, int icon, int frame, const std::string& name) {
    const auto chat = Session()->chatManager;
    chat->nowprivatpid = pid;
    // An existing conversation is left as it is, so a new name, icon or frame passed here has no
    // effect on it.
    if (!chat->privateplayerdic.Contains(pid))
        chat->AddPartner({.pid = pid, .name = name, .icon = icon, .frame = frame});
}

Held<InviteInfo> GetInviteInfo() {
    auto invitations = Session()->inviteInfo;
    if (invitations.empty()) return nullptr;
    const auto oldest = invitations[0];
    invitations.RemoveAt(0);
    return oldest;
}

int GetPlayerGuildOffice(int pid) {
    const auto member = Session()->myguildInfo->guildMember->ValueOr(pid);
    return member ? member->job : noGuildOffice;
}

bool IsGuildPlayOpen(int play) {
    // For a player outside the guild this looks up `noGuildOffice`; without a row for it the
    // answer is false.
    const auto office = ConfigGuildOffice::Find(GetPlayerGuildOffice(Session()->player->pid));
    // The checks run from left to right: the play's row must exist before `GetPlayisOpen` is asked
    // about it.
    return office && office->openActivity == 1 && ConfigPlay::Find(play) && GetPlayisOpen(play) &&
           CommonFunManager::CheckPlayOpen(play, CommonFunManager::playIsOpen);
}

int GetGuildTowersBuildlevel(int num) {
    // The limit must match exactly, and the first such row wins: with limits 1, 1 and 2 at levels
    // 1, 2 and 3, one tower gives level 1, two give 3, and three give 0.
    const auto found = FirstWhere(ConfigGuildBuilding::All(), [&](const auto& row) { return row->towerLimit == num; });
    return found ? found->level : 0;
}

}  // namespace lantern::Database
