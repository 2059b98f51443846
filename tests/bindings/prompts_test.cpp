/*
 * Checks the prompts and window jumps that scripts trigger. A test runs Lua code, answers the
 * message box if one appears, and then looks at the recorded window calls, the open windows, the
 * session or the requests that reached a loopback server. Recorder windows stand in for the real
 * ones, so only the calls made to them are observed.
 */
#include "config/rows/text.h"
#include "core/game_manager.h"
#include "model/bag_info.h"
#include "model/guild.h"
#include "model/mine.h"
#include "net/messages/box.pb.h"
#include "net/messages/guild.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/play.pb.h"
#include "net/messages/shop.pb.h"
#include "support/engine/frames.h"
#include "support/game/messages.h"
#include "support/game/windows.h"
#include "support/game/world.h"
#include "support/net/loopback_peer.h"
#include "ui/script/lua_plus_manager.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Prompts : public WorldTest {
protected:
    Prompts() {
        // Each text is its own id, which lets a test read from the box or note which text was
        // chosen.
        for (int id : {307, 308, 6004, 10007, 13015, 21001}) PutRow(ConfigText{.id = id, .text = std::to_string(id)});
        server.ConnectClient();
    }

    // Settles the windows after the script, so that the assertions see its effect on them. A later
    // button press needs a Settle of its own.
    void Run(std::string_view code) {
        state.Run(code);
        windows.Settle();
    }
    void Give(int item) { session->bagInfo->allPropInfo.Set(item, FromText<protobuf::PBItemInfo>("num: 1")); }

    TestWindows windows;
    LoopbackPeer server;
    lua::State& state = LuaPlusManager::luaState();
};

TEST_F(Prompts, OneDiamondShortOffersTheTopUp) {
    // Exactly 50 diamonds makes the limit inclusive: a price of 50 passes silently, 51 brings up
    // the box.
    session->player->money[1] = 50;
    windows.AddRecorder("VIPUI");
    windows.OpenRecorder("DungeonUI_ChapterInfoPanel");
    ExpectValues({{"Database.DiamondCanBuy(50)", "true"}});
    EXPECT_EQ(windows.MessageBoxText(), "");

    ExpectValues({{"Database.DiamondCanBuy(51)", "false"}});
    EXPECT_EQ(windows.MessageBoxText(), "10007");
    // Cancelling must leave the windows alone. Pressing confirm further down gives the contrast,
    // with two calls recorded.
    windows.PressMessageBox("cancelbtn");
    EXPECT_THAT(windows.TakeCalls(), IsEmpty());

    windows.OpenRecorder("ShopUI");
    Run("Database.DiamondCanBuy(51)");
    windows.PressMessageBox("confirmbtn");
    EXPECT_THAT(windows.TakeCalls(), ElementsAre("DungeonUI_ChapterInfoPanel.SetModel(false)", "VIPUI.ShowUI(0)"));
    EXPECT_EQ(session->VipTabNum, 0);
    // The shop closes only some frames after the confirmation, so checking at once would still
    // find it open.
    StepFrames(2);
    EXPECT_FALSE(IsOpen("ShopUI"));
}

TEST_F(Prompts, TheGemWindowStaysUnderTheTopUpAndCoinsHaveTheirOwn) {
    for (const char* name : {"VIPUI", "BuyCoinUI"}) windows.AddRecorder(name);
    windows.OpenRecorder("GemUI_ComposeUI");
    for (const char* guard : {"Database.DiamondCanBuy(1)", "Database.CoinCanBuy(5001)"}) {
        // Each guard raises its own box, which has to be confirmed before the next guard runs.
        Run(guard);
        windows.PressMessageBox("confirmbtn");
        windows.Settle();
    }
    EXPECT_TRUE(IsOpen("GemUI_ComposeUI") && IsOpen("VIPUI") && IsOpen("BuyCoinUI"));
    // With the gem window open the top-up uses tab 1, not tab 0 as in the test before.
    EXPECT_EQ(session->VipTabNum, 1);
}

TEST_F(Prompts, RewardsAndCostsComeInPairs) {
    PutRows<ConfigUIText>({{.id = 1248, .text = "got "}, {.id = 1249, .text = "paid "}});
    // The odd 10001 at the end has no count, and the empty list has no pair at all; neither may
    // raise.
    Run("Database.ShowGetRewards{10001, 2, 10001, 3, 10001} Database.ShowCostItems{10001, 4, 10001, 5}"
        "Database.ShowCostItems{}");
    EXPECT_EQ(windows.RisingLines().size(), 3);
    ExpectValues({{"{Database.GetRewards{1, 2, 3, 4.9, 5}, Database.GetRewards{1}}", "{4, 0}"}});
}

TEST_F(Prompts, EncouragementNeedsItsItem) {
    Run("Database.SendGuwuTry(3)");
    EXPECT_THAT(windows.Notes(), ElementsAre("21001"));
    // Without item 10003 the script only shows a note. This has to be checked before the item is
    // given, as the same call then sends a request.
    EXPECT_TRUE(server.IsQuiet());
    Give(10003);
    Run("Database.SendGuwuTry(3)");
    EXPECT_EQ(server.Expect<protobuf::PBEncourageRequest>()->play(), 3);
}

