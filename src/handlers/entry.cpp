// Entering the game: the character, the two batches of requests that fill the session, and the way to the city.

#include "base/log.h"
#include "config/rows/play.h"
#include "core/game_manager.h"
#include "data/dungeons.h"
#include "data/texts.h"
#include "features/chat/chat_manager.h"
#include "features/common/features.h"
#include "features/common/open_checks.h"
#include "features/common/settings_stores.h"
#include "features/guide/guid_manager.h"
#include "handlers/steps.h"
#include "net/messages/dungeon.pb.h"
#include "net/messages/player.pb.h"
#include "ui/script/lua_plus_manager.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr int noPlayerNote = 13;
constexpr int reLoginFailedText = 307;

/// Asks for every team, bag page or box.
constexpr int everything = -1;
constexpr int storyTasks = 1;
constexpr int minesweeperLevel = 20;

constexpr int normalDungeons = static_cast<int>(FightType::NORMAL);
constexpr int eliteDungeons = static_cast<int>(FightType::ELITEDUNGEON);
/// The `ConfigPlay::type` that switches a play off.
constexpr int switchedOff = 2;

void AskForEliteDungeons() {
    const auto play = ConfigPlay::Find(eliteDungeons);
    if (play && Session()->player->level >= play->level && play->type != switchedOff) {
        Server().SendPBDungeonsRequest(eliteDungeons, 0);
    }
}

void SendFirstBatch() {
    MessageSend& server = Server();
    server.SendPing();
    server.SendPBTaskListRequest(storyTasks);
    server.SendPBTeamListRequest(everything);
    server.SendPBHeroListRequest();
    server.SendPBBagRequest(everything);
    server.SendPBPetListRequest();
    server.SendPBBoxHomeRequest(everything);
    server.SendPBAddPointRequest(PointInfo::stamina, 1);
    server.SendPBAddPointRequest(PointInfo::energy, 1);
    server.SendPBVIPHomeRequest(0);
    server.SendPBMailListRequest();
    if (CommonFunManager::OpenUIbyID(Feature::dungeons)) server.SendPBDungeonsRequest(normalDungeons, 0);
    AskForEliteDungeons();
}

void SendSecondBatch() {
    MessageSend& server = Server();
    const bool inGuild = Session()->player->guiId > 0;
    if (inGuild) server.SendPBGuildHomeRequest();
    server.SendPBConstellationHomeRequest();
    if (CommonFunManager::OpenUIbyID(Feature::friends)) server.SendPBFriendListRequest(0);
    if (CommonFunManager::OpenUIbyID(Feature::dailyActivities)) server.SendPBDailyHomeRequest();
    if (CommonFunManager::OpenUIbyID(Feature::titles)) server.SendPBTitleHomeRequest();
    server.SendPBActivityHomeRequest();
    server.SendPBWorshipInfoRequest(0);
    if (inGuild) {
        server.SendPBGuildTaskHomeRequest(0);
        server.SendPBGuildPkHomeRequest();
    }
    if (CommonFunManager::OpenUIbyLevel(minesweeperLevel)) server.SendPBMineHomeRequest();
    if (Database::GetPlayisOpen(PlayId::godFight)) server.SendPBGodFightHomeRequest();
}

/// A battle that the client fights, or is loading to fight, ends in a report that the server settles its outcome and
/// rewards by. A replay's outcome is the server's already.
bool ABattleAwaitsItsReport() {
    const GameManager& game = GameManager::Instance();
    return InState(GameStatus::BATTLE) || (InState(GameStatus::CHANGE) && game.NextStatus() == GameStatus::BATTLE);
}

void ReceivePBCreateResponse(NetMessage& message) {
    const auto answer = message.To<PBCreateResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    session->pid = answer->pid();
    session->account = answer->account();
    session->name = answer->name();
    session->role = answer->role();
    session->select = answer->area();
    session->game = answer->game();
    session->sessionId = answer->session();
    session->ssid = answer->ssid();
    session->newRole = 1;
    session->openingBattleStarted = false;
    Server().SendPlayerRequest();
    Close("CreatePlayerUI");
}

void ReceivePBPlayerResponse(NetMessage& message) {
    const auto answer = message.To<PBPlayerResponse>();
    if (answer->error() != 0) return ShowNote(noPlayerNote);
    if (!answer->has_player()) throw Error("the player answer has no player");
    const auto session = Session();
    session->player->SetPlayerInfo(answer->player());
    session->sessionId = answer->session();
    session->ssid = answer->ssid();
    session->SetArea();
    session->chatManager->GetAtlas();
    GameManager::Instance().SendEnterGame(session->newRole == 1 ? "CreateRole" : "EnterServer");
    GuidManager::Instance().SetCheckGuid();
    CommonFunManager::LoadData(std::to_string(session->player->pid));
    SendFirstBatch();
}

void ReceivePBDungeonsResponse(NetMessage& message) {
    const auto answer = message.To<PBDungeonsResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    if (answer->type() == eliteDungeons) return session->SetEliteDungeonInfo(*answer);
    if (answer->type() == normalDungeons) session->SetDungeonInfo(*answer);
    SendSecondBatch();
    // A new day's list must not take the player out of such a battle: its report would never be sent. The battle goes
    // back to the city on its own.
    if (ABattleAwaitsItsReport()) return;

    // The opening battle is played once: a later list, such as a new day's, finds a new character in the city too.
    if (session->newRole != 1 || IsChangeGame() || session->openingBattleStarted) return SwitchTo(GameStatus::HOME);
    session->openingBattleStarted = true;
    session->CurrentFightTypeEnum = FightType::CREATEPLAYER;
    GameManager::Instance().GetCreatePlayerFightRecordTurn();
    SwitchTo(GameStatus::ARENA);
}

/// The server's day has turned.
void ReceiveRefreshNotice(NetMessage& message) {
    const auto notice = message.To<PBRefreshNotice>();
    const auto onRefreshNotice = LuaPlusManager::luaState().Global<lua::Function>("onRefreshNotice");
    if (!onRefreshNotice) return LogWarning("the scripts have no function onRefreshNotice");
    onRefreshNotice.Call(notice->GetTypeName());
    Server().SendPBDungeonsRequest(normalDungeons, 0);
    AskForEliteDungeons();
}

void ReceivePBReLoginResponse(NetMessage& message) {
    Close("WaitingUI");
    const auto answer = message.To<PBReLoginResponse>();
    if (answer->result().empty()) {
        // Only a session taken up again ends the waits: a server that refuses and closes would be asked at once again.
        GameManager::Instance().SessionAnswered();
        Session()->token = answer->token();
        return;
    }
    LogInfo("断线重连回复:     {}", answer->result());
    ShowMessageBox(MsgBoxStyle::OK, MessageText(reLoginFailedText), [](int) { GameManager::Instance().backToLogin(); });
}

const HandlerTable handlers = {
    HANDLER(PBCreateResponse, ReceivePBCreateResponse),     HANDLER(PBPlayerResponse, ReceivePBPlayerResponse),
    HANDLER(PBDungeonsResponse, ReceivePBDungeonsResponse), HANDLER(PBRefreshNotice, ReceiveRefreshNotice),
    HANDLER(PBReLoginResponse, ReceivePBReLoginResponse),
};

}  // namespace
}  // namespace lantern
