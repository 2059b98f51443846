// Dungeon fights, which the client plays and the server checks, and arena matches, which the server plays.

#include <random>

#include "config/id_range.h"
#include "config/rows/dungeon.h"
#include "config/rows/hero.h"
#include "config/rows/item.h"
#include "model/player_info.h"
#include "model/record_conversion.h"
#include "net/messages/fight.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/player.pb.h"
#include "server/referee.h"
#include "server/server.h"

namespace lantern::server {
namespace {

using namespace protobuf;

constexpr int dungeonFight = static_cast<int>(FightType::NORMAL);
constexpr int arenaFightRequest = 100022;
constexpr int arenaCoins = 200;
constexpr int rivalPid = 1;
constexpr int fullStars = 3;
/// In the end-fight request: chapter, dungeon, win state...
constexpr int winStateIndex = 2;

/// Seeds the fights.
std::mt19937 seeds;

// The generator yields 32 unsigned bits, so the upper half of its range becomes negative seeds;
// the bits stay the same.
int NewSeed() {
    return static_cast<int>(seeds());
}

// Adds to the character first and then tells the client the new total, not the gain. Ids above
// IDMAX_MONEY are items and go into the found map; the rest are currencies.
void Give(Peer& peer, int id, int count) {
    Character& character = peer.Player();
    if (id > IDMAX_MONEY) {
        character.found.FindOrAdd(id) += count;
        PBRefreshBag refresh;
        PBItemInfo& item = *refresh.add_items();
        item.set_bid(id);
        // CountOf includes the computed starting stock, so an item that starts at 5 and gains 2 is
        // sent as 7.
        item.set_num(character.CountOf(id));
        return peer.Send(refresh);
    }
    constexpr int firstCurrency = 1000;
    PBRefreshPlayer refresh;
    IntIntEntry& purse = *refresh.add_money();
    // A purse is keyed by the currency's id less 1000: 1002 becomes 2.
    purse.set_key(id - firstCurrency);
    purse.set_value((id == Currency::coins ? character.coins : character.jade) += count);
    peer.Send(refresh);
}

// Each reward is both listed in the response and given to the character, and Give sends its own
// refresh while the response is still being filled.
template <class Response>
void Reward(Peer& peer, const List<IntIntTerm>& rewards, Response& response) {
    for (const IntIntTerm& reward : rewards) {
        IntIntEntry& shown = *response.add_rewards();
        shown.set_key(reward.key);
        shown.set_value(reward.value);
        Give(peer, reward.key, reward.value);
    }
}

void StartFight(Peer& peer, const PBStartFightRequest& request, PBStartFightResponse& response) {
    if (request.type() != dungeonFight || request.param_size() < 2 || !ConfigDungeon::Find(request.param(1))) {
        return response.set_result("没有这个关卡");
    }
    // A peer's character has one fight at a time, so starting another replaces an unreported one.
    // The seed is kept as well as sent, because EndFight has the fight played again from the
    // character.
    peer.Player().fight = {.chapter = request.param(0), .dungeon = request.param(1), .seed = NewSeed()};
    response.set_seed(peer.Player().fight->seed);
    response.add_other(dungeonFight);
}

// Plays the fight again with the skill uses that the client reports, and compares the encoded
// turns with the client's record. The rerun must be won and the bytes must be equal, so a win with
// a single differing step is refused.
bool IsTrueWin(const Character& character, const PBEndFightRequest& request) {
    std::vector<UseSkillInfo> uses;
    for (const auto& use : request.skillinfo()) uses.push_back({use.skillid(), use.turn(), use.round(), use.count()});
    const PlayedBattle played = RerunDungeon(character, uses);
    PBRecordInfo record;
    StepsToWire(played.turns, record);
    return played.result == FightResult::WIN && Encode(record) == Encode(request.data());
}

void EndFight(Peer& peer, const PBEndFightRequest& request, PBEndFightResponse& response) {
    Character& character = peer.Player();
    // The size check comes before param(winStateIndex) is read, which needs at least three
    // parameters.
    if (!character.fight || request.param_size() <= winStateIndex) return response.set_result("没有进行中的战斗");
    response.set_type(dungeonFight);
    // A loss earns nothing, and may be an exit in mid-battle, so only a win is checked.
    const bool claimsWin = request.param(winStateIndex) == 1;
    if (claimsWin && IsTrueWin(character, request)) {
        character.stars.Set(character.fight->dungeon, fullStars);
        Reward(peer, ConfigDropShow::Get(ConfigDungeon::Get(character.fight->dungeon)->dropShowID)->reward, response);
    } else if (claimsWin) {
        response.set_result("战斗记录与服务器不符");
    }
    // The fight is over whatever the outcome, so a second report of it is refused and cannot earn
    // the reward again. It is cleared last, since the rerun and the reward lookup read it.
    character.fight.reset();
}

void DescribeSide(const Character& character, int pid, PBRecordTeamInfo& side) {
    side.set_pid(pid);
    side.set_level(level);
    side.set_fashion(ConfigHero::Get(character.LeadHero())->resourceID);
}

// The match is played whole within this call, so it leaves no started fight behind, and the
// request's body is not read.
void ArenaFight(Peer& peer, const std::string&) {
    const Character& character = peer.Player();
    const PlayedBattle played = PlayArenaMatch(character, NewSeed());
    PBPVPFightResponse response;
    response.set_type(static_cast<int>(FightType::PVP));
    response.set_win(played.result == FightResult::WIN);
    // The refreshes from Give go out here, before the response that is sent at the end.
    if (response.win()) Reward(peer, {IntIntTerm{Currency::coins, arenaCoins}}, response);

    PBRecordInfo& record = *response.mutable_recordinfo();
    StepsToWire(played.turns, record);
    RolesToWire(played.turns, record);
    // This writes into the first turn, so the record must have been filled from the played turns
    // beforehand.
    for (const int pid : {character.pid, rivalPid}) record.mutable_turnlist(0)->add_pids(pid);
    DescribeSide(character, character.pid, *record.add_myteam());
    // The rival borrows the player's level and lead hero's look; only the pid differs.
    DescribeSide(character, rivalPid, *record.add_enemyteam());
    peer.Send(response);
}

}  // namespace

// The generator is shared by all fights of the process, so the same seed and the same order of
// requests give the same fights.
void ServeFights(Server& server, uint32_t seed) {
    seeds.seed(seed);
    server.Answer<PBStartFightRequest, PBStartFightResponse>(StartFight);
    server.Answer<PBEndFightRequest, PBEndFightResponse>(EndFight);
    server.On(arenaFightRequest, ArenaFight);
}

}  // namespace lantern::server
