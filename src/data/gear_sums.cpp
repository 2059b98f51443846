/*
 * Follows uids from a position of the current team to the pieces in the bag and adds up their gem
 * levels or stars; the resonance functions then match such a sum against their table. The gem
 * total nests `Sum`, over the equipment and then over the gems of each piece. A lookup that finds
 * nothing counts as 0.
 */
#include "data/gear_sums.h"

#include "config/rows/equipment.h"
#include "data/equipment.h"
#include "data/session.h"
#include "model/bag_info.h"
#include "model/gear.h"
#include "model/team.h"
#include "net/messages/team.pb.h"

namespace lantern::Database {
namespace {

// An unknown team or position gives the static default message, whose lists are empty, so the sums
// need no check of their own.
const protobuf::PBPositionInfo& PositionOrEmpty(int id) {
    const auto session = Session();
    const int team = session->player->team;
    const bool exists = session->teamListInfo.HasIndex(team) && session->teamListInfo[team]->list.HasIndex(id);
    return exists ? *session->teamListInfo[team]->list[id] : protobuf::PBPositionInfo::default_instance();
}

Held<protobuf::PBEquipInfo> Piece(int uid) {
    return Session()->bagInfo->allEquipInfo.ValueOr(uid);
}

int Sum(const auto& ids, int (*valueOf)(int)) {
    int sum = 0;
    for (int id : ids) sum += valueOf(id);
    return sum;
}

int LevelOfGem(int gemId) {
    const auto gem = gemId == 0 ? nullptr : ConfigGem::Find(gemId);
    return gem ? gem->level : 0;
}

int GemLevelsIn(int uid) {
    const auto piece = Piece(uid);
    return piece ? Sum(piece->gems(), LevelOfGem) : 0;
}

int StarOfRune(int uid) {
    const auto rune = Session()->bagInfo->allRuneinfoodic.ValueOr(uid);
    return rune ? rune->Star() : 0;
}

// The highest id among the rows whose `level` is reached, whatever the table order. With needs of
// 10, 20 and 30 for ids 1 to 3, a sum of 25 gives row 2; below 10 the default row stays.
ConfigGemResonate ResonanceAt(int level) {
    ConfigGemResonate reached;
    for (const auto& row : ConfigGemResonate::All()) {
        if (row->level <= level && row->id > reached.id) reached = *row;
    }
    return reached;
}

}  // namespace

int GemLevel(int id) {
    return Sum(PositionOrEmpty(id).equips(), GemLevelsIn);
}

int StarUpLevl(int id) {
    return Sum(PositionOrEmpty(id).equips(), Star);
}

int RuneStarSum(int id) {
    return Sum(PositionOrEmpty(id).runes(), StarOfRune);
}

int Star(int starId) {
    const auto piece = Piece(starId);
    return piece ? StarOf(*piece) : 0;
}

int EquipLevel(int starid) {
    const auto piece = Piece(starid);
    return piece ? LevelOf(*piece) : 0;
}

int GemId(int level) {
    return ResonanceAt(level).id;
}

int Gem(int l) {
    return ResonanceAt(l).position;
}

int GemAtt(int l) {
    return ResonanceAt(l).addPercent;
}

OrderedMap<int, int> GemMessage(int gemLevel) {
    const auto reached = ResonanceAt(gemLevel);
    return {{reached.id == 0 ? 1 : reached.position, reached.addPercent}};
}

// Ids have to run from 1 without a gap, since the first missing one ends the list.
List<int> Gems() {
    List<int> levels;
    for (int id = 1; const auto row = ConfigGemResonate::Find(id); ++id) levels.Add(row->level);
    return levels;
}

}  // namespace lantern::Database
