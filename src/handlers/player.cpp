// The player's own record, and the profiles of others.

#include "core/game_manager.h"
#include "features/common/server_time.h"
#include "handlers/steps.h"
#include "model/team.h"
#include "net/messages/player.pb.h"
#include "net/messages/team.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

/// The index of the combat power in `PlayerInfo::exAttrs`.
constexpr int powerIndex = 0;

constexpr int noSuchFriendNote = 18024;
constexpr int nobodyToSuggestNote = 14018;

// Each key is an index into the list, and the value replaces what was there: an entry with key 2
// and value 50 makes `values[2]` 50, it doesn't add 50. The list comes by value, so this relies on
// a copied `List` sharing its elements with the original.
void SetEach(List<int> values, const google::protobuf::RepeatedPtrField<IntIntEntry>& changes) {
    for (const auto& change : changes) {
        values[change.key()] = change.value();
        IfOpen("MainBtnUI").Call("receiveicon");
    }
}

// Asks for a point of each kind that is below its maximum. Both requests can go out from one call,
// and at exactly the maximum none is sent. The answers arrive in `ReceivePBAddPointResponse`,
// which stores the timers.
void RefillPoints(const PlayerInfo& player) {
    if (player.attrs[PlayerAttrEnum::VIM] < player.GetVIMMax()) Server().SendPBAddPointRequest(PointInfo::energy, 1);
    if (player.attrs[PlayerAttrEnum::VIT] < player.GetVITMax()) Server().SendPBAddPointRequest(PointInfo::stamina, 1);
}

// A loss or an unchanged power stays silent.
void ShowPowerGain(int64_t before, int64_t after) {
    if (before < after) OpenUnlessOpen("PlayerPowerUI").Call("ShowInfo", before, after);
}

// Applies a push that carries only what has changed. The order matters: the old power is read
// before it is overwritten, and the points are checked after the attributes are in.
void ReceivePBRefreshPlayer(NetMessage& message) {
    const auto push = message.To<PBRefreshPlayer>();
    const auto player = Session()->player;
    // Has to be read before the loop over `other` writes the new power. The 0 is never shown,
    // since the comparison below runs under the same condition.
    const int64_t oldPower = push->other().empty() ? 0 : player->exAttrs[powerIndex];
    SetEach(player->money, push->money());
    SetEach(player->attrs, push->attrs());
    RefillPoints(*player);
    for (const auto& change : push->other()) player->exAttrs[change.key()] = change.value();
    player->fashions.AddRange(Kept(push->fashions()));
    const auto removed = ToList(push->removefids());
    // Removal comes after the additions, so a fashion named in both lists of one push ends up
    // removed.
    player->fashions.RemoveIf([&](const auto& fashion) { return removed.Contains(fashion->key()); });
    // `other` may hold entries besides the power. Then both numbers are equal, say 1200 and 1200,
    // and no window opens; 1200 and 1350 would open it.
    if (!push->other().empty()) ShowPowerGain(oldPower, player->exAttrs[powerIndex]);
    IfOpen("MainBtnUI").Call("FreshPlayerInfo");
}

void ReceivePBPlayerLevelUp(NetMessage& message) {
    const auto push = message.To<PBPlayerLevelUp>();
    const auto player = Session()->player;
    // Compared before `RefreshPlayerInfo`, which takes in the push and would leave nothing to
    // compare with.
    const bool rose = push->level() > player->level;
    player->RefreshPlayerInfo(*push);
    if (rose) {
        // The hero is looked up when the window is ready, not now. It needs a first team with a
        // hero in its first place.
        OpenThen("AwakeSuccesUI", [](const WindowScript& window) {
            window.Call("ShowLevelInfo", Session()->teamListInfo[0]->list[0]->hid());
        });
        GameManager::Instance().SendEnterGame("LevelUp");
    }
    IfOpen("MainBtnUI").Call("FreshPlayerInfo");
}

// There is no result to check here; each ping answer sets the clock.
void PingResponse(NetMessage& message) {
    ServerClock::Instance().Synchronise(message.To<PBPingResponse>()->system_time());
}

void ReceivePBAddPointResponse(NetMessage& message) {
    const auto answer = message.To<PBAddPointResponse>();
    if (Refused(*answer)) return;
    // A reference to the slot itself, so filling an empty one also puts the new timer into the
    // session. An existing timer is overwritten in place.
    auto& timer = Session()->pointinfos.FindOrAdd(answer->type());
    if (!timer) timer = Hold(PointInfo{});
    *timer = {.type = answer->type(), .nextTime = answer->nexttime(), .interval = answer->interval()};
}

// The friend window takes precedence if it is open. Otherwise the general detail window is used,
// and opened first if it doesn't exist yet. The player's id is stored beforehand so that the
// session already names him when the script runs.
void ShowTeamOf(const std::shared_ptr<PBPlayerProfile>& profile) {
    Session()->showteaminfoPlayerid = profile->pid();
    if (const auto friendDetails = IfOpen("FriendDetailUI")) return friendDetails.Call("ShowTeamInfo", profile);
    const char* details = "PlayerDetailInfoUI";
    (WindowExists(details) ? Unchecked(details) : OpenWith(details)).Call("ShowTeamInfo", profile);
}

void ShowDetailsOf(int pid) {
    Session()->showteaminfoPlayerid = pid;
    OpenWith("PlayerDetailInfoUI").Call("ShowInfo", pid);
}

// Replaces the stored profiles with those of this answer, then serves every window or flag that
// may have asked for them. The tests are independent of each other, so several can apply to one
// answer.
void ShowProfiles(GameData& session, const std::shared_ptr<PBProfilesResponse>& answer) {
    const auto profiles = Share(answer, answer->list());
    session.playerProfileList.Clear();
    for (const auto& profile : profiles) session.playerProfileList.Set(profile->pid(), Kept(*profile));
    const std::shared_ptr<PBPlayerProfile> first = profiles.empty() ? nullptr : profiles[0];

    if (const auto friends = IfOpen("FriendUI")) {
        if (!first) ShowNote(noSuchFriendNote);
        friends.Call("ReceivePBProfilesResponse", answer);
    }
    if (const auto members = IfOpen("Guild_MemberListUI")) {
        members.Call("ShowSugListInfo", profiles);
        if (!first) ShowNote(nobodyToSuggestNote);
    }
    // What follows needs a profile to show; the windows above are also told about an empty answer.
    if (!first) return;
    if (session.isClickTeam == 1) ShowTeamOf(first);
    if (session.ShowPlayerDetailsFlag) ShowDetailsOf(first->pid());
    if (IsOpen("RankingListUI")) ShowDetailsOf(first->pid());
}

void ReceivePBProfilesResponse(NetMessage& message) {
    const auto answer = message.To<PBProfilesResponse>();
    const auto session = Session();
    if (!Refused(*answer)) ShowProfiles(*session, answer);
    // Cleared after a refusal too. Otherwise the next answer, asked for by some other window,
    // would open a team or a detail page.
    session->ShowPlayerDetailsFlag = false;
    session->isClickTeam = 0;
}

const HandlerTable handlers = {
    HANDLER(PBRefreshPlayer, ReceivePBRefreshPlayer),
    HANDLER(PBPlayerLevelUp, ReceivePBPlayerLevelUp),
    HANDLER(PBPingResponse, PingResponse),
    HANDLER(PBAddPointResponse, ReceivePBAddPointResponse),
    HANDLER(PBProfilesResponse, ReceivePBProfilesResponse),
};

}  // namespace
}  // namespace lantern
