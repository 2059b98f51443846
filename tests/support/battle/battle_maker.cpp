/*
 * Draws random rows for the skill and buff tables from one seeded engine, then random battles
 * whose roles use those rows. The constructor keeps an order: passives first, because a buff may
 * name one by its moment, then the buffs, then the attacks and skills that roles pick from. Rows
 * refer to each other by id, and an event may name a buff whose row is put later, so the tables
 * are complete only when the constructor ends. Adding or reordering draws changes what a seed
 * gives.
 */
#include "support/battle/battle_maker.h"

#include "support/config/tables.h"

namespace lantern {
namespace {

constexpr int buffKinds = static_cast<int>(BuffEffectType::NOBLOCK) + 1;
// Each kind comes twice, so in a table that starts empty the buff ids run from 1 to this count.
constexpr int buffCount = 2 * buffKinds;
constexpr int lastMoment = static_cast<int>(UseTime::MINE_DIE);
constexpr int lastTargetKind = static_cast<int>(AtkTargetType::LIFE_LOWPER);

}  // namespace

BattleMaker::BattleMaker(unsigned seed) : random_(seed) {
    PutBattleGlobals();
    for (int moment = 1; moment <= lastMoment; ++moment) {
        // The passive for moment m lands at index m - 1, where `BuffParams` looks it up for
        // `EXSKILL`.
        passives_.push_back(PutRandomSkill({.condition = moment, .execMax = 1}));
    }
    for (int i = 0; i < buffCount; ++i) PutRandomBuff(BuffEffectType{i % buffKinds});
    // Types 0, 1 and 2 get four rows each; type 0 has the ids 3, 6, 9 and 12.
    for (int i = 1; i <= 12; ++i) PutRow(ConfigBuffType{.id = i, .type = i % 3, .buffid = AnyBuff()});

    const auto type = [](SkillType skillType) { return static_cast<int>(skillType); };
    for (int i = 0; i < 8; ++i) {
        normalAttacks_.push_back(PutNormalAttack(RandomEvent(i % 2 ? EffectType::PHYSICS : EffectType::MAGIC)));
        rageSkills_.push_back(PutRandomSkill(
            {.type = type(SkillType::RAGESKILL), .groupAtk = i % 2, .energyCost = 75, .execMax = 2, .minRage = 75}));
        jewelSkills_.push_back(PutRandomSkill({.type = type(SkillType::JEWELTIAN), .coldDown = 3, .execMax = 2}));
        teamSkills_.push_back(PutRandomSkill({.type = type(SkillType::FORMATION), .energyCost = 40, .coldDown = 2}));
    }
}

// May answer an id that has no row yet, as the passives are drawn before the buffs. The loop over
// `buffCount` in the constructor fills them all in.
int BattleMaker::AnyBuff() {
    return Between(1, buffCount);
}

int BattleMaker::AnyAttribute() {
    return OneOf({1, 2, 3, 4, 7, 12, 29, 30, 103, 104, 201, 202, 203, 210, 301, 302, 303, 304, 307});
}

List<int> BattleMaker::BuffParams(BuffEffectType kind) {
    using enum BuffEffectType;
    switch (kind) {
        case CHANGE_VALUE: return {Between(0, 2), AnyAttribute(), Between(-900, 900)};
        case NODAM: return {Between(1, 2)};
        case NOCONTROL_TYPE: return {Between(1, 3), Between(1, 2)};
        case HPVALUE: return {Between(0, fullRate), Between(3, 5), Between(-300, 300)};
        case EXSKILL: {
            const int moment = Between(1, lastMoment);
            return {moment, passives_[moment - 1]};
        }
        default: return {Between(100, 3000), Between(0, 2000)};
    }
}

void BattleMaker::PutRandomBuff(BuffEffectType kind) {
    using enum BuffEffectType;
    std::vector<BuffEffect> effects{{kind, BuffParams(kind)}};
    // An hp change triggers these, so a second effect that changes hp would run them again.
    const bool runByHpChanges = kind == RELIVE || kind == CUREDOWN || kind == EXSKILL;
    if (!runByHpChanges && Chance(4000)) {
        const BuffEffectType second = std::array{CHANGE_VALUE, POISON, SHIELD}[Between(0, 2)];
        effects.push_back({second, BuffParams(second)});
    }
    PutBuff(effects, {.type = Between(0, 2),
                      .control = Between(0, 1),
                      .delTime = Chance(6000) ? 0 : Between(1, 4),
                      .time = Between(1, 3),
                      .dispel = Between(0, 1),
                      .overMin = Between(0, 2),
                      .overMax = Between(0, 3)});
}

List<int> BattleMaker::EventParams(EffectType effect) {
    using enum EffectType;
    switch (effect) {
        case CHANGE_VALUE: return {AnyAttribute(), Between(-900, 900)};
        // Two pairs of a rate and a buff: the first at the full rate, the second at a drawn one.
        // Both may name the same buff.
        case ADD_BUFF: return {fullRate, AnyBuff(), Between(0, fullRate), AnyBuff()};
        case REMOVE_TYPE_BUFF: return {Between(0, 2), Between(-1, 3)};
        case REMOVE_BUFF: return {AnyBuff()};
        case REMOVE_EFFECT_BUFF: return {Between(0, buffKinds - 1)};
        case ATK_LIFE_DAM:
        case DEF_LIFE_DAM: return {Between(0, 6), Between(500, 4000)};
        case ADD_RAND_BUFF: return {Between(0, 3)};
        default: return {Between(8000, 10000), Between(10000, 15000)};
    }
}

ConfigSkillEvent BattleMaker::RandomEvent(EffectType effect) {
    ConfigSkillEvent event = Event(effect, EventParams(effect));
    event.canDodge = Between(0, 1);
    event.canCritical = Between(0, 1);
    event.block = Between(0, 1);
    return event;
}

ConfigSkillEventGroup BattleMaker::RandomGroup() {
    // `Chance` answers true or false, which becomes the enum's value 1 or 0. The chain is empty
    // because `Group` would link each event as `ALWAYS`, while the loop below draws the link's
    // condition.
    auto group = Group(AtkTarget{Chance(7000)}, AtkTargetType{Between(0, lastTargetKind)}, {});
    group.probability = Between(7000, 12000);
    group.targetParam = Between(0, 4);
    group.setTarget = Between(0, 1);
    group.showTarget = Between(0, 2);
    group.publicTarget = Between(0, 1);
    for (int links = Between(1, 3); links > 0; --links) {
        auto event = RandomEvent(Chance(3000) ? EffectType::ADD_BUFF : EffectType{Between(0, 12)});
        if (Chance(2000)) event.targetChoose = Between(0, lastTargetKind);
        event.targetCamp = Between(0, 1);
        event.targetParam = Between(0, 2);
        if (Chance(3000)) {
            event.condition = {Between(0, 19)};
            event.condParam = {Between(0, 6), OneOf({1, 2, 5000})};
        }
        // The link stores the id that `PutEvent` answers. Its first number is 0 at a rate of 7000,
        // otherwise 1 or 2.
        group.nextEvent.Add({Chance(7000) ? 0 : Between(1, 2), PutEvent(event)});
    }
    return group;
}

// Event rows are put while the groups are drawn; `PutSkill` then puts the group rows, and last the
// skill that lists their ids.
int BattleMaker::PutRandomSkill(ConfigSkill skill) {
    std::vector<ConfigSkillEventGroup> groups;
    for (int count = Between(1, 2); count > 0; --count) groups.push_back(RandomGroup());
    return PutSkill(skill, groups);
}

RoleSheet BattleMaker::RandomRole(int position) {
    RoleSheet role = Fighter(position);
    role.level = Between(1, 9);
    role.camp = Between(0, 4);
    role.rage = role.initRange = Between(0, 100);
    // Must run before the calls below, or it could overwrite the values that they set.
    for (int id = 4; id < static_cast<int>(FightValue::VALUE_MAX); ++id) role.SetValue(FightValue{id}, Between(0, 600));
    // Attackers end up with 9000 to 27000, defenders with 3000 to 9000.
    role.SetValue(FightValue::HEALTH, Between(3000, 9000) * (role.isMine ? 3 : 1));
    role.SetValue(FightValue::ATTACK, Between(1500, 3000));
    role.SetValue(FightValue::MISS, 9000);
    role.SetValue(FightValue::CRITICAL, 3000);
    role.SetValue(FightValue::BLOCK, 2000);
    role.norAtkID = OneOf(normalAttacks_);
    role.skillAtkID = OneOf(rageSkills_);
    role.jewelAtkID = Chance(3000) ? OneOf(jewelSkills_) : 0;
    // The same passive may be drawn more than once.
    for (int count = Between(1, 3); count > 0; --count) role.passiveList.push_back(OneOf(passives_));
    return role;
}

// A slot that misses its chance is left as it was, so `side` should come with an empty team.
// `firstPosition` decides the side of the roles, since `Fighter` takes positions below `slotCount`
// for attackers.
void BattleMaker::Fill(TeamSetup& side, int firstPosition, int filledRate) {
    for (int slot = 0; slot < slotCount; ++slot) {
        if (Chance(filledRate)) side.team[slot] = RandomRole(firstPosition + slot);
    }
    side.skillList = {OneOf(teamSkills_), 0, OneOf(teamSkills_)};
}

BattleSetup BattleMaker::MakeBattle(int filledRate) {
    // Even without combatants, this brings the formation roles of both sides.
    BattleSetup setup = Field({});
    setup.isPk = Chance(5000);
    Fill(setup.attackers, 0, filledRate);
    Fill(setup.defenders, slotCount, filledRate);
    // Together with `setup.defenders` these make three waves, all on the same positions from
    // `slotCount` up.
    setup.defenderList.resize(2);
    for (TeamSetup& wave : setup.defenderList) Fill(wave, slotCount, filledRate);
    return setup;
}

}  // namespace lantern
