/*
 * Gathers the row classes into two type lists, from which the table registry builds its arrays of
 * table objects. `SplashRows` holds what is loaded first, `LoadingRows` the rest; the order of the
 * names becomes the order of the arrays. A new table needs the header of its row class included
 * here and its class named in one of the lists, or the registry does not know it. No class stands
 * in both lists, since the registry joins them without looking for duplicates and would then name
 * that table twice.
 */
#pragma once

// Every row class that has a table file. This header is slow to compile: most code wants config/table_registry.h.

#include "config/rows/activity.h"
#include "config/rows/attribute.h"
#include "config/rows/buff.h"
#include "config/rows/display.h"
#include "config/rows/dungeon.h"
#include "config/rows/equipment.h"
#include "config/rows/global.h"
#include "config/rows/god_fight.h"
#include "config/rows/guide.h"
#include "config/rows/guild.h"
#include "config/rows/hero.h"
#include "config/rows/hero_growth.h"
#include "config/rows/item.h"
#include "config/rows/jewel.h"
#include "config/rows/league.h"
#include "config/rows/manor.h"
#include "config/rows/mine.h"
#include "config/rows/monster.h"
#include "config/rows/pet.h"
#include "config/rows/play.h"
#include "config/rows/player.h"
#include "config/rows/ranking.h"
#include "config/rows/rune.h"
#include "config/rows/server_start.h"
#include "config/rows/shop.h"
#include "config/rows/skill.h"
#include "config/rows/social.h"
#include "config/rows/spell.h"
#include "config/rows/story.h"
#include "config/rows/task.h"
#include "config/rows/text.h"
#include "config/rows/tower.h"
#include "config/rows/vip.h"

