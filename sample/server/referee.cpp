/*
 * Plays battles on the server with the client's own set-up code. Both entry points put the
 * character into the session, build a set-up, and play out a battle from a seed. A dungeon fight
 * is repeated with the skill uses that the client reported, while an arena match needs no input
 * beyond the team. The session is shared by the whole process, so two calls must not overlap.
 */
#include "server/referee.h"

#include "battle/setup/set_ups.h"
#include "battle/setup/table_roles.h"
#include "battle/setup/teams.h"
#include "config/rows/hero.h"
#include "config/rows/play.h"
#include "data/session.h"
#include "model/bag_info.h"
#include "model/player_info.h"
#include "model/spell.h"
#include "model/team.h"
#include "net/messages/hero.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/team.pb.h"

namespace lantern::server {
namespace {

/// The client's own set-ups read the session, so the referee fills one with what a client is told.
void EnterAs(const Character& character) {
    // Exit comes before enter because the session may still hold the character of an earlier
    // battle.
    Database::OnExitGame();
    Database::OnEnterGame();
    protobuf::PBPlayerInfo player;
    character.Describe(player);
    Session()->player->SetPlayerInfo(player);
    for (const auto& hero : character.Heroes()) {
        // The hero is first created from its table row, and then gets the character's own values.
        Session()->bagInfo->CreateHeroInfo(ConfigHero::Get(hero.hid()));
        Session()->bagInfo->SetHeroInfoDic(hero.hid(), hero);
    }
    protobuf::PBTeamListResponse teams;
    character.DescribeTeams(teams);
    // Battles use the first team alone, so DescribeTeams has to supply at least one.
    Session()->teamListInfo[0]->SetTeamInfo(teams.teams(0));
    for (const auto& spell : teams.spells()) Session()->SpellListInfo.Set(spell.id(), SpellInfo::From(spell));
}

BattleSetup NewSetup(FightType type) {
    // The round limit comes from the NORMAL row for every fight type, arena matches included.
    return {.type = type, .roundLimit = ConfigPlay::Get(static_cast<int>(FightType::NORMAL))->maxBout};
}

/// The same heroes back to front, a little weaker, and with no team skills.
TeamSetup RivalOf(const TeamSetup& team) {
    TeamSetup rival{.formationRole = FormationRole(/*isMine=*/false)};
    for (int slot = 0; slot < slotCount; ++slot) {
        // Rival slot 0 takes the last hero. An empty slot in the player's team throws.
        RoleSheet hero = Required(team.team[slotCount - 1 - slot], "a hero of a full team");
        hero.position = slotCount + slot;
        hero.isMine = false;
        // Integer arithmetic rounds down: 1001 becomes 3003 / 4 = 750. Both values change, so the
        // rival starts at full health.
        hero.curHP = hero.maxHP = hero.maxHP * 3 / 4;
        rival.team[slot] = hero;
    }
    return rival;
}

}  // namespace

PlayedBattle RerunDungeon(const Character& character, std::span<const UseSkillInfo> skillUses) {
    const StartedFight fight = Required(character.fight, "a started fight");
    EnterAs(character);
    // Set after EnterAs, which enters the session anew, and before InitSimulated, which is not
    // passed the dungeon.
    Session()->CurrentFightDungeonID = fight.dungeon;
    BattleSetup setup = NewSetup(FightType::NORMAL);
    // One generator goes to the set-up and then to the battle, so the order of these calls is part
    // of the replay.
    SyncRandom random(fight.seed);
    InitSimulated(setup, random);
    Battle battle(setup, random);
    return PlayOut(battle, skillUses);
}

PlayedBattle PlayArenaMatch(const Character& character, int seed) {
    EnterAs(character);
    BattleSetup setup = NewSetup(FightType::PVP);
    SetTeamInfo(setup);
    // RivalOf copies the attackers, so SetTeamInfo has to fill them first.
    setup.defenders = RivalOf(setup.attackers);
    Battle battle(setup, SyncRandom(seed));
    return PlayOut(battle);
}

}  // namespace lantern::server
