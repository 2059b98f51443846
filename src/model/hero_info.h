#pragma once

#include "config/terms.h"
#include "model/attr_values.h"
#include "model/record.h"

namespace protobuf {
class PBEquipInfo;
class PBHeroInfo;
class PBPositionInfo;
}  // namespace protobuf

namespace lantern {

struct ConfigFate;
struct ConfigHero;
struct ConfigHeroAwake;
struct ConfigHeroChip;
struct ConfigHeroSkill;
struct ConfigHeroStar;
struct ConfigSkill;

/// The quality of the first column of `ConfigLevelUp::exp`.
inline constexpr int lowestLevellingQuality = 2;

/// A hero flies up in steps of six levels. The global constant `flyUpStepsId` tells how many steps there are.
inline constexpr int flyUpLevelsPerStep = 6;
inline constexpr int flyUpStepsId = 54004;

/// Whether a hero at these grades has the special skill.
bool IsUnlocked(const ConfigHeroSkill& skill, bool owned, int awake, int star);

/// One of a hero's bonds, at the level in force.
struct HeroFateInfo {
    Held<const ConfigFate> configFate;
    int fateid = 0;
    bool isActive = false;
};
BOOST_DESCRIBE_STRUCT(HeroFateInfo, (), (configFate, fateid, isActive))

/// Values by attribute id. Ids below 100 are base values, 100 + k scales k in 1/10000, and 200 + k adds to k.
using AttrSums = OrderedMap<int, int64_t>;

/// One hero of the catalogue, owned or not. What it computes is for display; battles use the server's figures.
/// A missing table row or bag entry adds nothing to a sum, and makes a check answer false.
struct HeroInfo {
    HeroInfo(int heroID, Held<const ConfigHero> cfh);

    bool haveThisHero = false;
    int hid = 0;
    List<int> attrs = {1, 0, 0, 0, 0};  ///< see `Level` and the four after it
    List<int64_t> exAttrs;
    Entries costChips;  ///< the chips spent on the hero
    int heroChipCount = 0;
    Held<const ConfigHero> configHero;
    Held<const ConfigHeroChip> configHeroChip;
    /// The copy of this record that scripts were last given. Whoever changes the record resets it.
    std::shared_ptr<void> lt;
    Held<const ConfigSkill> commonSkill;
    Held<const ConfigSkill> rageSkill;
    // These three describe the last of the hero's special skills.
    std::string heroSkillName;
    std::string skillicon;
    int heroSkillId = 0;
    Held<TypedAttrVals> heroSkillAdd = Hold(TypedAttrVals{});  ///< what the unlocked special skills add, by range
    Held<AttrValues> skillSpellAdd = Hold(AttrValues{});       ///< the spell levels that they add, by spell
    HeldList<const ConfigHeroSkill> heroSkillNext = {nullptr, nullptr};  ///< the next by awakening and by stars
    HeldList<const ConfigHeroSkill> heroskill;                           ///< the unlocked special skills
    HeldMap<int, HeroFateInfo> heroFateInfoDic;                          ///< by group
    // The last computation's sums.
    AttrSums baseattrs;
    AttrSums percentattrs;
    AttrSums constantattrs;
    // These are the scripts' to fill.
    int addRange = 0;
    HeldList<const ConfigHeroAwake> heroAwakeAdd;
    Held<const ConfigSkill> heroattck;
    Held<const ConfigSkill> herospell;
    HeldList<const ConfigFate> heroActiveFateList;
    HeldList<const ConfigFate> heroIncativeFateList;

    /// The places in `attrs`.
    enum AttrsEntry { levelEntry, expEntry, starEntry, awakeEntry, flyUpEntry };
    int Level() const { return attrs[levelEntry]; }
    int Exp() const { return attrs[expEntry]; }
    int Star() const { return attrs[starEntry]; }
    int Awake() const { return attrs[awakeEntry]; }
    int FlyUpId() const { return attrs[flyUpEntry]; }

