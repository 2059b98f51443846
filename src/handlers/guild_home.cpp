// The player's guild: its state, members, log and settings.

#include "config/rows/global.h"
#include "config/rows/guild.h"
#include "data/guild.h"
#include "data/red_rules.h"
#include "data/social.h"
#include "data/texts.h"
#include "features/common/play_times.h"
#include "handlers/steps.h"
#include "model/guild.h"
#include "net/messages/guild.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* guildWindow = "GuildUI";
constexpr const char* membersWindow = "Guild_MemberListUI";
constexpr const char* noticeWindow = "Guild_ChangeGuildGonggaoUI";

/// Null for a player who is not among the members.
ConfigGuildOffice::Ptr OwnOffice(const GameData& session) {
    return ConfigGuildOffice::Find(Database::GetPlayerGuildOffice(session.player->pid));
}

bool IsFitForBattle(const GuildInfo& guild) {
    constexpr int leastAttributeParam = 30001;
    constexpr int leastLevelParam = 30002;
    // Both limits come from the configuration, and meeting them exactly is enough. Building 0
    // stands for the guild's level, as a building upgrade copies it there. The guild needs at
    // least one building entry and two attributes when this is called.
    return guild.builds[0] >= GlobalParam(leastLevelParam) && guild.attrs[1] >= GlobalParam(leastAttributeParam);
}

void RefreshOfficersEvents(const GameData& session) {
    const auto office = OwnOffice(session);
    // A player without an office counts as one who may not open activities, which also keeps the
    // null office from being read.
    const bool leadsActivities = office && office->openActivity == 1;
    SideStep([&] {
        // The sign-up mark needs all three: a battle state of 0, an office that opens activities,
        // and the check for this fight type. The last is reached only when the first two hold.
        ReportEvent(EventSlot::guildBattleSignUp,
                    session.theGuildPkState == 0 && leadsActivities &&
                        CommonFunManager::Checkplayisapply(static_cast<int>(FightType::THEGUILDWAR)));
    });
    IfOpen("Guild_SupplyUI").Call("ShowInfo");
    SideStep([&] {
        // For an officer of a fit guild the server is asked, and no number is reported here.
        // Everyone else gets 0 at once, so a mark left from an earlier office or guild state goes
        // away.
        if (leadsActivities && IsFitForBattle(*session.myguildInfo->info)) {
            Server().SendPBGBattleHomeRequest(/*apply=*/0);
        } else {
            ReportEvent(EventSlot::guildBattle, 0);
        }
    });
}

void RefreshMembersPage(int page) {
    constexpr int countOnlyPage = 2;
    constexpr int lastPage = 4;
    // Pages 0 to 4 are known. Page 2 refreshes only the count, 0, 1, 3 and 4 refresh the list, and
    // values such as -1 or 5 are ignored.
    if (page < 0 || page > lastPage) return;
    IfOpen(membersWindow).Call(page == countOnlyPage ? "Showpeoplecount" : "ShowMemberListInfo");
}

void ReceivePBGuildHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildHomeResponse>();
    constexpr int noGuildUIText = 1714;
    const auto profile = IfOpen("PlayerInfoUI");
    // Must come before Refused: while a player's profile is open, an answer with a result only
    // means that there is no guild to name, so a fixed text is shown in place of the name.
    if (profile && !answer->result().empty()) return profile.Call("ReceiveChangeGuildName", UIText(noGuildUIText));
    if (Refused(*answer)) return;
    const auto session = Session();
    // Stored before anything else, since the events and window refreshes below work from the
    // session's guild and not from the answer.
    session->myguildInfo->SetGuildInfo(*answer);
    const auto office = OwnOffice(*session);
    // Applications are fetched only for an office with the right to them, and not while the
    // members window is open. The answer arrives in ReceivePBGuildAppliesResponse.
    if (!IsOpen(membersWindow) && office && office->join > 0) Server().SendPBGuildAppliesRequest();

    if (IsOpen("MainBtnUI")) RefreshOfficersEvents(*session);
    ReportEvent(EventSlot::guildSignIn, Database::GuildXianBaoRedPoint());
    SideStep([] { ReportEvent(EventSlot::guildFood, Database::CheckGuildfoodCanOpen()); });

    IfOpen("Guild_SupplyUI").Call("ShowInfo");
    IfOpen(guildWindow).Call("Showpeoplecount");
    IfOpen(guildWindow).Call("ShowInfo");
    // The page last noted in the session decides which part of the members window is refreshed.
    RefreshMembersPage(session->GuildMemberListType);
    profile.Call("ReceiveChangeGuildName", answer->info().name());
    Database::SetGuildSalaryRed();
}

