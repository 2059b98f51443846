// Invitations to team rooms, their lists, and what happens in a room.

#include "base/text.h"
#include "config/rows/play.h"
#include "data/texts.h"
#include "handlers/steps.h"
#include "handlers/team_kind.h"
#include "model/team_room.h"
#include "net/messages/pvp.pb.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

using namespace protobuf;

/// The `type` of a room event. The request that caused it had the same.
enum RoomEvent { created, joined, left, dismissed, readied, rearranged, passwordSet, refreshed, renamed };

// These windows list the rooms of a play, while those in RoomWindow show one room. Entering a room
// closes its list. The tower has no such window here.
constexpr const char* demonHuntHome = "FuMoUI";
constexpr const char* contestHome = "XianLuZhengFeng_HomeUI";
constexpr const char* killStarHome = "KillStarUI";

constexpr int invitationSentText = 18022;
// The kill star room does not use this text; LeaveKillStarRoom has a note of its own.
constexpr int dismissedText = 20008;

using RoomAnswer = std::shared_ptr<PBPVPTeamSetResponse>;

// The parameter depends on the play: for a demon hunt it is the id of a row, whose chapter and
// name fill the text, and for the tower it is the floor number itself. The other two plays name
// the inviting player. An unknown play gives an empty text, and its invitation is still added.
std::string InvitationText(const PBTeamInviteResponse& invitation) {
    constexpr int demonHuntUIText = 3635;
    constexpr int contestText = 30006;
    constexpr int killStarText = 33002;
    constexpr int towerText = 41002;
    switch (invitation.teamtype()) {
        case TeamKind::demonHunt: {
            const auto hunt = ConfigFuMo::Get(invitation.param());
            return FillText(UIText(demonHuntUIText), hunt->chapter + ":" + hunt->name);
        }
        case TeamKind::contest: return FillText(MessageText(contestText), invitation.name());
        case TeamKind::killStar: return FillText(MessageText(killStarText), invitation.name());
        case TeamKind::tower: return FillText(MessageText(towerText), invitation.param());
        default: return "";
    }
}

void ReceivePBTeamInviteResponse(NetMessage& message) {
    const auto answer = message.To<PBTeamInviteResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    // An answer that carries the player's own pid is the echo of an invitation they sent, so it is
    // confirmed with a note and not listed.
    if (answer->pid() == session->player->pid) return ShowNote(invitationSentText);
    // The floor is taken over as soon as the invitation arrives, before the player has joined.
    if (answer->teamtype() == TeamKind::tower) session->TeamTowerNow = answer->param();
    session->AddInvite({.fighttype = answer->teamtype(),
                        .pid = answer->pid(),
                        .desc = InvitationText(*answer),
                        .param1 = answer->param(),
                        .param2 = answer->icon(),
                        .param3 = answer->frame(),
                        .param4 = answer->level(),
                        .param5 = answer->password(),
                        .param6 = answer->name()});
    IfOpen("MainBtnUI").Call("ShowInviteBtninfo");
}

// Demon hunt and contest windows get the rooms as an argument. The kill star rooms are stored in
// the session first, and their window is called without an argument, so the storing must precede
// the call.
void ReceivePBFuMoTeamResponse(NetMessage& message) {
    const auto answer = message.To<PBPVPTeamResponse>();
    if (Refused(*answer)) return;
    const auto rooms = Share(answer, answer->team());
    switch (answer->teamtype()) {
        case TeamKind::demonHunt: return IfOpen(demonHuntHome).Call("ShowRoomList", lua::ToTable(rooms));
        case TeamKind::contest: return IfOpen(contestHome).Call("ShowInfo", lua::ToTable(rooms));
        case TeamKind::killStar:
            Session()->killStarInfo->Teaminfos = Kept(answer->team());
            return IfOpen(killStarHome).Call("Showallteamroom");
    }
}

