/*
 * Turns a moment of the battle into skill casts: a role's own passive skills come first, then
 * those lent by its buffs. The wider forms repeat this for one side or both, in slot order, and
 * pass over a role that an earlier cast has killed by the time its turn comes.
 */
#include "battle/moments.h"

#include "battle/battle.h"
#include "battle/casting.h"

namespace lantern {

void CheckEventGroup(FightRole& role, UseTime moment) {
    for (const int skillId : role.passiveList) SetEventGroup(role, skillId, moment);
    role.statusBuffer.OnTrigger(BuffEffectType::EXSKILL, static_cast<int>(moment));
}

void CheckEventGroup(Battle& battle, UseTime moment) {
    for (const FightTeam* side : {&battle.Attackers(), &battle.Defenders()}) {
        side->ForEachLiving([&](FightRole& role) { CheckEventGroup(role, moment); });
    }
}

void CheckTeamEventGroup(FightRole& member, UseTime moment, AtkTarget side) {
    member.battle.GetTargetTeam(member, side).ForEachLiving([&](FightRole& role) {
        if (&role != &member) CheckEventGroup(role, moment);
    });
}

void AnnounceKill(FightRole& killer) {
    CheckEventGroup(killer, UseTime::TARGET_DIE);
    CheckTeamEventGroup(killer, UseTime::ENEMY_DIE, AtkTarget::ENEMY);
    CheckTeamEventGroup(killer, UseTime::MINE_DIE, AtkTarget::SELF);
}

}  // namespace lantern
