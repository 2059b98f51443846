#pragma once

#include "model/gear.h"
#include "model/record.h"

namespace protobuf {
class PBEquipInfo;
class PBHeroInfo;
class PBItemInfo;
class PBJewelInfo;
}  // namespace protobuf

namespace lantern {

struct ConfigHero;
struct HeroInfo;

struct BagInfo {
    HeldMap<int, HeroInfo> heroInfoDic;              ///< every hero of the catalogue, owned or not
    HeldMap<int, protobuf::PBItemInfo> allPropInfo;  ///< by item id
    HeldMap<int, protobuf::PBJewelInfo> allJewelInfo;
    HeldMap<int, Jewelinfo> allJewelinfodic;           ///< by uid
    HeldMap<int, protobuf::PBEquipInfo> allEquipInfo;  ///< by uid
    HeldMap<int, protobuf::PBItemInfo> allGemInfo;     ///< by gem id
    HeldMap<int, Runeinfo> allRuneinfoodic;            ///< by uid
    int propmax = 0;
    int jewelmax = 0;
    int equipmax = 0;
    int runemax = 0;
    // The hero window's counts and its hero ids by camp, as `Database::GetBagHeroInfo` last left them.
    int heroCount = 0;
    int haveHeroCount = 0;
    int notHaveHeroCount = 0;
    OrderedMap<int, List<int>> teamHeroDic;
    OrderedMap<int, List<int>> haveHeroDic;
    OrderedMap<int, List<int>> notHaveHeroDic;
    List<int> allTeamsJewelInfo;
    bool isShowPutonJewel = false;
    bool isShowPutonRune = false;

    /// Replaces the hero's record by one that is not owned.
    void CreateHeroInfo(const Held<const ConfigHero>& cfh);

    // For a hero without a record these change nothing, and answer nothing or 0.
    void SetHeroInfoDic(int hid, const protobuf::PBHeroInfo& pbhi);
    void SetHeroChipInfo(int hid, int chipNum);
    Held<HeroInfo> GetHeroInfo(int hid) const { return heroInfoDic.ValueOr(hid); }
    int GetHeroStar(int hid) const;
};
BOOST_DESCRIBE_STRUCT(BagInfo, (),
                      (heroInfoDic, allPropInfo, allJewelInfo, allJewelinfodic, allEquipInfo, allGemInfo,
                       allRuneinfoodic, propmax, jewelmax, equipmax, runemax, heroCount, haveHeroCount,
                       notHaveHeroCount, teamHeroDic, haveHeroDic, notHaveHeroDic, allTeamsJewelInfo, isShowPutonJewel,
                       isShowPutonRune))

/// The bag's items as its window lists them.
struct PackProps {
    HeldList<protobuf::PBItemInfo> props;
    HeldList<protobuf::PBItemInfo> mats;
};
BOOST_DESCRIBE_STRUCT(PackProps, (), (props, mats))

}  // namespace lantern
