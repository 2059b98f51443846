#pragma once

#include "model/player_info.h"
#include "model/record.h"

namespace protobuf {
class Constellation;
class PBBoxInfo;
class PBHeroSkill;
class PBSpecialSkill;
class PBTitleLimit;
class PBWisnInfo;
}  // namespace protobuf

namespace lantern {

struct BagInfo;
struct ChangenameInfo;
struct HeroInfo;
struct PetPackInfo;
struct SpellInfo;
struct TeamInfo;
struct VipInfo;

/// What the player is and owns.
struct PossessionFields {
    Held<PlayerInfo> player;
    Held<BagInfo> bagInfo;
    Held<PetPackInfo> petPackInfo;
    Held<lantern::VipInfo> VipInfo;
    HeldMap<int, PointInfo> pointinfos;  ///< by type
    HeldList<TeamInfo> teamListInfo;
    int CurrentTeamIndex = 0;  ///< the team that the windows show and that fights; see also `PlayerInfo::team`
    HeldMap<int, SpellInfo> SpellListInfo;
    int Spellreset = 0;
    int curScore = 0;  ///< of the hero collection
    int nextScoreAwardID = 0;
    std::optional<List<int>> getAwardIDList;
    Absentable<HeldList<protobuf::PBHeroSkill>> heroSkillList;  ///< by ConfigHero.attack
    Absentable<HeldList<protobuf::PBSpecialSkill>> herospecialSkillList;
    Held<protobuf::Constellation> constellation;
    List<int> TittleForever;
    List<int> TittleRemove;
    HeldList<protobuf::PBTitleLimit> TittleLimit;
    List<int> playerIcon;
    List<int> playerFrame;
    List<int> playerBubble;
    HeldList<protobuf::IntLongEntry> playerEmojis;
    Held<ChangenameInfo> changenameinfo;
};
BOOST_DESCRIBE_STRUCT(PossessionFields, (),
                      (player, bagInfo, petPackInfo, VipInfo, pointinfos, teamListInfo, CurrentTeamIndex, SpellListInfo,
                       Spellreset, curScore, nextScoreAwardID, getAwardIDList, heroSkillList, herospecialSkillList,
                       constellation, TittleForever, TittleRemove, TittleLimit, playerIcon, playerFrame, playerBubble,
                       playerEmojis, changenameinfo))

/// The windows that summon, raise and take apart heroes and their gear.
struct HeroWindowFields {
    static constexpr int qualityCount = 6;

    int heroId = 0;  ///< the hero whose quality picks the arena bonus
    std::optional<List<int>> canHeroDecompose;
    std::optional<HeldList<HeroInfo>> nowHeroDecompose;
    std::optional<List<int>> heroDecompose;
    std::optional<List<bool>> heroDecomposeState;
    List<bool> heroDecFlag = List<bool>::Filled(qualityCount);  ///< the qualities chosen to decompose
    OrderedMap<int, int> selectHeroChipIdToStarUp;
    OrderedMap<int, int> selectingHeroChipId;  ///< counts by chip id
    int starupCostNum = 0;
    bool IsApparel = false;
    bool isOpenRuneLevel = false;
    List<int> allbaseRune;
    List<int> allbaseOnlyRune;
    std::optional<HeldList<protobuf::PBBoxInfo>> boxes;
    std::optional<HeldList<protobuf::PBWisnInfo>> wishs;
    OrderedMap<int, int> boxWishAllHeros;
    List<int> curSelectWishHero;
    int CurGetCardState = 0;  ///< the kind of the last summon; -1 after combining a hero
    Entries curGetCardHeros;
    bool GetCardLoadFlag = false;
    bool GetCardBoo = true;  ///< summons are animated
    int CardIndex = 0;
};
BOOST_DESCRIBE_STRUCT(HeroWindowFields, (),
                      (heroId, canHeroDecompose, nowHeroDecompose, heroDecompose, heroDecomposeState, heroDecFlag,
                       selectHeroChipIdToStarUp, selectingHeroChipId, starupCostNum, IsApparel, isOpenRuneLevel,
                       allbaseRune, allbaseOnlyRune, boxes, wishs, boxWishAllHeros, curSelectWishHero, CurGetCardState,
                       curGetCardHeros, GetCardLoadFlag, GetCardBoo, CardIndex))

}  // namespace lantern
