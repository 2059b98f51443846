/*
 * Takes the server's answers about the guild tower from the gate to the fight. A home answer is
 * stored and, while the tower's thirty minutes are running, leads straight to an open request. The
 * answer to that request brings the tower's state and moves the player from the gate window into
 * the tower. All handlers share the session's armygrouptowerinfo, and the open handler reads the
 * home answer kept there, so a home answer has to come first.
 */
#include "data/guild.h"
#include "features/common/server_time.h"
#include "handlers/steps.h"
#include "model/guild_war.h"
#include "net/messages/guild_war.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

enum TowerState { unopened, opened };
constexpr int64_t openMs = 30 * minuteMs;

constexpr const char* gateWindow = "ArmygroupTowerOpenUI";
constexpr const char* towerWindow = "ArmygroupTowerUI";

void ReceivePBGTowerHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBGTowerHomeResponse>();
    if (Refused(*answer)) return;
    constexpr int gateShowsUnopened = 1;
    constexpr int gateShowsOver = 2;
    const auto tower = Session()->armygrouptowerinfo;
    tower->homeinfo = answer;
    SideStep([] { ReportEvent(EventSlot::guildTower, Database::CheckGuildTowerCanOpen()); });
    if (answer->state() == unopened) return IfOpen(gateWindow).Call("Receivehomeinfo", gateShowsUnopened);
    if (answer->state() != opened) return;
    // The tower stays open for openMs after its opening time. With 30 minutes, a tower opened at
    // 12:00 is over from 12:30:00.000 on, since a closing time equal to now already counts as
    // over.
    const int64_t closing = answer->open() + openMs;
    if (closing <= CommonFunManager::GetSynNowTime()) return IfOpen(gateWindow).Call("Receivehomeinfo", gateShowsOver);
    tower->closetime = closing;
    // Entering an open tower needs no further tap: the answer to this request goes to
    // ReceivePBGTowerOpenResponse, which makes the switch.
    Server().SendPBGTowerOpenRequest(/*option=*/1, /*param=*/0);
}

void ReceivePBGTowerOpenResponse(NetMessage& message) {
    const auto answer = message.To<PBGTowerOpenResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    const auto tower = session->armygrouptowerinfo;
    tower->towerinfo = Share(answer, answer->info());
    KeepEncouragements(FightType::ARMYGROUPTOWER, answer->info().guwu());
    // Without the gate window the player is not on the way in, so only the tower window is
    // refreshed and no switch is made.
    if (!IsOpen(gateWindow)) return IfOpen(towerWindow).Call("Receivetowerinfo");
    // The stored home answer still says unopened when this very request opened the tower, so the
    // time runs from now. For a tower that was already open, the home handler has set closetime
    // from the real opening time.
    if (tower->homeinfo->state() == unopened) {
        IfOpen(gateWindow).Call("OpenReceive");
        tower->closetime = CommonFunManager::GetSynNowTime() + openMs;
    }
    SwitchTo(SpecialUIs::ARMYGROUPTOWER);
    Close(gateWindow);
}

void ReceivePBGTowerFightResponse(NetMessage& message) {
    const auto answer = message.To<PBGTowerFightResponse>();
    if (Refused(*answer)) return;
    Session()->armygrouptowerinfo->towerinfo = Share(answer, answer->info());
    // The replay is stored before the switch to the arena, which is where it is to be played.
    KeepReplay(FightType::ARMYGROUPTOWER, won, answer->record());
    Close("ArmygroupTowerEnemyInfoUI");
    SwitchTo(GameStatus::ARENA);
    Close(towerWindow);
}

const HandlerTable handlers = {
    HANDLER(PBGTowerHomeResponse, ReceivePBGTowerHomeResponse),
    HANDLER(PBGTowerOpenResponse, ReceivePBGTowerOpenResponse),
    HANDLER(PBGTowerFightResponse, ReceivePBGTowerFightResponse),
};

}  // namespace
}  // namespace lantern
