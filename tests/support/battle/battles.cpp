/*
 * Builds table rows and battle setups for tests, and turns what a battle recorded into text to
 * compare. Rows are put from the bottom up: events, then the groups that link them, then the skill
 * that lists the groups, so that each id is known before the row above needs it. Roles carry skill
 * ids, and `Field` seats the roles. Once a battle has moved, `TakeEntries` drains its current
 * step, and `DrawCount` replays its random numbers.
 */
#include "support/battle/battles.h"

#include "base/text.h"
#include "battle/constants.h"
#include "support/config/tables.h"

namespace lantern {
namespace {

// The id is fresh only while the table's ids run from 1 without a gap. After 1, 2 and 3 comes 4,
// but a table that holds just id 2 would get 2 again, and `PutRow` replaces a row of the same key.
template <class T>
int PutNew(T row) {
    row.id = T::Count() + 1;
    return PutRow(std::move(row))->id;
}

RoleSheet FormationRole(int position) {
    return {.position = position,
            .isMine = position == attackerFormationPosition,
            .camp = 4,
            .maxHP = 1000000,
            .curHP = 1000000,
            .maxRage = 1000};
}

std::string Shown(const RecordAttack& entry) {
    const auto head = fmt::format("{}@{} ", EnumName(entry.type), entry.position);
    switch (entry.type) {
        case RecordType::ATK: return head + fmt::format("{} [{}]", entry.delta, Join(entry.defender, ","));
        // Here `delta` holds a `RecordAtkState`, so its name is shown instead of the number.
        case RecordType::ATKSTATE: return head + std::string(EnumName(static_cast<RecordAtkState>(entry.delta)));
        case RecordType::ADD_BUFF:
        case RecordType::DEL_BUFF:
        case RecordType::ROUND_CHANGE: return head + fmt::to_string(entry.delta);
        default: return head + fmt::format("{} {}", entry.delta, entry.last);
    }
}

}  // namespace

void PutBattleGlobals() {
    PutGlobals({{CONST_SPELL_INITENERGY, 7},
                {CONST_SPELL_ACTION_ENERGY, 1},
                {CONST_SPELL_MY_RAGE_ENERGY, 2},
                {CONST_SPELL_MY_NORAGE_ENERGY, 3},
                {CONST_SPELL_ENERMY_RAGE_ENERGY, 4},
                {CONST_SPELL_ENERMY_NORAGE_ENERGY, 5},
                {CONST_ADD_RAGE, 15},
                {CONST_MIN_HIT, 1000},
                {CONST_MAX_BLOCK, 9000},
                {CONST_MAX_CRITICAL, 9000},
                {CONST_MIN_CRITICALDAM, 1000},
                {CONST_MIN_DAM, 1000},
                {CONST_BASE_CRITICALDAM, 15000},
                {CONST_BLOCK_ATK, 10000},
                {CONST_BLOCK_DAM_DOWN, 3000},
                {CONST_TURN_ADDHP, 1000}});
}

RoleSheet Fighter(int position) {
    // The position decides the side and the `roleID`: position 7 gets 507.
    RoleSheet role{.position = position, .isMine = position < slotCount, .roleID = 500 + position, .camp = 4};
    role.maxRage = 100;
    role.SetValue(FightValue::HEALTH, 10000);
    role.SetValue(FightValue::ATTACK, 1000);
    return role;
}

BattleSetup Field(const std::vector<RoleSheet>& roles) {
    BattleSetup setup{.type = FightType::NORMAL, .roundLimit = 20};
    setup.attackers.formationRole = FormationRole(attackerFormationPosition);
    setup.defenders.formationRole = FormationRole(defenderFormationPosition);
    // `isMine` picks the team and the position only the slot, so a test that changes one must keep
    // the other in step. Of two roles for one slot, the later stays.
    for (const RoleSheet& role : roles) {
        (role.isMine ? setup.attackers : setup.defenders).team[SlotOf(role.position)] = role;
    }
    return setup;
}

ConfigSkillEvent Event(EffectType effect, List<int> params) {
    return {.probability = fullRate, .effectType = static_cast<int>(effect), .effectParam = params};
}

ConfigSkillEvent Hit() {
    return Event(EffectType::PHYSICS, {fullRate, fullRate});
}

int PutEvent(ConfigSkillEvent event) {
    return PutNew(std::move(event));
}

ConfigSkillEventGroup Group(AtkTarget side, AtkTargetType kind, const std::vector<ConfigSkillEvent>& chain) {
    ConfigSkillEventGroup group{
        .probability = fullRate, .targetCamp = static_cast<int>(side), .targetChoose = static_cast<int>(kind)};
    // An empty chain leaves `nextEvent` empty, for a caller that adds its own links, as
    // `RandomGroup` does.
    for (const auto& event : chain) group.nextEvent.Add({static_cast<int>(AtkGoOnType::ALWAYS), PutEvent(event)});
    return group;
}

int PutSkill(ConfigSkill skill, const std::vector<ConfigSkillEventGroup>& groups) {
    if (skill.probability == 0) skill.probability = fullRate;
    if (skill.maxRage == 0) skill.maxRage = 9999;
    // The ids come from `groups` alone; any that the caller had set are dropped.
    skill.events = {};
    for (const auto& group : groups) skill.events.Add(PutNew(group));
    return PutNew(std::move(skill));
}

int PutPassive(UseTime moment, const ConfigSkillEvent& event) {
    return PutSkill({.condition = static_cast<int>(moment)}, {Group(AtkTarget::SELF, AtkTargetType::SELF, {event})});
}

int PutNormalAttack(const ConfigSkillEvent& event) {
    auto group = Group(AtkTarget::ENEMY, AtkTargetType::SINGLE, {event});
    group.showTarget = 1;
    return PutSkill({.type = static_cast<int>(SkillType::NORMAL), .changeRage = 25}, {group});
}

int PutBuff(const std::vector<BuffEffect>& effects, ConfigBuff buff) {
    for (const auto& [kind, params] : effects) {
        // Unlike `PutSkill`, this adds to whatever `buff.fxId` already holds, in the order of
        // `effects`.
        buff.fxId.Add(PutNew(ConfigBuffEffect{.type = static_cast<int>(kind), .effects = params}));
    }
    return PutNew(std::move(buff));
}

std::string Shown(const RecordRound& step) {
    std::vector<std::string> entries;
    for (const auto& entry : step.attacks) entries.push_back(Shown(*entry));
    return Join(entries, "; ");
}

std::string TakeEntries(Battle& battle) {
    // A reference, so that `Clear` empties the battle's own list and the next call starts after
    // these entries.
    auto& entries = battle.CurrentStep()->attacks;
    // Picked out before the list is cleared. Rage changes at formation positions are left out here
    // and cleared with the rest, so no later call shows them.
    const RecordRound taken{entries.Where([](const auto& entry) {
        return entry->type != RecordType::RAGE_CHANGE || !IsFormationPosition(entry->position);
    })};
    entries.Clear();
    return Shown(taken);
}

FightRole& RoleAt(Battle& battle, int position) {
    const FightTeam& side = position < slotCount ? battle.Attackers() : battle.Defenders();
    return Required(side.team[SlotOf(position)], "the role");
}

// Steps a second generator from `seed` until its state equals the battle's. After three draws the
// states differ at 0, 1 and 2 steps and match after the third, which answers 3. `seed` must be the
// one the battle started from, or the loop has no meaningful end.
int DrawCount(const Battle& battle, int64_t seed) {
    SyncRandom random(seed);
    int draws = 0;
    for (; random.Seed() != battle.random.Seed(); ++draws) random.NextInt();
    return draws;
}

}  // namespace lantern
