/*
 * Handles the server's answers about friends: the several player lists, new friends, the black
 * list, and gifts between friends. A list answer is first sorted by its type into the session, and
 * only then are the open windows told, so that their scripts find the new state. Later answers
 * edit the same session maps in small steps, taking out an applicant who was dealt with or a gift
 * that was collected. A refused answer changes nothing in the session.
 */
#include "data/red_points.h"
#include "data/red_rules.h"
#include "data/social.h"
#include "handlers/steps.h"
#include "model/friend.h"
#include "net/messages/chat.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

// These numbers are matched against the answer's `type`, so the order matters. The first four run
// from 0 to 3, 4 has no name and falls to the default case, and 5 is set by hand so that
// otherApplicants is 6 and farmFriends 7.
enum FriendList { own, withGifts, blackList, applicants, recommended = 5, otherApplicants, farmFriends };

/// The first entry counts when a player is listed twice.
void Refill(HeldMap<int, PBFriendInfo> players, const PBFriendListResponse& answer) {
    // The old entries go first, so an answer with an empty list leaves the map empty.
    players.Clear();
    for (const auto& player : answer.list()) {
        if (!players.Contains(player.pid())) players.Add(player.pid(), Kept(player));
    }
}

void KeepFriendList(GameData& session, const PBFriendListResponse& answer) {
    switch (answer.type()) {
        case own:
        case recommended:
        case farmFriends: return session.SaveFriendListInfo(answer);
        case withGifts:
            // The number reported is the length of the list only while gifts can be taken. Three
            // waiting gifts give 3, or 0 when they cannot be taken, though the map is refilled in
            // both cases.
            SideStep([&] { ReportEvent(EventSlot::friends, Database::CanTakeFriendGifts() ? answer.list_size() : 0); });
            return Refill(session.giftFriendDic, answer);
        case applicants:
        case otherApplicants:
            session.IsJudgeFriendRed = false;
            // Both kinds of applicants share the reset of the flag above and differ only in the
            // map they fill.
            return Refill(answer.type() == applicants ? session.applyFriendDic : session.applyOtherFriendDic, answer);
        case blackList:
            // This list is added to and not refilled: a pid held from before stays even when the
            // new answer lacks it, and one already held is not added twice.
            for (const auto& player : answer.list()) {
                if (!session.disshowId.Contains(player.pid())) session.disshowId.Add(player.pid());
            }
            return;
        default: return;
    }
}

void ReceivePBFriendListResponse(NetMessage& message) {
    const auto answer = message.To<PBFriendListResponse>();
    if (Refused(*answer)) return;
    KeepFriendList(*Session(), *answer);
    IfOpen("FriendUI").Call("ReceivePBFriendListResponse", answer);
    IfOpen("MainBtnUI").Call("ShowGiftBtninfo");
    if (answer->type() == otherApplicants) IfOpen("OtherapplyFriendUI").Call("ShowAddfriendPanelApplyInfo", answer);
    // This is the one list whose window is opened if need be; the others only reach windows that
    // are already up.
    if (answer->type() == farmFriends) OpenUnlessOpen("Manor_FriendUI").Call("ShowInfo");
}

void ReceivePBFriendAddResponse(NetMessage& message) {
    const auto answer = message.To<PBFriendAddResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    if (IsOpen("FriendUI")) {
        // With both windows open the applicants' window gets the answer in place of FriendUI.
        // Without FriendUI the player's detail window is told instead, and without the answer.
        IfOpen(IsOpen("OtherapplyFriendUI") ? "OtherapplyFriendUI" : "FriendUI")
            .Call("ReceivePBFriendAddResponse", answer);
    } else {
        IfOpen("PlayerDetailInfoUI").Call("ReceivePBFriendAddResponse");
    }
    // Removed after the window calls and whichever window was told, so the scripts run while the
    // applicant is still in the map.
    session->applyFriendDic.Remove(answer->pid());
}

void ReceivePBBlackListResponse(NetMessage& message) {
    const auto answer = message.To<PBBlackListResponse>();
    if (Refused(*answer)) return;
    Unchecked("FriendUI").Call("ReceivePBBlackListResponse", answer);
}

void ReceivePBFriendPresentResponse(NetMessage& message) {
    const auto answer = message.To<PBFriendPresentResponse>();
    if (Refused(*answer)) return;
    Unchecked("FriendUI").Call("ReceivePBFriendPresentResponse", answer);
    SideStep(Database::RefreshRedStateDic);
}

void ReceivePBGetPresentVimResponse(NetMessage& message) {
    const auto answer = message.To<PBGetPresentVimResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    Unchecked("FriendUI").Call("ReceivePBGetPresentVimResponse", answer);
    for (const int pid : answer->pid()) session->giftFriendDic.Remove(pid);
    // Grows by the number of pids in the answer, not by the entries really removed from the map:
    // three pids add 3 even if one of them was not held.
    session->localFriendListInfo->data += answer->pid_size();
}

void ReceivePBGetPresentRewardResponse(NetMessage& message) {
    const auto answer = message.To<PBGetPresentRewardResponse>();
    if (Refused(*answer)) return;
    // The gift is taken out before the window is told, so its script does not meet it again.
    Database::RemoveFriendGiftatindex(answer->fid(), 0);
    IfOpen("GetFriendGiftUI").Call("ReceiveGetGift");
}

const HandlerTable handlers = {
    HANDLER(PBFriendListResponse, ReceivePBFriendListResponse),
    HANDLER(PBFriendAddResponse, ReceivePBFriendAddResponse),
    HANDLER(PBBlackListResponse, ReceivePBBlackListResponse),
    HANDLER(PBFriendPresentResponse, ReceivePBFriendPresentResponse),
    HANDLER(PBGetPresentVimResponse, ReceivePBGetPresentVimResponse),
    HANDLER(PBGetPresentRewardResponse, ReceivePBGetPresentRewardResponse),
};

}  // namespace
}  // namespace lantern
