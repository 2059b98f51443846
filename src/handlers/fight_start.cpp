// The start of a fight that the client simulates, and the fights that it only replays.

#include "battle/setup/fight_manager.h"
#include "handlers/steps.h"
#include "model/dungeon.h"
#include "model/fairyland.h"
#include "model/mine.h"
#include "net/messages/fight.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

/// `other` holds the fight type and then what that type needs.
void PrepareFight(GameData& session, const google::protobuf::RepeatedField<int>& other) {
    // Each case gets ready what its own type needs, either closing the windows the fight was
    // started from or noting in the session which fight it is. Types without a case need nothing
    // and go straight on to the seed.
    switch (session.CurrentFightTypeEnum) {
        case FightType::NORMAL:
            Close("DungeonUI_ChapterInfoPanel");
            Close("DungeonUI");
            break;
        case FightType::ELITEDUNGEON:
            Close("DungeonUI_ChapterInfoPanel");
            Close("EliteDungeonUI");
            break;
        case FightType::GOLDCOIN:
            // Entry 0 is the fight type, so the type's own value stands at 1. With `other` holding
            // the type and then 5, the count becomes 5; the tower's layer and the fairyland's
            // enemy index are read the same way.
            session.goldDungeonFightInfo->littleMonsterCount = At(other, 1);
            Close("GoldDungeonUI");
            break;
        case FightType::TOWER: session.towerFightInfo->layer = At(other, 1); break;
        case FightType::MINESWEEPER: session.vanityInfo->isFight = true; break;
        case FightType::FAIRYLAND: session.fairylandInfo->fightEnemyIndex = At(other, 1); break;
        default: break;
    }
}

void ReveivePBStartFightResponse(NetMessage& message) {
    // Closed ahead of the refusal check, so a refused start does not leave the waiting window up.
    Close("WaitingUI");
    const auto answer = message.To<PBStartFightResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    // Both forms of the type are set before PrepareFight runs, because it switches on the enum
    // held in the session and not on the answer.
    session->CurrentFightType = At(answer->other(), 0);
    session->CurrentFightTypeEnum = static_cast<FightType>(session->CurrentFightType);
    if (session->CurrentFightTypeEnum == FightType::WORLDBOSS) return;  // its record is pushed later
    PrepareFight(*session, answer->other());
    // The seed has to be in place before the status changes to BATTLE, so that the simulation
    // draws its numbers from the server's seed from the first one on.
    FightManager::Instance().Random().SetSeed(answer->seed());
    SwitchTo(GameStatus::BATTLE);
}

void ReceivePBExitFightResponse(NetMessage& message) {
    // The result is dropped because nothing follows in either case; the call is made only for what
    // Refused itself does with the answer.
    Refused(*message.To<PBExitFightResponse>());
}

void ReceivePBPVPFightResponse(NetMessage& message) {
    const auto answer = message.To<PBPVPFightResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    // The outcome comes ready in the answer, so no seed is set here. Result, rewards and record
    // information are all stored before the switch to ARENA.
    session->SaveAreanFightResult(answer->type(), answer->win(), answer->record(), answer->rank(),
                                  ToList(answer->param()));
    session->SaveAreaFightRewards(Kept(answer->rewards()));
    session->AnalysisFightArena(answer->recordinfo());
    SwitchTo(GameStatus::ARENA);
}

bool IsKeptOnRecord(FightType type) {
    using enum FightType;
    return type == PVP || type == ORE || type == THEGUILDWAR || type == GODFIGHT;
}

void ReceivePBFightRecordResponse(NetMessage& message) {
    const auto answer = message.To<PBFightRecordResponse>();
    if (Refused(*answer)) return;
    // The raw number is cast first and then tested. For a type outside the four kept ones nothing
    // is stored and the status stays as it is, but the record window is still closed below.
    if (const auto type = static_cast<FightType>(answer->type()); IsKeptOnRecord(type)) {
        KeepReplay(type, answer->win(), answer->data());
        SwitchTo(GameStatus::ARENA);
    }
    CloseIfOpen("RecordUI");
}

const HandlerTable handlers = {
    HANDLER(PBStartFightResponse, ReveivePBStartFightResponse),
    HANDLER(PBExitFightResponse, ReceivePBExitFightResponse),
    HANDLER(PBPVPFightResponse, ReceivePBPVPFightResponse),
    HANDLER(PBFightRecordResponse, ReceivePBFightRecordResponse),
};

}  // namespace
}  // namespace lantern
