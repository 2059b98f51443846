// Extra attempts at dungeons, and fights that are settled without being played.

#include "handlers/steps.h"
#include "model/dungeon.h"
#include "model/mine.h"
#include "net/messages/dungeon.pb.h"
#include "net/messages/mine.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

// Shared by the tower sweep and the skipped mine fight.
constexpr int sweptText = 10005;

// The counts are worked out here and not taken from the answer: with num 3 and buy 1, the dungeon
// ends with num 0 and buy 2.
void RenewAttempts(const DungeonInfoManager& dungeons, int id) {
    const auto dungeon = dungeons.DungeonInfoDic.At(id);
    dungeon->num = 0;
    ++dungeon->buy;
}

// Only normal and elite dungeons have counts to renew, each in its own dictionary, with buyattr as
// the dungeon's id. Both panels are told afterwards, so they find the new counts; an answer of
// another type changes no count but still reaches them.
void ReceivePBBuyNumberResponse(NetMessage& message) {
    const auto answer = message.To<PBBuyNumberResponse>();
    if (Refused(*answer)) return;
    const auto type = static_cast<FightType>(answer->type());
    if (type == FightType::NORMAL) RenewAttempts(*Session()->dungeonInfo, answer->buyattr());
    if (type == FightType::ELITEDUNGEON) RenewAttempts(*Session()->eliteDungeonInfo, answer->buyattr());
    IfOpen("DungeonUI_ChapterInfoPanel").Call("ReceivePBBuyNumberResponse");
    IfOpen("DungeonUI_SaoDangePanel").Call("ReceivePBBuyNumberResponse");
}

void ReceivePBTowerSweepResponse(NetMessage& message) {
    const auto answer = message.To<PBTowerSweepResponse>();
    if (Refused(*answer)) return;
    Unchecked("TowerUI").Call("ReceiveFight");
    ShowRewards(answer->rewards());
    ShowNote(sweptText);
}

void ReceivePBMineSweepResponsee(NetMessage& message) {
    const auto answer = message.To<PBMineSweepResponse>();
    if (Refused(*answer)) return;
    // Find gives the place inside the dictionary, so the assignment replaces the held record. A
    // mine that is not among the opened ones is not added.
    if (auto* opened = Session()->vanityInfo->myOpenedMinedic.Find(answer->info().mid()))
        *opened = Kept(answer->info());
    IfOpen("VanityUI").Call("ReciveVan", Share(answer, answer->reward()));
}

void ReceivePBMineJumpFightResponse(NetMessage& message) {
    const auto answer = message.To<PBMineJumpFightResponse>();
    if (Refused(*answer)) return;
    // Appended to the list, so rewards already gathered in it stay. The map window and the reward
    // display below get the rewards of this answer alone.
    Session()->min->reward.AddRange(Kept(answer->rewards()));
    ShowNote(sweptText);
    Unchecked("VanityUI_MapUI").Call("Receivefight", lua::ToTable(Share(answer, answer->rewards())));
    ShowRewards(answer->rewards());
}

const HandlerTable handlers = {
    HANDLER(PBBuyNumberResponse, ReceivePBBuyNumberResponse),
    HANDLER(PBTowerSweepResponse, ReceivePBTowerSweepResponse),
    HANDLER(PBMineSweepResponse, ReceivePBMineSweepResponsee),
    HANDLER(PBMineJumpFightResponse, ReceivePBMineJumpFightResponse),
};

}  // namespace
}  // namespace lantern
