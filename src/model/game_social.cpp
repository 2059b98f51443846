/*
 * Refreshes the friend lists from server answers and keeps the waiting invitations.
 * SaveFriendListInfo picks the target by the answer's type, and Refill rewrites that list in
 * place.
 */
#include "model/game_social.h"

#include "model/friend.h"
#include "model/from_message.h"
#include "model/manor.h"
#include "model/team_room.h"
#include "net/messages/chat.pb.h"

namespace lantern {
namespace {

constexpr int mostInvites = 10;

/// `PBFriendListResponse.type`
enum FriendListType { ownFriends = 0, recommended = 5, farmFriends = 7 };

void Refill(FriendListInfo& friends, const protobuf::PBFriendListResponse& answer) {
    friends.type = answer.type();
    friends.data = answer.data();
    friends.list.Clear();
    for (const auto& entry : answer.list()) {
        const auto player = NamesakesOf<FriendInfo>(entry);
        // Only the player's own friends keep a last login, and only farm friends lose their
        // teamfloor.
        if (answer.type() != ownFriends) player->lastLogin = 0;
        if (answer.type() == farmFriends) player->teamfloor = 0;
        friends.list.Add(player);
    }
}

}  // namespace

void SocialFields::AddInvite(const InviteInfo& invite) {
    // Dropping before adding holds the list at ten: an eleventh invitation pushes out index 0.
    if (inviteInfo.Count() >= mostInvites) inviteInfo.RemoveAt(0);
    inviteInfo.Add(Hold(invite));
}

void SocialFields::SaveFriendListInfo(const protobuf::PBFriendListResponse& answer) {
    switch (answer.type()) {
        case ownFriends:
            firendGifts.Clear();
            Refill(*localFriendListInfo, answer);
            // Has to follow Refill, because it picks the gift givers from the fresh list.
            firendGifts.AddRange(
                localFriendListInfo->list.Where([](const auto& one) { return !one->rewards.empty(); }));
            break;
        case recommended: Refill(*otherFriendListInfo, answer); break;
        // Needs the player's own farm to be in manorinfo already.
        case farmFriends: Refill(*manorinfo[0]->friendListInfo, answer); break;
    }
}

}  // namespace lantern
