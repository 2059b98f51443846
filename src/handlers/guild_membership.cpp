// Finding, founding, joining and leaving a guild.

#include "base/text.h"
#include "data/texts.h"
#include "features/scenes/guild_hall.h"
#include "handlers/steps.h"
#include "model/guild.h"
#include "model/team_room.h"
#include "net/messages/guild.pb.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* guildWindow = "GuildUI";
/// The list in which a player without a guild looks for one.
constexpr const char* searchWindow = "Guild_CreatUI";
/// The list that a member sees.
constexpr const char* listWindow = "Guild_GuildListUI";

constexpr int noGuildsText = 18023;
constexpr int acceptedText = 18065;
constexpr int expelledText = 18066;

// Chooses the window by what is open now. With the search window closed, an open list window gets
// the total, and an open guild window leads to a freshly opened list. With neither open, or with
// the search window already up, the code falls through to the search window.
void ShowGuildList(const PBGuildListResponse& answer) {
    if (!IsOpen(searchWindow)) {
        if (const auto list = IfOpen(listWindow)) return list.Call("ShowInfo", answer.total());
        if (IsOpen(guildWindow)) return OpenWith(listWindow).Call("ShowInfo");
    }
    // The script gets the guilds this player has applied to, not the guild rows.
    OpenUnlessOpen(searchWindow).Call("ShowInfo", ToList(answer.apply()));
}

void ReceivePBGuildListResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildListResponse>();
    if (Refused(*answer)) return;
    // Each accepted answer replaces the stored guilds, so a new page does not add to the one
    // before. This is done before ShowGuildList because the rows are not among the arguments the
    // windows get.
    auto guilds = Session()->guildInfo;
    guilds.Clear();
    for (const auto& guild : answer->list()) guilds.Set(guild.id(), GuildInfo::From(guild));
    ShowGuildList(*answer);
    // Only an empty page 0 means that there are no guilds at all. An empty later page is just the
    // end of the list and gives no note.
    if (answer->page() == 0 && answer->list().empty()) ShowNote(noGuildsText);
}

void ReceivePBGuildCreateResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildCreateResponse>();
    if (Refused(*answer)) return;
    // Membership is stored before any window is told or opened, so the guild window opens with the
    // new id in place.
    Session()->player->guiId = answer->guild();
    IfOpen("Guild_CreatguildUI").Call("CreatReceive");
    if (!GuildManager::Instance()) SwitchTo(SpecialUIs::GUILD);
    // The founding window is closed here and not sooner, since CreatReceive above still has to
    // reach it.
    for (const char* window : {searchWindow, "Guild_CreatguildUI", "MainBtnUI"}) Close(window);
    Open(guildWindow);
}

// Joining only files an application, so guiId stays as it is. Membership comes later, with the
// accepted case of ReceivePBGuildRefresh. The true marks the guild's row as applied for, and the
// cancel handler passes false to the same script function.
void ReceivePBGuildJoinResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildJoinResponse>();
    if (Refused(*answer)) return;
    IfOpen(searchWindow).Call("Refreshinfo", answer->guild(), true);
}

void ReceivePBGuildCancleApplyResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildCancleApplyResponse>();
    if (Refused(*answer)) return;
    IfOpen(searchWindow).Call("Refreshinfo", answer->guild(), false);
}

void ReceivePBGuildInviteResponse(NetMessage& message) {
    // The result is dropped because nothing follows in either case.
    Refused(*message.To<PBGuildInviteResponse>());
}

// Taking up an invitation makes the player a member at once, unlike an application, so the guild
// id is stored here without waiting for a push.
void ReceivePBApplyGuildInviteResponse(NetMessage& message) {
    const auto answer = message.To<PBApplyGuildInviteResponse>();
    if (Refused(*answer)) return;
    Session()->player->guiId = answer->guild();
    Open(guildWindow);
    Server().SendPBGuildHomeRequest();
}

// Shared by expulsion and by leaving of one's own accord. A guiId of 0 stands for having no guild.
void EndMembership(GameData& session) {
    session.player->guiId = 0;
    session.guildlogtime = 0;
}

void OnExpelled(GameData& session) {
    EndMembership(session);
    ShowNote(expelledText);
    // Membership is over and the note shown wherever the player is, but only a player looking at
    // the guild window is taken out to the home status.
    if (!IsOpen(guildWindow)) return;
    GUIManager::Instance().CloseAllUI();
    // Set before the switch, so that the flag is in place when the home status starts.
    session.HomeStateFlag = guildWindow;
    SwitchTo(GameStatus::HOME);
}

// Files the invitation with the guild's id in param1 and the pushed text as its description. The
// other number fields are filled with -1.
void OnInvited(GameData& session, const PBGuildRefresh& push) {
    constexpr int toGuild = 1;
    constexpr int unused = -1;
    session.AddInvite({.type = toGuild,
                       .fighttype = unused,
                       .desc = push.param(),
                       .param1 = push.gid(),
                       .param2 = unused,
                       .param3 = unused,
                       .param4 = unused});
    IfOpen("MainBtnUI").Call("ShowInviteBtninfo");
    PlaySound("tinkle");
}

void ReceivePBGuildRefresh(NetMessage& message) {
    const auto push = message.To<PBGuildRefresh>();
    // Counts from 1, so expelled is 2 and invited is 3. A push of another type changes nothing.
    enum Change { accepted = 1, expelled, invited };
    const auto session = Session();
    switch (push->type()) {
        case accepted:
            session->player->guiId = push->gid();
            return ShowNote(FillText(MessageText(acceptedText), push->param()));
        case expelled: return OnExpelled(*session);
        case invited: return OnInvited(*session, *push);
    }
}

void ReceivePBGuildExitResponse(NetMessage& message) {
    if (Refused(*message.To<PBGuildExitResponse>())) return;
    const auto session = Session();
    EndMembership(*session);
    // The member list hears of the exit before it is closed, as the script call needs the window.
    IfOpen("Guild_MemberListUI").Call("QuitReceive");
    Close("Guild_MemberListUI");
    Close(guildWindow);
    // The record is cleared before the switch and the guild window is handed to it afterwards.
    // Keep this order, or the clearing would come after the new entry.
    GUIManager::Instance().RecordClear();
    SwitchTo(GameStatus::HOME);
    GUIManager::Instance().OpenRecord(guildWindow);
    session->guildlog.Clear();
}

const HandlerTable handlers = {
    HANDLER(PBGuildListResponse, ReceivePBGuildListResponse),
    HANDLER(PBGuildCreateResponse, ReceivePBGuildCreateResponse),
    HANDLER(PBGuildJoinResponse, ReceivePBGuildJoinResponse),
    HANDLER(PBGuildCancleApplyResponse, ReceivePBGuildCancleApplyResponse),
    HANDLER(PBGuildInviteResponse, ReceivePBGuildInviteResponse),
    HANDLER(PBApplyGuildInviteResponse, ReceivePBApplyGuildInviteResponse),
    HANDLER(PBGuildRefresh, ReceivePBGuildRefresh),
    HANDLER(PBGuildExitResponse, ReceivePBGuildExitResponse),
};

}  // namespace
}  // namespace lantern