void ReceivePBGuildInfoRefresh(NetMessage& message) {
    const auto push = message.To<PBGuildInfoRefresh>();
    const auto guild = Session()->myguildInfo;
    // The attributes are replaced as a whole, while the members are merged: a member the push does
    // not mention stays as held.
    guild->info->attrs = ToList(push->attrs());
    auto& members = guild->guildMember.Edit();
    for (const auto& member : push->members()) members.Set(member.pid(), GuildMember::From(member));
    // Removals run after the updates, so a pid named in both lists ends up removed.
    for (const int pid : push->removes()) members.Remove(pid);
}

void ReceivePBMemberManageResponse(NetMessage& message) {
    const auto answer = message.To<PBMemberManageResponse>();
    if (Refused(*answer)) return;
    IfOpen(membersWindow).Call("MemberManageReceive", answer->manage());
    const List<int> aboutApplications = {3, 5, 6};
    // Values 3, 5 and 6 fetch the applications again, and any other value fetches the whole guild.
    // The window has been told by then, so it reacts before the fresh data arrives.
    if (aboutApplications.Contains(answer->manage())) return Server().SendPBGuildAppliesRequest();
    Server().SendPBGuildHomeRequest();
}

void ReceivePBGuildAppliesResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildAppliesResponse>();
    if (Refused(*answer)) return;
    const auto guild = Session()->myguildInfo;
    // The window is given the stored list, so it shows the same records that the session holds.
    guild->applies = Kept(answer->applies());
    IfOpen(membersWindow).Call("ShowShenheListInfo", guild->applies);
}

void ReceivePBGuildInviteListResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildInviteListResponse>();
    if (Refused(*answer)) return;
    Unchecked(membersWindow).Call("ShowSugListInfo", Share(answer, answer->list()));
}

void ReceivePBGuildLogResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildLogResponse>();
    if (Refused(*answer)) return;
    // New entries are appended to those held: 10 held and 5 received make 15. The window below
    // gets the whole log, not only the new part.
    Session()->guildlog.AddRange(Kept(answer->logs()));
    OpenThen("GuildEventUI",
             [](const WindowScript& events) { events.Call("ShowInfo", lua::ToTable(Session()->guildlog)); });
}

void ReceivePBGuildSettingResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildSettingResponse>();
    if (Refused(*answer)) return;
    // The values are set by hand to match the answer's `type`; other types leave the guild and the
    // windows as they are.
    enum Setting { announcement = 2, declaration = 4 };
    if (answer->type() == announcement) {
        // Written before the windows are told, so that a script reading the guild finds the new
        // text.
        Session()->myguildInfo->info->info = answer->info();
        if (IsOpen(guildWindow)) Unchecked(noticeWindow).Call("ReceivePBGuildSettingResponse");
    } else if (answer->type() == declaration) {
        Session()->myguildInfo->info->showinfo = answer->showinfo();
        // The notice window is closed only when the manager window is there to show the new
        // declaration.
        if (const auto manager = IfOpen("Guild_ManagerUI")) {
            manager.Call("RefreshGuildInfo");
            manager.Call("ShowXuanYanInfo");
            Close(noticeWindow);
        }
    }
}

void ReceivePBChangeNameResponse(NetMessage& message) {
    const auto answer = message.To<PBChangeNameResponse>();
    if (Refused(*answer)) return;
    Close("Guild_ChangeGuildNameUI");
    Unchecked(guildWindow).Call("ReceivePBChangeNameResponse", answer->name());
}

const HandlerTable handlers = {
    HANDLER(PBGuildHomeResponse, ReceivePBGuildHomeResponse),
    HANDLER(PBGuildInfoRefresh, ReceivePBGuildInfoRefresh),
    HANDLER(PBMemberManageResponse, ReceivePBMemberManageResponse),
    HANDLER(PBGuildAppliesResponse, ReceivePBGuildAppliesResponse),
    HANDLER(PBGuildInviteListResponse, ReceivePBGuildInviteListResponse),
    HANDLER(PBGuildLogResponse, ReceivePBGuildLogResponse),
    HANDLER(PBGuildSettingResponse, ReceivePBGuildSettingResponse),
    HANDLER(PBChangeNameResponse, ReceivePBChangeNameResponse),
};

}  // namespace
}  // namespace lantern