    /// Marks the hero owned.
    void SetHeroInfo(const protobuf::PBHeroInfo& pbhi);
    /// The rows of the hero's awakening group, lowest first.
    List<std::shared_ptr<const ConfigHeroAwake>> GetheroAwakeAdd() const;
    /// The rows of the hero's star group, lowest first.
    List<std::shared_ptr<const ConfigHeroStar>> GetheroStarAdd() const;

    // hero_skills.cpp
    Held<const ConfigSkill> getCommonSkill() const;
    Held<const ConfigSkill> getRageSkill() const;
    void SetupHeroSkill(int group, int awake, int star);
    void AddHeroSkill(const ConfigHeroSkill& chs);
    static void AddheroSkillNext(TypedAttrVals& tya, const ConfigHeroSkill& chs);
    /// The ids of the special skills that raise this spell, ascending.
    List<int> GetSpellHeroSkill(int spellId) const;
    // These three first bring the special skills up to the hero's current grades.
    HeldList<const ConfigHeroSkill> GetHeroSkill();
    HeldList<const ConfigHeroSkill> GetHeroSkillNext();
    HeldList<TypeAttr> GetAddheroSkill();

    // hero_fates.cpp
    void UpdateHeroFateInfo();
    void SetupHeroFateByHeroID(int group);
    void AddHeroFate(const Held<const ConfigFate>& cf, bool isactive);

    // hero_advancement.cpp: whether the player can take the step now
    bool IsCanLevel() const;
    bool IsCanStar() const;
    bool IsCanAwake() const;
    bool IsCanCombine() const;
    bool HeroFlyUp() const;
    bool HasChipsToCombine() const;

    // hero_attributes.cpp
    /// The 22 displayed attributes at these grades; for a hero of the current team, with all that the team adds.
    AttrSums GetHeroAttrs(int level, int awake, int star, int flyup);
    /// The same for fair fights, where nothing that the player owns counts.
    AttrSums GetFairPvpHeroAttrs(int level, int awake, int star, int flyup);
    /// Hit points, attack and both defences that a fly-up step shows.
    static List<int> GetHeroFlyAttrs(int heroFlyid, int heroType);
    /// Adds to the sums that the id belongs to.
    void SaveAttrCount(int key, int64_t value);

private:
    void SaveAttrCounts(const List<IntIntTerm>& terms);
    void CalculateOwnattrs(int level, int awake, int star, int flyup);
    void Calculatebaseattrs(int level, int awake, int star, int flyup);
    void Calculatepercentattrs(int awake);
    void Calculateconstantattrs(int awake, int star, int flyup);
    void CalculatePKAttr(int star);

    // hero_team_attributes.cpp
    void CalculateTeamattrs(const protobuf::PBPositionInfo& position);
    void CalculateHeroSkillattrs();
    void Calculatefateattrs();
    void CalculateFashionattrs();
    void Calculatezhenfascore();
    void CalculateConstellation();
    void CalculateTitle();

    // hero_gear_attributes.cpp
    void CalculateEquipattrs(const HeldList<protobuf::PBEquipInfo>& equips);
    void CalculateGemattrs(const HeldList<protobuf::PBEquipInfo>& equips);
    void CalculateEquipStarupattrs(const HeldList<protobuf::PBEquipInfo>& equips);
    void CalculateJewelattrs(const protobuf::PBPositionInfo& position);
    void CalculatePetattrs(const protobuf::PBPositionInfo& position);
};
BOOST_DESCRIBE_STRUCT(HeroInfo, (),
                      (haveThisHero, hid, attrs, exAttrs, costChips, heroChipCount, configHero, configHeroChip,
                       commonSkill, rageSkill, heroSkillName, skillicon, heroSkillId, heroSkillAdd, skillSpellAdd,
                       heroSkillNext, heroskill, heroFateInfoDic, baseattrs, percentattrs, constantattrs, addRange,
                       heroAwakeAdd, heroattck, herospell, heroActiveFateList, heroIncativeFateList))

}  // namespace lantern
