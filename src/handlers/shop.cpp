// The shops. A window that lacks an item asks for a shop, and the answer offers that item for sale.

#include "model/shop.h"
#include "config/rows/global.h"
#include "handlers/steps.h"
#include "net/messages/shop.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

// The numbers are the server's shop ids, compared with `answer->shop()`. Only the hidden shop has
// a stock record of its own.
enum Shop { generalShop = 1, eventJewelShop = 9, hiddenShop = 90 };
/// `GameData::TiOrNai`.
enum AwaitedPoints { noPoints, stamina, energy };
/// `ChangenameInfo::type`.
enum Renaming { guildName = 1, playerName };

constexpr int boughtNote = 31006;
constexpr int shopHasAnswered = 2;

/// The id of an item on offer, or the row of `ConfigGlobal` that holds it.
struct Ware {
    // Zero means unset, and `Offer` then turns to `global`. A ware therefore needs just one of the
    // two.
    int item = 0;
    int global = 0;
};

constexpr Ware sweepTicket{.global = 7014};
constexpr Ware shopRefresh{.global = 19002};
constexpr Ware staminaPotion{.global = 19003};
constexpr Ware energyPotion{.global = 19004};
constexpr Ware heroExperience{.item = 80101};
constexpr Ware guildRenameCard{.item = 80109};
constexpr Ware playerRenameCard{.item = 80110};

/// What the hidden shop offers to each window that is open.
constexpr std::pair<const char*, Ware> hiddenWares[] = {
    {"jipinxinxiUI", {.global = 33025}},
    {"RoleinfoUI_LevelUpUI", {.global = 19005}},
    {"ActivitiesHongjunTreasuryUI", {.global = 19007}},
    {"MagicBoxUI", {.global = 19006}},
    {"VanityUI_MapUI", staminaPotion},
    {"VanityUI", staminaPotion},
    {"TowerUI", energyPotion},
    {"Guild_ChangeGuildNameUI", guildRenameCard},
    {"GodskingportsMasselectionUI", energyPotion},
    {"FuMoUI", energyPotion},
    {"PvPUI", energyPotion},
    {"FairylandUI_DetailUI", energyPotion},
};

// A fixed item id wins over a configuration row: `heroExperience` offers 80101 itself, while
// `sweepTicket` offers whatever row 7014 names.
void Offer(int shop, Ware ware) {
    OpenWith("BuyItemUI").Call("BuyHideShopItem", shop, ware.item != 0 ? ware.item : GlobalParam(ware.global));
}

// All shops but the hidden one share a single record, so the last of them to answer is the one in
// stock. Callers change the session's record through the returned handle.
Held<ShopInfo> StockOf(const GameData& session, int shop) {
    return shop == hiddenShop ? session.hideshopinfo : session.shopinfo;
}

// Replaces the previous stock completely. `lockNum` is filled from `unlocknum` and goes up by one
// with each opened cell, so it counts cells that are open.
void KeepStock(ShopInfo& stock, const PBShopHomeResponse& answer) {
    stock.items.Clear();
    stock.SetItems(Kept(answer.items()));
    stock.next = answer.next();
    stock.shopid = answer.shop();
    stock.lockNum = answer.unlocknum();
}

/// The event book lists the shop when it has been restocked since it was first seen.
void ReportJewelShop(GameData& session, int64_t nextRefresh) {
    // The first refresh time seen is kept as the mark. If that is 5000, the first answer reports
    // 0; a later answer with 8600 differs and reports 1. The mark isn't moved here, so it goes on
    // reporting 1 for times other than 5000.
    if (session.eventjewelshoptime == 0) session.eventjewelshoptime = nextRefresh;
    ReportEvent(EventSlot::jewelShop, session.eventjewelshoptime != nextRefresh);
}

