/*
 * Checks the shop, purchase and VIP answers, and the web request that a payment order leads to.
 * The table covers which item is offered to which open window and when the jewel shop counts as
 * restocked. The last test leaves the table behind, because it needs a real socket to read the
 * request that is sent.
 */
#include <unistd.h>

#include "core/game_manager.h"
#include "support/device/environment.h"
#include "support/device/wait.h"
#include "support/engine/frames.h"
#include "support/game/handler_test.h"

namespace lantern {
namespace {

void PutWares() {
    // The values differ, so the item in an expected offer tells which row it came from: 2 is from
    // 19002 and 4 from 19004.
    PutGlobals({{7014, 1}, {19002, 2}, {19003, 3}, {19004, 4}});
}

// Sent twice, it must not count as a restock; a later next of 6000 does, and eventjewelshoptime
// then holds the earlier 5000.
const AnswerText jewelShop = {"PBShopHomeResponse", "shop: 9 next: 5000"};

// A purchase adds to what was bought before, 1 + 2 = 3. With four daily tasks held, the three 7s
// are dropped, but the new end time is still taken.
const HandlerCase cases[] = {
    {.what = "the hidden shop has a record of its own",
     .prepare = PutWares,
     .open = {"ShopUI"},
     .answer = {"PBShopHomeResponse", "shop: 90 items {index: 3}"},
     .effects = {"BuyItemUI.BuyHideShopItem(90, 2)", "open BuyItemUI"},
     .then = {{"{game.hideshopinfo.items.Count, game.shopinfo.items.Count}", "{1, 0}"}}},
    {.what = "it offers each open window its item",
     .prepare = PutWares,
     .open = {"BuyItemUI", "TowerUI", "VanityUI"},
     .answer = {"PBShopHomeResponse", "shop: 90"},
     .effects = {"BuyItemUI.BuyHideShopItem(90, 3)", "BuyItemUI.BuyHideShopItem(90, 4)"}},
    {.what = "the general shop makes one offer",
     .open = {"RoleinfoUI_LevelUpUI", "DungeonUI_SaoDangePanel"},
     .answer = {"PBShopHomeResponse", "shop: 1"},
     .effects = {"BuyItemUI.BuyHideShopItem(1, 80101)", "open BuyItemUI"}},
    {.what = "awaited energy goes before sweep tickets",
     .prepare = PutWares,
     .given = "game.TiOrNai = 2",
     .open = {"DungeonUI_SaoDangePanel"},
     .answer = {"PBShopHomeResponse", "shop: 1"},
     .effects = {"BuyItemUI.BuyHideShopItem(1, 4)", "open BuyItemUI"},
     .then = {{"game.TiOrNai", "0"}}},
    {.what = "the jewel shop as it was",
     .after = {jewelShop},
     .answer = jewelShop,
     .then = {{"game.EventBookinfo.alleventnum[10]", "0"}}},
    {.what = "the jewel shop restocked",
     .after = {jewelShop},
     .answer = {"PBShopHomeResponse", "shop: 9 next: 6000"},
     .then = {{"{game.EventBookinfo.alleventnum[10], game.eventjewelshoptime}", "{1, 5000}"}}},
    {.what = "a purchase",
     .after = {{"PBShopHomeResponse", "shop: 90 items {index: 3 buyNum: 1}"}},
     .open = {"ShopUI"},
     .answer = {"PBBuyItemResponse", "shop: 90 index: 3 buynum: 2"},
     .effects = {"ShopUI.SetCoininfo()", "note 31006"},
     .then = {{"game.hideshopinfo.items[3].buyNum", "3"}}},
    {.what = "a payment",
     .open = {"VIPUI_monthcardupUI", "VIPUI"},
     .answer = {"PBVIPPaymentResponse"},
     .effects = {"VIPUI_monthcardupUI.OnPaymentResponse()", "VIPUI.OnPaymentResponse()", "close VIPUI_monthcardupUI",
                 "send PBVIPHomeRequest {}"}},
    {.what = "only four daily tasks are taken",
     .after = {{"PBVipRelateRefresh", "taskdaily: [1, 2, 3, 4]"}},
     .answer = {"PBVipRelateRefresh", "endTime: 9 taskdaily: [7, 7, 7]"},
     .then = {{"{game.VipInfo.endtime, game.VipInfo.task[0]}", "{9, 1}"}}},
};
INSTANTIATE_TEST_SUITE_P(Shops, HandlerCases, testing::ValuesIn(cases));

using VipHandlers = HandlerTest;

// Sends an order holding characters with a meaning in a URL and reads the request line that
// arrives, to show that the order stays one parameter.
TEST_F(VipHandlers, AnOrderCannotChangeThePaymentRequest) {
    // The port is fixed, so each test program takes a loopback address of its own.
    const std::string host = fmt::format("127.98.{}.{}", getpid() / 250 % 250, getpid() % 250 + 1);
    // Listens before the order is dispatched, so the connection finds the port open. For process
    // 1000 the host is 127.98.4.1.
    Socket listener = Socket::Listen(host, 9098);
    // Keeps a proxy set in the environment from taking the request away from the listener.
    const ScopedVariable direct("no_proxy", "*");
    // The payment request takes its host from here but goes to port 9098, not to the 9801 given.
    GameManager::Instance().LoginUrl = host + ":9801";
    Dispatch({"PBVIPOrderResponse", "order: 'a1&pay=0#/ b'"});

    std::optional<Socket> payment;
    std::string request;
    EXPECT_TRUE(Eventually([&] {
        // The client moves on with the frames, so each poll has to step them.
        StepFrames();
        if (!payment) payment = listener.Accept();
        // A request may come in pieces; they are joined until the first line is complete.
        if (payment) request += payment->Receive(1000).value_or("");
        return request.find('\n') != std::string::npos;
    }));
    // The closing space ends the target, so this also shows that nothing follows the order.
    EXPECT_THAT(request, testing::StartsWith("GET /test?order=a1%26pay%3D0%23%2F%20b "));
}

}  // namespace
}  // namespace lantern
