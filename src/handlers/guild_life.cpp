// A guild's day: signing in, tasks, buildings, donations, wages and the feast.

#include "base/text.h"
#include "config/rows/guild.h"
#include "data/guild.h"
#include "data/items.h"
#include "data/social.h"
#include "data/texts.h"
#include "handlers/steps.h"
#include "model/guild.h"
#include "net/messages/guild_life.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

/// The indexes of `MyGuildInfo::datas`.
enum DailyCounter { donations, wagesTaken, feastTaken };

constexpr const char* tasksWindow = "GuildmissionUI";
constexpr const char* feastWindow = "Guild_SupplyUI";

void ReceivePBGuildSignUpResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildSignUpResponse>();
    if (Refused(*answer)) return;
    Session()->myguildInfo->sign = answer->type();
    // Asks for the guild afresh, because signing in here updates only the player's own mark. The
    // answer comes back through the guild home handler.
    Server().SendPBGuildHomeRequest();
    IfOpen("GuildUI").Call("ReceivePBGuildSignUpResponse", answer->signnum());
    Close("Guild_XianbaoUI");
    ShowRewards(answer->reward());
}

void ReceivePBGuildTaskHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildTaskHomeResponse>();
    if (Refused(*answer)) return;
    CopyNamesakes(*Session()->myGuildMissionInfo, *answer);
    IfOpen(tasksWindow).Call("showallmissionInfo");
}

void ShowTaskReward(const GuildMissionInfo& tasks) {
    constexpr int guildActivityId = 604;
    constexpr int ownActivityId = 700;
    // Reads `accept`, so it must run while the finished task is still noted there. When no task
    // has that key nothing is shown.
    const auto accepted = tasks.task->Where([&](const auto& task) { return task->key() == tasks.accept; });
    if (accepted.empty()) return;
    // The reward row is one above the task's value: a value of 2 reads row 3. Should several tasks
    // share the key, the last one counts.
    const auto reward = ConfigGuildTaskReward::Get(accepted.Last()->value() + 1);
    ShowRewards({{Currency::coins, reward->money},
                 {Currency::guildCoins, reward->contribution},
                 {guildActivityId, reward->guildActive},
                 {ownActivityId, reward->personActive}});
}

void ReceivePBGuildTaskHandleResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildTaskHandleResponse>();
    if (Refused(*answer)) return;
    enum Step { accepted, finished };
    const auto tasks = Session()->myGuildMissionInfo;
    if (answer->type() == accepted) {
        tasks->accept = answer->tid();
        IfOpen(tasksWindow).Call("showallmissionInfo");
    } else if (answer->type() == finished) {
        ++tasks->finish;
        // Has to stand before `accept` is cleared on the next line; with 0 there, the finished
        // task would not be looked up.
        ShowTaskReward(*tasks);
        tasks->accept = 0;
        IfOpen(tasksWindow).Call("PresentMissionReceive");
        // The local changes serve the display at once, and this request then replaces them with
        // the server's list.
        Server().SendPBGuildTaskHomeRequest(0);
    }
}

void ReceivePBGuildBuildUpResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildBuildUpResponse>();
    if (Refused(*answer)) return;
    enum Raised { building, skill };
    const auto guild = Session()->myguildInfo;
    if (answer->type() == building) {
        // Raises the stored level and keeps the new value for the window: a building at 4 gives 5.
        // The `upid` is used directly as an index, so it must lie within the guild's buildings.
        const int level = ++guild->info->builds[answer->upid()];
        // Keeps the guild's level equal to that of building 0. For other buildings this writes the
        // same value again.
        guild->info->level = guild->info->builds[0];
        IfOpen("Guild_ManagerUI").Call("ShowInfo");
        IfOpen("Guild_ManagerUI").Call("ReceiveBulidUp", answer->upid(), level);
        IfOpen("GuildUI").Call("RefreshInfo");
    } else if (answer->type() == skill) {
        guild->SetSkillInfo(answer->upid());
        IfOpen("Guild_SkillUI").Call("ShowInfo");
    }
}

void ReceivePBGuildDataGetResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildDataGetResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    List<int> datas = session->myguildInfo->datas;  // names the record's own counts
    if (answer->type() == donations) {
        // Donations are counted, so each answer adds one, while the wages below are a mark that is
        // set to 1.
        ++datas[donations];
        IfOpen("Guild_DonateUI").Call("ShowInfo");
    } else if (answer->type() == wagesTaken) {
        datas[wagesTaken] = 1;
        if (const auto welfare = IfOpen("Guild_WelfareUI")) {
            const int paid = At(answer->reward(), 0).value();
            const auto office = ConfigGuildOffice::Get(Database::GetPlayerGuildOffice(session->player->pid));
            // Tells the window whether more was paid than the office's plain wages: 120 against
            // wages of 100 gives true, and exactly 100 gives false. The first reward is taken as
            // the amount paid.
            welfare.Call("ShowInfo", paid > office->wages, paid);
        }
        Server().SendPBGuildHomeRequest();
    }
    // Stands outside the branches, so rewards are shown for every type of answer.
    ShowRewards(answer->reward());
}

void TakeFeast(MyGuildInfo& guild) {
    constexpr int feastBuilding = 3;
    List<int> datas = guild.datas;  // names the record's own counts
    // Marked before the two windows are called, so that they already find the feast taken.
    datas[feastTaken] = 1;
    IfOpen(feastWindow).Call("ShowInfo");
    IfOpen("MainBtnUI").Call("ReceiveGuildSupply");
    // The feast building's current level chooses the row, so a higher building changes what is
    // shown.
    const auto feast = ConfigGuildBuilding::Get(guild.info->builds[feastBuilding]);
    ShowRewards(
        {{Database::staminaId, feast->addVit + Database::GetskillAddVit()}, {Database::energyId, feast->addVim}});
}

void ScheduleFeast(GuildInfo& guild, const PBGuildFoodResponse& answer) {
    constexpr int dailyFeastText = 18063;
    // All three schedule fields are written before the feast and main windows redraw.
    guild.erveyDay = answer.everyday();
    guild.foodOpenTime = answer.opentime();
    guild.foodEveryDay = answer.timestr();
    CloseIfOpen("Guild_SupplySelectTimeUI");
    IfOpen(feastWindow).Call("ShowInfo");
    IfOpen("MainBtnUI").Call("LimitOpen");
    // The note with the time appears only for a daily feast; with `everyday` at 0 the schedule is
    // stored without one.
    if (answer.everyday() > 0) ShowNote(FillText(MessageText(dailyFeastText), answer.timestr()));
}

void ReceivePBGuildFoodResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildFoodResponse>();
    if (Refused(*answer)) return;
    enum Operation { taken, opened, scheduled };
    const auto guild = Session()->myguildInfo;
    // Values 0, 1 and 2 are handled and others do nothing. An opened feast changes nothing
    // locally: the guild is asked for again and its answer brings the new state.
    switch (answer->operation()) {
        case taken: return TakeFeast(*guild);
        case opened: return Server().SendPBGuildHomeRequest();
        case scheduled: return ScheduleFeast(*guild->info, *answer);
    }
}

const HandlerTable handlers = {
    HANDLER(PBGuildSignUpResponse, ReceivePBGuildSignUpResponse),
    HANDLER(PBGuildTaskHomeResponse, ReceivePBGuildTaskHomeResponse),
    HANDLER(PBGuildTaskHandleResponse, ReceivePBGuildTaskHandleResponse),
    HANDLER(PBGuildBuildUpResponse, ReceivePBGuildBuildUpResponse),
    HANDLER(PBGuildDataGetResponse, ReceivePBGuildDataGetResponse),
    HANDLER(PBGuildFoodResponse, ReceivePBGuildFoodResponse),
};

}  // namespace
}  // namespace lantern
