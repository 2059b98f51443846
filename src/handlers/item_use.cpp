/*
 * Handles the single answer that follows the use of an item. The received entries are first added
 * up into one list of rewards, which is displayed and then handed to the bag windows. After that,
 * the windows where stamina and energy are spent are refreshed, since the item may have been used
 * from one of them. The waiting window is closed last, when all of them are up to date.
 */
#include "config/rows/item.h"
#include "handlers/steps.h"
#include "net/messages/item.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

// The short keys of what an item gave.
constexpr int shortKeyOffset = 500;
// Keys 1 and 2 are short keys and stand for the items 501 and 502.
constexpr int lastShortKey = 2;
// Not an item: this key ends the rewards, and the entries after it are not read.
constexpr int endOfRewardsKey = 3;

constexpr int endOfRewardsNote = 12;
constexpr int giftSentNote = 14007;
/// The `ConfigItem::useType` of an item whose yield the bag window shows.
constexpr int showsYield = 2;

/// One term for each item, with its amounts added up.
List<IntIntTerm> SumRewards(const PBItemUseResponse& answer) {
    OrderedMap<int, int> amounts;
    for (const auto& entry : answer.receive()) {
        const int key = entry.key();
        if (key == endOfRewardsKey) {
            ShowNote(endOfRewardsNote);
            break;
        }
        // The key is lengthened before the lookup, so short and full keys of one item meet in one
        // sum. The entries 1:10, 501:5 and 1:20 give one term, 501 with 35. Keys from 4 up, and
        // keys of 0 or below, are used as they are.
        amounts.FindOrAdd(key > 0 && key <= lastShortKey ? key + shortKeyOffset : key) += entry.value();
    }
    List<IntIntTerm> rewards;
    for (const auto& [id, amount] : amounts) rewards.Add({id, amount});
    return rewards;
}

void RefreshBagWindows(const PBItemUseResponse& answer, const List<IntIntTerm>& rewards) {
    IfOpen("Pack_dropoutPropUI").Call("ReceiveUseitem", lua::ToTable(rewards));
    IfOpen("PackUI_BatchUseItemCountUI").Call("ReceiveUseItem", lua::ToTable(rewards));
    CloseIfOpen("Pack_ChooseOnePropUI");
    IfOpen("Pack_exchangeShopUI").Call("Receiveuseitem");
    // The open friend window is the sign that the item was given away, so it is tested before it
    // is closed, and the note appears only in that case.
    if (IsOpen("Pack_SelectFriendUI")) {
        Close("Pack_SelectFriendUI");
        ShowNote(giftSentNote);
    }
    CloseIfOpen("Pack_presentFriendUI");
    if (const auto bag = IfOpen("PackUI")) {
        bag.Call("RefreshPropPanel", answer.iid());
        const auto item = ConfigItem::Find(answer.iid());
        // The yield is shown in the bag only for a single item of the right use type. The item is
        // tested first because Find can come back without a row.
        if (item && item->useType == showsYield && answer.num() == 1) {
            bag.Call("ReceiveusrItem", answer.iid(), lua::ToTable(rewards));
        }
    }
}

/// The windows from which stamina and energy items are used.
void RefreshPlayWindows(const GameData& session) {
    IfOpen("VanityUI_MapUI").Call("RefreshUseItem");
    IfOpen("VanityUI").Call("RefreshUseItem");
    IfOpen("DungeonUI").Call("FreshCoin");
    IfOpen("DungeonUI_ChapterInfoPanel").Call("RefreshShowInfo");
    IfOpen("FuMoUI_RoomUI").Call("Resfresh");
    // Both flags have to be set before the room is told that it is no longer using an item.
    if (session.Fumoautoswitch && session.Fumonalistate) IfOpen("FuMoUI_RoomUI").Call("SetusingVim", false);
    IfOpen("TowerUI").Call("RefreshCoin", false);
    IfOpen("FuMoUI").Call("ReceiveUseVimprop");
    IfOpen("PvPUI").Call("ReceiveUseVimprop");
}

void ReceivePBItemUseResponse(NetMessage& message) {
    const auto answer = message.To<PBItemUseResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    const auto rewards = SumRewards(*answer);
    // Comes before the windows are refreshed, and both steps use the same summed list, so the
    // amounts agree.
    ShowRewards(rewards);
    RefreshBagWindows(*answer, rewards);
    RefreshPlayWindows(*session);
    Close("Waiting");
}

const HandlerTable handlers = {
    HANDLER(PBItemUseResponse, ReceivePBItemUseResponse),
};

}  // namespace
}  // namespace lantern