namespace lantern {

// An empty type that carries a list of classes as its template arguments. A value such as
// `SplashRows{}` holds no data: it is passed to a function template that deduces `T...` from its
// type. From the two classes of `SplashRows` the registry thus makes an array of two pointers,
// that of `ConfigLoadingTips` first. It needs a body, though an empty one, because it is created
// and passed by value. Each class named in a list must offer what the registry's `TableOf` asks of
// it, such as `Count`, `Table` and `Key`, or the registry does not compile.
template <class... T>
struct RowClasses {};

using SplashRows = RowClasses<ConfigLoadingTips, ConfigUpdateText>;

/// In the order in which the loading state queues them.
using LoadingRows = RowClasses<
    ConfigRoleResourceTable, ConfigAtkTypeModel, ConfigEffectTable, ConfigRandomName, ConfigAttrBase, ConfigText,
    ConfigUIText, ConfigFate, ConfigTask, ConfigDropShow, ConfigHero, ConfigHeroAttr, ConfigHeroAwake, ConfigHeroChip,
    ConfigHeroQuality, ConfigHeroScore, ConfigHeroSkill, ConfigHeroStar, ConfigLevelUp, ConfigPKAttr, ConfigScoreReward,
    ConfigBuff, ConfigBuffEffect, ConfigSkill, ConfigSkillEvent, ConfigSkillEventGroup, ConfigGlobal, ConfigClass,
    ConfigJewel, ConfigEquipment, ConfigBuffType, ConfigJewelStarUp, ConfigGem, ConfigItem, ConfigMail, ConfigChapter,
    ConfigEquipLevelUp, ConfigDungeon, ConfigConstellation, ConfigGoods, ConfigIncPrice, ConfigShop, ConfigShopGroup,
    ConfigConsStage, ConfigLevelExp, ConfigMonsterGroup, ConfigMonster, ConfigJewelPreview, ConfigSystemOpen,
    ConfigDunMoney, ConfigSpell, ConfigSpellScore, ConfigTower, ConfigPlay, ConfigArenaReward, ConfigArenaRankUp,
    ConfigHurtRankaward, ConfigWbossImmuneAttr, ConfigWeekHero, ConfigGuildBuilding, ConfigGuildSign,
    ConfigJewelLevelUp, ConfigJewelQuality, ConfigGemResonate, ConfigMineSweeper, ConfigMineCell, ConfigSpellPoint,
    ConfigManual, ConfigPayment, ConfigVip, ConfigVipScore, ConfigVipTask, ConfigGuildOffice, ConfigFuMo, ConfigTitle,
    ConfigFairReward, ConfigAchieveCount, ConfigAchieveTask, ConfigAchievePage, ConfigGuildTower, ConfigGTowerAttr,
    ConfigGTwoerRank, ConfigVisionalDun, ConfigOreMap, ConfigOreType, ConfigExchange, ConfigXianluScore,
    ConfigKillStarShow, ConfigKillStar, ConfigDartLevel, ConfigPressDart, ConfigPenglaiReward, ConfigPenglaiZhanGong,
    ConfigCamp, ConfigGodAllSelect, ConfigGodLevelGroup, ConfigGodDayReward, ConfigGodFinalReward, ConfigHeroPosDeblock,
    ConfigPengLaiPosition, ConfigUIid, ConfigSummonList, ConfigGuildTask, ConfigGuildTaskReward, ConfigDailyReward,
    ConfigTaskDaily, ConfigWeekShowTable, ConfigEventBook, ConfigActivityDaily, ConfigDailySignUp, ConfigMoneyPot,
    ConfigGuildSkill, ConfigLevelAward, ConfigFashion, ConfigGetMethod, ConfigMonsterAttr, ConfigTalk, ConfigStory,
    ConfigBuyBack, ConfigGuidInfo, ConfigOpenGuide, ConfigRareHero, ConfigRareHeroScore, ConfigServerStart,
    ConfigServerStartTask, ConfigServerStartShop, ConfigGrowUp, ConfigChatBubble, ConfigPlayerFrame,
    ConfigPlayerHeadRes, ConfigMagicBox, ConfigChatEmoji, ConfigInviteFriend, ConfigManorCrops, ConfigManorField,
    ConfigManorFieldUp, ConfigManorHarvest, ConfigManorSkill, ConfigManorTheme, ConfigManorWish, ConfigGetMethodCheck,
    ConfigOpenGuidePanel, ConfigSpellLvLimit, ConfigRankingListReward, ConfigXianluReward, ConfigNpc,
    ConfigGodRankReward, ConfigFriendHeat, ConfigEquipStarUp, ConfigTipsShowLabel, ConfigEquipStarMate,
    ConfigEquipResonate, ConfigPet, ConfigTeamTower, ConfigHeroFlyUp, ConfigHeroFlyUpSkill, ConfigPetChip,
    ConfigPetScore, ConfigPetOffLine, ConfigPetScoreAttr, ConfigPetAttr, ConfigPetStar, ConfigPetTalent, ConfigPetAwake,
    ConfigPetLevelUp, ConfigPetQuality, ConfigPetOutput, ConfigActivityMole, ConfigActMoleRank, ConfigShowBoss,
    ConfigJewelSuit, ConfigStartRank, ConfigStartRankReward, ConfigRuneInfo, ConfigRuneAwake, ConfigRuneLevel,
    ConfigRuneQuality, ConfigRuneStar, ConfigRuneSuit, ConfigLeaguePool, ConfigLeagueBoss, ConfigBossReward,
    ConfigLeague, ConfigLeagueCity, ConfigLeagueRobScore, ConfigLeagueCityRankRwd, ConfigLeaguePerReward,
    ConfigLeagueRankAward, ConfigLeagueTask, ConfigLeagueTitleReward, ConfigEliteDungeon, ConfigEliteChapter,
    ConfigFightCityTime, ConfigItemScore, ConfigDrawFloor, ConfigDrawDifficult, ConfigSTower, ConfigSTowerBox,
    ConfigSTowerDisBox, ConfigSTowerFloor, ConfigSTowerReward, ConfigSTowerValue>;

}  // namespace lantern
