/*
 * Holds the default window and template names that the manager works from, as plain data without
 * behaviour. Each object gets its own copy, so a change to one leaves the others as they were. By
 * default `changeCatchUIList` repeats part of `catchUIList` in the same order, but nothing ties
 * the two together: "ChallengeUI" stands only in the first, and a name added to one must be added
 * to the other by hand. The counts in `catchPre` add up to 88 + 50 + 20 + 20 + 20 = 198 copies.
 * The names are text that the compiler does not check, so a renamed window or template must be
 * renamed here too.
 */
#pragma once

#include <string>

#include "base/describe.h"
#include "base/list.h"
#include "base/ordered_map.h"

namespace lantern {

/// The windows and list items that the manager treats specially. Scripts may change the lists.
struct WindowLists {
    /// Preloaded while the game loads, and never unloaded: closing only hides them.
    List<std::string> catchUIList{"MainBtnUI",
                                  "TeamInfoUI",
                                  "RoleinfoUI",
                                  "RoleinfoUI_BaseUI",
                                  "RoleinfoUI_LotUI",
                                  "RoleinfoUI_AttributeUI",
                                  "RoleinfoUI_AwakeUI",
                                  "RoleinfoUI_LevelUpUI",
                                  "RoleinfoUI_UpStarUI",
                                  "LoadingUI",
                                  "WaitingUITransparent",
                                  "WaitingUI",
                                  "RoleBookUI",
                                  "DungeonUI",
                                  "EliteDungeonUI",
                                  "ChallengeUI",
                                  "MiniChatUI",
                                  "FightUI",
                                  "PackUI",
                                  "EquipInfomationUI",
                                  "EquipInfoTabUI",
                                  "EquipUpLevelTabUI",
                                  "EquipBreakTabUI",
                                  "JewelInformationUI",
                                  "JewelInfomationTabUI",
                                  "JewelAddStarTabUI",
                                  "MessageBoxUI",
                                  "FightUI_ShowSkillName",
                                  "RankingListUI",
                                  "FaZhenUI",
                                  "ConstellationUI",
                                  "OpenGuideUI",
                                  "VIPUI",
                                  "DailyUI",
                                  "DaidlyTaskUI",
                                  "EverydayboonBaseUI",
                                  "OpenServerActivityUI",
                                  "ActivitiesShowUI",
                                  "ShopUI",
                                  "HeroCollectionUI",
                                  "SpellInfoUI_HeroFateUI",
                                  "SpellInfoUI_BaseUI",
                                  "SpellInfoUI_ActivateUI",
                                  "SpellInfoUI",
                                  "TowerUI",
                                  "VanityUI_MapUI",
                                  "VanityUI",
                                  "FriendUI",
                                  "JewelInfoUI_AwakeUI",
                                  "AwakeSuccesUI",
                                  "GuildUI"};
    /// Those of them that the change-game mode preloads.
    List<std::string> changeCatchUIList{"MainBtnUI",
                                        "TeamInfoUI",
                                        "RoleinfoUI",
                                        "RoleinfoUI_BaseUI",
                                        "RoleinfoUI_LotUI",
                                        "RoleinfoUI_AttributeUI",
                                        "RoleinfoUI_AwakeUI",
                                        "RoleinfoUI_LevelUpUI",
                                        "RoleinfoUI_UpStarUI",
                                        "LoadingUI",
                                        "WaitingUITransparent",
                                        "WaitingUI",
                                        "RoleBookUI",
                                        "DungeonUI",
                                        "EliteDungeonUI",
                                        "MiniChatUI",
                                        "FightUI",
                                        "PackUI",
                                        "EquipInfomationUI",
                                        "EquipInfoTabUI",
                                        "EquipUpLevelTabUI",
                                        "EquipBreakTabUI",
                                        "MessageBoxUI",
                                        "FightUI_ShowSkillName",
                                        "OpenGuideUI",
                                        "VIPUI",
                                        "DailyUI",
                                        "ShopUI"};
    // Independent of the two lists above: "PlayerPowerUI" is in neither, so by default it is not
    // among the preloaded windows, and `catchUIList` does not keep it from being unloaded. A
    // window that needs both treatments has to be named in both lists.
    List<std::string> noRecordUIList{"PlayerPowerUI"};
    /// Templates of list items, and how many copies of each are made while the game loads.
    OrderedMap<std::string, int> catchPre{{"roleBookPrefab", 88},
                                          {"RankingListUI_RankInfoPrefab", 50},
                                          {"BoonBtnPrefab", 20},
                                          {"shopUIprefab", 20},
                                          {"shopUIDiamondprefab", 20}};
};
// Boost.Describe records the members by name, so that generic code can walk them at compile time.
// The empty parentheses say that there are no base classes. The macro does not find members
// itself: a field that is added to the struct but not here is silently passed over by such code,
// while a name here that the struct lacks does not compile. The recorded names are the
// identifiers, so renaming a field also changes the name under which that code knows it. The macro
// must stay in the struct's namespace.
BOOST_DESCRIBE_STRUCT(WindowLists, (), (catchUIList, changeCatchUIList, noRecordUIList, catchPre))

}  // namespace lantern
