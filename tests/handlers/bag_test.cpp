/*
 * Tests how answers about the bag change the stored items and which window calls, notes, rewards
 * and sounds follow. Most of it is a table that feeds the shared HandlerCases suite: a row sets up
 * data and windows, gives one answer as text and lists the effects and script values expected
 * afterwards. Two tests stand apart, since one needs a window history and the other two answers in
 * a row.
 */
#include "support/game/handler_test.h"

namespace lantern {
namespace {

void CloseGems() {
    PutRow(ConfigSystemOpen{.id = 12, .open = 99});
}

// Three cases send this same answer, and the windows and script values set up beforehand decide
// what becomes of it: rune 22 is removed, left to the bag window, or kept while rune 21, spent on
// a star, goes instead.
const AnswerText spareRuneRemoved = {"PBRemoveBag", "runes: 22"};

// Some values need working out. The capacity [200, 80, 150, 60] gives runes 80, the jewels' entry,
// and not the 60. For the used item, the two entries with key 1 add up to 50 + 20 = 70, and the
// entry with key 3 ends the list, so the coins with key 1002 after it are not shown. Refreshing
// one equip names its uid, while two give -1 for the whole page.
const HandlerCase cases[] = {
    {.what = "the full bag adds to what is there, and runes have the capacity of jewels",
     .prepare = CloseGems,
     .answer = {"PBBagResponse", "items {bid: 10002 num: 1} runes {uid: 23} capacity: [200, 80, 150, 60]"},
     .then = {{"{game.bagInfo.propmax, game.bagInfo.jewelmax, game.bagInfo.equipmax, game.bagInfo.runemax}",
               "{200, 80, 150, 80}"},
              {"{game.bagInfo.allPropInfo.Count, game.bagInfo.allRuneinfoodic.Count}", "{2, 3}"}}},
    {.what = "without the fourth entry, runes still have the capacity of jewels",
     .prepare = CloseGems,
     .answer = {"PBBagResponse", "capacity: [200, 80, 150]"},
     .then = {{"game.bagInfo.runemax", "80"}}},
    {.what = "several entries redraw the page",
     .open = {"PackUI"},
     .answer = {"PBRefreshBag", "equips {uid: 2} equips {uid: 3}"},
     .effects = {"PackUI.RefreshEquip(-1)"}},
    {.what = "single entries are named",
     .open = {"PackUI", "GemUI", "JewelInformationUI"},
     .answer = {"PBRefreshBag", "equips {uid: 3} jewels {uid: 13} jewels {uid: 14} runes {uid: 23}"},
     .effects = {"PackUI.RefreshEquip(3)", "JewelInformationUI.RefreshInfo()", "JewelInformationUI.RefreshInfo()",
                 "PackUI.RefreshRune(23)"}},
    {.what = "scripts see that a hero's chips are gone",
     .given = "assert(game.bagInfo.heroInfoDic[20103].lt.heroChipCount == 10)",
     .answer = {"PBRemoveBag", "items: [21103, 10001, 21999] equips: 2 jewels: 12 gems: 50001"},
     .then = {{"game.bagInfo.heroInfoDic[20103].lt.heroChipCount", "0"},
              {"{game.bagInfo.allPropInfo.Count, game.bagInfo.allEquipInfo.Count, game.bagInfo.allJewelinfodic.Count, "
               "game.bagInfo.allGemInfo.Count}",
               "{0, 1, 1, 0}"}}},
    {.what = "runes that no script hears of are removed",
     .open = {"RuneDecomposeUI"},
     .answer = spareRuneRemoved,
     .then = {{"game.bagInfo.allRuneinfoodic.Count", "1"}}},
    {.what = "runes are left to the bag window that hears of them",
     .open = {"RuneDecomposeUI"},
     .hidden = {"PackUI"},
     .answer = spareRuneRemoved,
     .effects = {"PackUI.RefreshDecomposetRune(<PBRemoveBag>)"},
     .then = {{"game.bagInfo.allRuneinfoodic.Count", "2"}}},
    {.what = "the runes spent on a star go",
     .given = "game.allbaseOnlyRune:Add(21) game.starupCostNum = 3",
     .open = {"RuneinfoUI_UpStarUI", "PackUI"},
     .answer = spareRuneRemoved,
     .effects = {"PackUI.RefreshpartRune(<PBRemoveBag>)"},
     .then = {{"{game.bagInfo.allRuneinfoodic.Count, game.bagInfo.allRuneinfoodic[22].uid}", "{1, 22}"}}},
    {.what = "what an item gave is summed, up to the key 3",
     .open = {"PackUI", "Pack_SelectFriendUI", "TowerUI"},
     .answer = {"PBItemUseResponse",
                "iid: 10001 receive {key: 1 value: 50} receive {key: 10001 value: 1} receive {key: 1 value: 20} "
                "receive {key: 3} receive {key: 1002 value: 2}"},
     .effects = {"PackUI.RefreshPropPanel(10001)", "TowerUI.RefreshCoin(false)", "close Pack_SelectFriendUI", "note 12",
                 "note 14007", "reward Unknown ID:501×70", "reward herb×1"}},
    {.what = "selling jewels refreshes no page",
     .open = {"PackUI", "PackUI_ItemSellUI"},
     .answer = {"PBSellResponse", "type: 1 money {key: 1002 value: 5}"},
     .effects = {"close PackUI_ItemSellUI", "reward coins×5"}},
    {.what = "the shortcut hears of a refusal",
     .open = {"MainBtnUI"},
     .answer = {"PBEquipLevelUpResponse", "result: 'poor'"},
     .effects = {"MainBtnUI.Receiveuplevel(0)", "note poor"}},
    {.what = "a level-up from the shortcut is silent",
     .open = {"MainBtnUI"},
     .answer = {"PBEquipLevelUpResponse", "eqid: 1"},
     .effects = {"MainBtnUI.Receiveuplevel(1)"}},
    {.what = "a level-up from the bag",
     .open = {"PackUI"},
     .answer = {"PBEquipLevelUpResponse", "eqid: 1"},
     .effects = {"PackUI.RefreshEquip(1)", "sound equipUP"}},
    {.what = "setting a gem",
     .open = {"GemUI_SelectInlayGemUI", "GemUI"},
     .answer = {"PBEquipGemSetResponse", "gem: 50001"},
     .effects = {"GemUI.refreshCurequipGems(50001)", "close GemUI_SelectInlayGemUI", "sound gemInlay"}},
};
// Each row runs as a test of its own, so one that fails does not stop the rest.
INSTANTIATE_TEST_SUITE_P(Bag, HandlerCases, testing::ValuesIn(cases));

using BagHandlers = HandlerTest;

TEST_F(BagHandlers, WearingAJewelGoesBackPastItsInformationWindow) {
    windows.OpenRecorder("SelectJewelUI");
    auto& records = GUIManager::Instance().openQueue;
    // Cleared so that the history holds just the three windows below, the last being the one on
    // show.
    records.Clear();
    for (const char* name : {"TeamInfoUI", "JewelInformationUI", "SelectJewelUI"}) {
        records.Add(Hold(GuiRecord{name, GUIRecordType::RECORD_MAIN}));
    }
    // The entry before SelectJewelUI is JewelInformationUI; the way back passes over it and opens
    // the one before that, TeamInfoUI.
    ExpectEffects({"PBDoEquipResponse", "type: 1"}, {"close SelectJewelUI", "open TeamInfoUI"});
    EXPECT_TRUE(session->IsApparel);
}

TEST_F(BagHandlers, OnlyNewEquipmentIsOfferedForWearing) {
    PutGlobals({{2008, 30}, {2009, 31}});
    windows.OpenRecorder("MainBtnUI");
    // Equip 2 is already in the bag and equip 3 is new, so there is one offer, for 3.
    Dispatch({"PBRefreshBag", "equips {uid: 2 bid: 40001} equips {uid: 3 bid: 40001}"});
    EXPECT_THAT(windows.TakeCalls(), testing::SizeIs(1));
    ExpectValues({{"Recorded['MainBtnUI.OpenShortcutEquips'][1].uid", "3"}});

    // Equip 4 is new as well, so the level, now 31, is what keeps it from being offered.
    session->player->level = 31;
    ExpectEffects({"PBRefreshBag", "equips {uid: 4 bid: 40001}"}, {});
}

}  // namespace
}  // namespace lantern