// Converts the one team that an event carries, not a list of rooms as in
// ReceivePBFuMoTeamResponse.
lua::Table RoomTable(const RoomAnswer& answer) {
    return lua::ToTable(Share(answer, answer->team()));
}

void ClearScreenForRoom() {
    CloseIfOpen("ChatUI");
    CloseIfOpen("MainBtnUI");
}

// Leaving of one's own accord passes without a note; only a dismissal is announced.
void NoteDismissal(const RoomAnswer& answer) {
    if (answer->type() == dismissed) ShowNote(dismissedText);
}

void GoBackFrom(const std::string& room) {
    CloseIfOpen(room);
    GUIManager::Instance().OpenRecord(room);
}

/// Ends the room's automatic mode too. During a fight the way back waits for the return to the city.
void LeaveRoom(const std::string& room, bool GameData::*automatic) {
    const auto session = Session();
    // Outside the city only the name of the room is noted. The automatic flag, the window and its
    // record are left untouched until then.
    if (!InState(GameStatus::HOME)) {
        session->HomeStateFlag = room;
        return;
    }
    (*session).*automatic = false;
    GoBackFrom(room);
    // Comes last, because GoBackFrom still opens the record of this room.
    GUIManager::Instance().DeleteSingleRecord(room);
}

// Entering clears the screen, opens the room and only then closes the list. The handle taken at
// the top serves the later events; on entering it is not used, as the room may not have been open
// when it was looked up.
void OnDemonHuntEvent(const RoomAnswer& answer) {
    const auto room = IfOpen(RoomWindow::demonHunt);
    switch (answer->type()) {
        case created:
        case joined:
            ClearScreenForRoom();
            Open(RoomWindow::demonHunt);
            return CloseIfOpen(demonHuntHome);
        case left:
        case dismissed: NoteDismissal(answer); return LeaveRoom(RoomWindow::demonHunt, &GameData::Fumoautoswitch);
        case readied:
        case rearranged: return room.Call("ShowInfo");
        case refreshed:
            // The list window has precedence: if it is open, it gets the refreshed team and the
            // room window is not told.
            if (const auto home = IfOpen(demonHuntHome)) return home.Call("ShowRoomList", RoomTable(answer));
            return room.Call("ShowInfo");
        case renamed: CloseIfOpen("FuMoUI_ChangeNameUI"); return room.Call("ShowInfo");
    }
}

// Differs from the demon hunt in two ways: entering leaves the chat and the main window alone, and
// leaving goes back at once, whatever the game's state, with no automatic mode to end.
void OnContestEvent(const RoomAnswer& answer) {
    const auto room = IfOpen(RoomWindow::contest);
    switch (answer->type()) {
        case created:
        case joined: Open(RoomWindow::contest); return CloseIfOpen(contestHome);
        case left:
        case dismissed: NoteDismissal(answer); return GoBackFrom(RoomWindow::contest);
        case readied:
        case rearranged: return room.Call("ShowInfo");
        case refreshed:
            if (const auto home = IfOpen(contestHome)) return home.Call("ShowInfo", RoomTable(answer));
            return room.Call("ShowInfo");
    }
}

// Goes straight to the list window and not through the record, which is merely deleted at the end.
// The note appears only outside the city, for leaving as well as for a dismissal; there the way
// back is just noted in HomeStateFlag.
void LeaveKillStarRoom() {
    if (!InState(GameStatus::HOME)) {
        ShowNote("您的队伍已解散");
        Session()->HomeStateFlag = RoomWindow::killStar;
        return;
    }
    CloseIfOpen(RoomWindow::killStar);
    Open(killStarHome);
    GUIManager::Instance().DeleteSingleRecord(RoomWindow::killStar);
}