TEST_F(Prompts, TheSalaryIsToldOnlyToTheOpenGuildWindow) {
    *session->myguildInfo = {
        .info = Hold(GuildInfo{.attrs = {0, 0, 0, 100}}), .datas = List<int>{0, 0}, .todaylive = 5};
    ExpectValues({{"Database.SetGuildSalaryRed()", "false"}});
    // The query above ran with the window closed and returned false without a call, so the four
    // recorded calls match the four queries from here on.
    windows.OpenRecorder("GuildUI");
    ExpectValues({{"Database.SetGuildSalaryRed()", "true"}});  // with no thresholds in the tables
    // The guild's 100 falls short of 101, so one unmet threshold is enough for false although
    // todaylive meets its 5. Lowering the first to 100 then gives true, as equality counts.
    PutGlobals({{20007, 101}, {20008, 5}});
    ExpectValues({{"Database.SetGuildSalaryRed()", "false"}});
    PutGlobals({{20007, 100}});
    ExpectValues({{"Database.SetGuildSalaryRed()", "true"}});
    // A 1 in this place marks the salary as taken and outweighs both thresholds.
    session->myguildInfo->datas.Edit()[1] = 1;
    ExpectValues({{"Database.SetGuildSalaryRed()", "false"}});
    EXPECT_THAT(windows.TakeCalls(),
                ElementsAre("GuildUI.SetGuildSalaryRed(true)", "GuildUI.SetGuildSalaryRed(false)",
                            "GuildUI.SetGuildSalaryRed(true)", "GuildUI.SetGuildSalaryRed(false)"));
}

TEST_F(Prompts, JumpsAskTheServerOrPickTheWindow) {
    for (const char* name : {"WaitingUI", "Guild_CreatUI", "VanityUI_MapUI", "PackUI"}) windows.AddRecorder(name);
    // With mid set, the jump to VanityUI opens the map window.
    session->min->mid = 1;
    Run(R"lua(for _, name in ipairs{"0", "GetCardUI", "GuildUI", "VanityUI", "PackUI"} do
                  CommonFunManager.Instance:OpenWindowToJump(name)
              end)lua");
    // The card jump asks for the boxes and leaves its name in WaitingState while WaitingUI is
    // shown; the guild jump asks for the first page of guilds.
    EXPECT_EQ(server.Expect<protobuf::PBBoxHomeRequest>()->type(), -1);
    EXPECT_EQ(server.Expect<protobuf::PBGuildListRequest>()->page(), 1);
    EXPECT_EQ(session->WaitingState, "GetCardUI");
    EXPECT_TRUE(IsOpen("WaitingUI") && IsOpen("Guild_CreatUI") && IsOpen("VanityUI_MapUI") && IsOpen("PackUI"));
}

TEST_F(Prompts, StaminaComesFromAnItemOrElseTheShop) {
    windows.AddRecorder("PackUI_BatchUseItemCountUI");
    Run("CommonFunManager.UseVitItem()");
    // No item 10102 is held yet, so the shop is asked for. Once one is given, the same call opens
    // the batch window instead.
    EXPECT_EQ(server.Expect<protobuf::PBShopHomeRequest>()->shop(), 90);
    EXPECT_EQ(session->TiOrNai, 1);
    Give(10102);
    Run("CommonFunManager.UseVitItem()");
    EXPECT_THAT(windows.TakeCalls(), ElementsAre("PackUI_BatchUseItemCountUI.SetUseItem(10102)"));
}

TEST_F(Prompts, CancelDropsTheConnectionAndConfirmGoesToTheLogin) {
    Run("CommonFunManager.DropConnect()");
    EXPECT_EQ(windows.MessageBoxText(), "307");
    // Cancel is tried first because confirming sets the status to CHANGE, which would spoil the
    // check that cancelling does not.
    windows.PressMessageBox("cancelbtn");
    EXPECT_TRUE(server.SawClose());
    EXPECT_NE(GameManager::Instance().Status(), GameStatus::CHANGE);

    Run("CommonFunManager.DropConnect()");
    windows.PressMessageBox("confirmbtn");
    EXPECT_EQ(GameManager::Instance().Status(), GameStatus::CHANGE);
    EXPECT_EQ(GameManager::Instance().NextStatus(), GameStatus::LOGIN);
}

TEST_F(Prompts, APendingFeatureSceneIsEnteredOnce) {
    auto& game = GameManager::Instance();
    session->SetChangeState = static_cast<int>(SpecialUIs::GUILD);
    // The first call uses up the pending state and returns true, so the second finds nothing to
    // enter.
    ExpectValues({{"{Database.SetChangeState(), Database.SetChangeState()}", "{true, false}"}});
    EXPECT_EQ(game.Status(), GameStatus::CHANGE);
    EXPECT_EQ(game.nowspecialUI, SpecialUIs::GUILD);
}

}  // namespace
}  // namespace lantern