// Makes at most one offer, for the first window that fits. It reads `TiOrNai`, so it has to run
// before the caller resets that field.
void OfferFromGeneralShop(const GameData& session) {
    if (IsOpen("RoleinfoUI_LevelUpUI")) {
        Offer(generalShop, heroExperience);
    } else if (IsOpen("Guild_ChangeGuildNameUI")) {
        // With the shop window itself open, the answer only refreshes that window and no card is
        // offered.
        if (IsOpen("ShopUI")) return;
        if (session.changenameinfo->type == guildName) Offer(generalShop, guildRenameCard);
        if (session.changenameinfo->type == playerName) Offer(generalShop, playerRenameCard);
    } else if (session.TiOrNai == noPoints && IsOpen("DungeonUI_SaoDangePanel")) {
        Close("DungeonUI_SaoDangePanel");
        Offer(generalShop, sweepTicket);
    }
}

void OfferFromHiddenShop() {
    // The loop doesn't stop at the first match. With two listed windows open, both offers are
    // made, and the one further down the table comes last.
    for (const auto& [window, ware] : hiddenWares) {
        if (IsOpen(window)) Offer(hiddenShop, ware);
    }
}

// Stores the stock first, since the windows and offers that follow are about it. Then it works out
// why the shop was asked for, from the open windows and from `TiOrNai`, because the answer itself
// carries only the shop's id.
void ReceivePBShopHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBShopHomeResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    const int shop = answer->shop();
    KeepStock(*StockOf(*session, shop), *answer);
    if (const auto window = IfOpen("ShopUI")) {
        shop == hiddenShop ? Offer(shop, shopRefresh) : window.Call("Refreshinfo");
    } else if (shop == eventJewelShop) {
        ReportJewelShop(*session, answer->next());
    }
    // The potion is offered from whichever shop has answered, not from a fixed one.
    if (session->TiOrNai == stamina) Offer(shop, staminaPotion);
    if (session->TiOrNai == energy) Offer(shop, energyPotion);
    IfOpen("FuMoUI_RoomUI").Call("Setusingshophome", shopHasAnswered);
    if (shop == generalShop) OfferFromGeneralShop(*session);
    if (shop == hiddenShop) OfferFromHiddenShop();
    // Reset last, as the offers above still read it. Left standing, it would make the next shop
    // answer offer a potion again.
    session->TiOrNai = noPoints;
}

void ReceivePBBuyItemResponse(NetMessage& message) {
    const auto answer = message.To<PBBuyItemResponse>();
    if (Refused(*answer)) return;
    // The index is a position in the stock last stored for that shop, so the list mustn't be
    // reordered in between. The amount is added: 3 bought before and 2 now make 5.
    StockOf(*Session(), answer->shop())->items.At(answer->index())->buyNum += answer->buynum();
    IfOpen("ShopUI").Call(answer->shop() == hiddenShop ? "SetCoininfo" : "RefreshShopinfo");
    // The purchase may have been made from any of these windows, so each is told; those that
    // aren't open are skipped.
    IfOpen("GetCardUI").Call("RefreshCoin");
    IfOpen("ShowBoxModelUI").Call("RefreshMoney");
    IfOpen("RoleinfoUI").Call("RefreshMoney");
    IfOpen("MagicBoxUI").Call("ShowKey");
    IfOpen("jipinxinxiUI").Call("freshCoin");
    IfOpen("ActivitiesHongjunTreasuryUI").Call("SetCoinShow");
    IfOpen("DungeonUI_ChapterInfoPanel").Call("RefreshShowInfo");
    IfOpen("Activity_RareHeroUI").Call("ShowBuyInfo");
    ShowNote(boughtNote);
}

void ReceivePBOpenCellResponse(NetMessage& message) {
    if (Refused(*message.To<PBOpenCellResponse>())) return;
    // Cells belong to the shared record of the ordinary shops; the hidden shop's record isn't
    // touched.
    ++Session()->shopinfo->lockNum;
    Unchecked("ShopUI").Call("RefreshShopinfo");
}

const HandlerTable handlers = {
    HANDLER(PBShopHomeResponse, ReceivePBShopHomeResponse),
    HANDLER(PBBuyItemResponse, ReceivePBBuyItemResponse),
    HANDLER(PBOpenCellResponse, ReceivePBOpenCellResponse),
};

}  // namespace
}  // namespace lantern
