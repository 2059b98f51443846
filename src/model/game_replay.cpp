/*
 * Writes the outcome of a fight into the session's arenaFightResult. Each form of
 * SaveAreanFightResult goes through BeginResult and then adds what its caller knows, such as
 * record, rank, opponent or ore. Rewards and the recorded waves arrive by separate calls that
 * leave the win and the fight type alone.
 */
#include "battle/setup/fight_info.h"
#include "model/fight_result.h"
#include "model/from_message.h"
#include "model/game_data.h"
#include "model/record_conversion.h"
#include "net/messages/record.pb.h"

namespace lantern {
namespace {

// InitInfo runs first, so that nothing it resets can wipe the win written after it. The fight type
// is kept as number and as enum, and the two must change together.
void BeginResult(GameData& session, int type, int win) {
    session.arenaFightResult->InitInfo();
    session.arenaFightResult->win = win;
    session.CurrentFightType = type;
    session.CurrentFightTypeEnum = static_cast<FightType>(type);
}

/// An ore fight's parameters are the area, the ore and perhaps the monsters that guard it.
constexpr int guardsIndex = 2;

/// Answers whether the result is about an ore.
bool SaveOre(ArenaFightResult& result, int type, const std::optional<List<int>>& param) {
    // For an ore fight, a list that is present must hold at least the area and the ore.
    if (type != static_cast<int>(FightType::ORE) || !param) return false;
    result.OreArea = (*param)[0];
    result.OreID = (*param)[1];
    return true;
}

}  // namespace

void GameData::SaveAreanFightResult(int ft, int win) {
    BeginResult(*this, ft, win);
    // The forms with an opponent skip this copy, so fightInfo keeps its earlier type there.
    fightInfo->fightTypeIndex = CurrentFightType;
    fightInfo->fightTypeEnum = CurrentFightTypeEnum;
}

void GameData::SaveAreanFightResult(int ft, int win, int record, int rank, const std::optional<List<int>>& param) {
    SaveAreanFightResult(ft, win);
    auto& result = *arenaFightResult;
    result.record = record;
    result.rank = rank;
    // The list {4, 12, 30} gives area 4, ore 12 and guards 30; {4, 12} sets the guards to 0, so
    // none linger from an earlier ore.
    if (SaveOre(result, ft, param)) result.enemyGroupID = param->HasIndex(guardsIndex) ? (*param)[guardsIndex] : 0;
}

void GameData::SaveAreanFightResult(int ft, int win, int opponent) {
    BeginResult(*this, ft, win);
    arenaFightResult->pid = opponent;
}

void GameData::SaveAreanFightResult(int ft, int win, int record, int rank, int opponent,
                                    const std::optional<List<int>>& param) {
    SaveAreanFightResult(ft, win, opponent);
    auto& result = *arenaFightResult;
    result.record = record;
    result.rank = rank;
    // Unlike the form without an opponent, this one keeps the earlier guards unless the list holds exactly three.
    if (SaveOre(result, ft, param) && param->Count() == guardsIndex + 1) result.enemyGroupID = param->Last();
}

void GameData::SaveAreaFightRewards(const Entries& rewards) {
    // Replaces the earlier rewards instead of adding to them.
    arenaFightResult->rewards.Items() = rewards.Items();
}

void GameData::AnalysisFightArena(const protobuf::PBRecordInfo& pbri) {
    auto& result = *arenaFightResult;
    // The waves are appended below, so without this a second replay would follow the waves of the
    // first.
    result.recordTurnList.Clear();
    result.myTeam = Kept(pbri.myteam());
    result.enemyTeam = Kept(pbri.enemyteam());
    result.dam = Kept(pbri.dam());
    for (const auto& wave : pbri.turnlist()) result.recordTurnList.Add(WaveFromWire(wave, pbri));
}

}  // namespace lantern