void OnKillStarEvent(const RoomAnswer& answer) {
    // Every event of this play ends the creation window, whether or not the player made the room.
    CloseIfOpen("KillStarCreatRoomUI");
    const auto room = IfOpen(RoomWindow::killStar);
    switch (answer->type()) {
        case created:
        case joined:
            ClearScreenForRoom();
            Open(RoomWindow::killStar);
            return CloseIfOpen(killStarHome);
        case left:
        case dismissed: return LeaveKillStarRoom();
        case readied:
        case rearranged: return room.Call("refreshTeaminfo");
        // The only play here that answers a set password; the others ignore that event.
        case passwordSet: return Unchecked(RoomWindow::killStar).Call("ReceiveSetPassword");
        case refreshed:
            if (const auto home = IfOpen(killStarHome)) return home.Call("RefreshTeamroom", RoomTable(answer));
            return room.Call("refreshTeaminfo");
    }
}

void OnTowerEvent(const RoomAnswer& answer) {
    constexpr int noFloor = -1;
    const auto session = Session();
    switch (answer->type()) {
        // The creator's floor is already in TeamTowerNow and is not touched, whereas a player who
        // joins takes it from the answer below.
        case created: ClearScreenForRoom(); return Open(RoomWindow::tower);
        case joined:
            ClearScreenForRoom();
            session->TeamTowerNow = answer->param();
            return OpenWith(RoomWindow::tower).Call("SetParam", answer->param());
        case left:
        case dismissed:
            // Forgotten before LeaveRoom, so the floor is reset even when the way back has to wait
            // for the end of a fight.
            session->TeamTowerNow = noFloor;
            NoteDismissal(answer);
            return LeaveRoom(RoomWindow::tower, &GameData::AutoTeamTower);
        case refreshed:
            // A changed team ends the automatic mode: if it had 3 members and the refresh brings
            // 2, the flag goes off and 2 becomes the number to compare with next time. An
            // unchanged number leaves the mode running.
            if (session->TeamTowerMemberCount != answer->team().member_size()) {
                session->AutoTeamTower = false;
                session->TeamTowerMemberCount = answer->team().member_size();
            }
            [[fallthrough]];
        case readied:
        case rearranged: return IfOpen(RoomWindow::tower).Call("ShowTeamTowerInfo");
    }
}

/// A player whose leaving is refused is taken out of the room's window all the same.
void OnRefusedEvent(const RoomAnswer& answer) {
    // A refusal of any other event leaves the windows as they are.
    if (answer->type() != left && answer->type() != dismissed) return;
    if (answer->type() == left) LeaveRoom(RoomWindow::demonHunt, &GameData::Fumoautoswitch);
    if (answer->teamtype() == TeamKind::killStar) GoBackFrom(RoomWindow::killStar);
    NoteDismissal(answer);
    if (answer->teamtype() == TeamKind::contest) GoBackFrom(RoomWindow::contest);
}

void ReceivePBPVPTeamSetResponse(NetMessage& message) {
    const auto answer = message.To<PBPVPTeamSetResponse>();
    if (Refused(*answer)) return OnRefusedEvent(answer);
    const auto session = Session();
    // The room is stored before the event is shown, since most of the window calls below pass no
    // data along.
    session->PVPteam->SetPVPTeam(*answer);
    // Zero means that no number is known yet. Taking the first one here, for whichever play, keeps
    // OnTowerEvent from mistaking it for a change: with 0 held and 2 members in the answer, both
    // are 2 by the time they are compared.
    if (session->TeamTowerMemberCount == 0) session->TeamTowerMemberCount = answer->team().member_size();
    switch (answer->teamtype()) {
        case TeamKind::demonHunt: return OnDemonHuntEvent(answer);
        case TeamKind::contest: return OnContestEvent(answer);
        case TeamKind::killStar: return OnKillStarEvent(answer);
        case TeamKind::tower: return OnTowerEvent(answer);
    }
}

const HandlerTable handlers = {
    HANDLER(PBTeamInviteResponse, ReceivePBTeamInviteResponse),
    HANDLER(PBPVPTeamResponse, ReceivePBFuMoTeamResponse),
    HANDLER(PBPVPTeamSetResponse, ReceivePBPVPTeamSetResponse),
};

}  // namespace
}  // namespace lantern
