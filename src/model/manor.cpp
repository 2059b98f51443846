/*
 * Keeps a farm's state in step with the server's answers and passes scene commands on to
 * ManorManager. The home answer replaces fields and skills wholesale and has to come first, since
 * later answers only adjust entries it created. The friend list is sorted and marked in place, so
 * even const methods change it.
 */
#include "model/manor.h"

#include "base/search.h"
#include "base/sort.h"
#include "data/session.h"
#include "features/farm/manor_manager.h"
#include "model/from_message.h"
#include "net/messages/manor.pb.h"

namespace lantern {
namespace {

/// `FriendInfo::state` in the farm's list.
enum WishState { awaitsWish, wishedAt };

}  // namespace

void ManorInfo::SetPBManorHomeResponse(const protobuf::PBManorHomeResponse& answer) {
    CopyNamesakes(*this, answer);
    // Not among the described members, so it is copied by hand after CopyNamesakes.
    friend_ = answer.friend_();
    fields.Clear();
    for (const auto& field : answer.fields()) {
        // The count before insertion is the key, so fields are numbered 0, 1, 2 in message order,
        // and fid later finds them by that number.
        fields.Set(fields.Count(), Hold(Fieldinfo{.level = field.key(), .crop = field.value()}));
    }
    skills.Clear();
    for (const auto& skill : answer.skills()) skills.Set(skill.key(), skill.value());
}

void ManorInfo::SetPBManorOperationResponse(const protobuf::PBManorOperationResponse& answer) {
    switch (answer.type()) {
        case boost: wuguend = answer.wuguend(); break;
        case changeTheme: theme = answer.value(); break;
        case raiseSkill:
            if (int* level = skills.Find(answer.value())) ++*level;
            break;
    }
}

void ManorInfo::SetPBManorFieldResponse(const protobuf::PBManorFieldResponse& answer) {
    const auto field = fields.ValueOr(answer.fid());
    if (!field) return;
    if (answer.type() == raiseField) ++field->level;
    if (answer.type() == plantField) field->crop = answer.crop();
}

void ManorInfo::SetPBManorHarvestResponse(const protobuf::PBManorHarvestResponse& answer) {
    shows = Kept(answer.shows());
    nextTime = answer.nexttime();
}

HeldList<FriendInfo> ManorInfo::GetFriendListInfo() const {
    // False sorts before true: an offline friend still awaiting a wish precedes an online one
    // already wished at. The pid settles ties.
    SortBy(friendListInfo->list,
           [](const auto& one) { return std::tuple(one->state != awaitsWish, one->online != 1, one->pid); });
    return friendListInfo->list;
}

bool ManorInfo::GetFriendIsWish() const {
    // The owner's wish state is looked up in the player's own friend list, not in the list of this
    // farm.
    const auto friends = Session()->manorinfo[ownSlot]->friendListInfo->list;
    const auto owner = FirstWhere(friends, [&](const auto& one) { return one->pid == friend_; });
    return owner && owner->state == awaitsWish;
}

void ManorInfo::MarkWishedAt(int pid) const {
    for (const auto& one : friendListInfo->list) {
        if (one->pid == pid) one->state = wishedAt;
    }
}

void ManorInfo::SetManorState(int state) const {
    if (const auto scene = ManorManager::Instance()) scene->SetCameraState(state);
}

void ManorInfo::SetManorCamAni(const std::string& aniname, int clipTheme) const {
    if (const auto scene = ManorManager::Instance()) scene->PlayCamAni(aniname, clipTheme);
}

void ManorInfo::SetFieldState(int earthid, int state, int plant) const {
    if (const auto scene = ManorManager::Instance()) scene->SetFieldState(earthid, state, plant);
}

}  // namespace lantern
