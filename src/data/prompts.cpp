/*
 * Turns requests into what the player sees or what is sent: a message box, a window, a note, a
 * request or a change of scene. The two purchase checks share one helper that compares the money
 * and, if it falls short, offers the matching shop. The reward and cost functions share another
 * that cuts a flat list into pairs of id and amount.
 */
#include "data/prompts.h"

#include "core/game_manager.h"
#include "data/items.h"
#include "data/session.h"
#include "data/texts.h"
#include "net/messages/common.pb.h"
#include "net/send/message_send.h"
#include "platform/lua/tables.h"
#include "ui/gui_manager.h"
#include "ui/window_calls.h"

namespace lantern::Database {
namespace {

/// Rows of `ConfigText`.
enum PromptText { lacksDiamonds = 10007, lacksCoins = 6004, lacksEncouragement = 21001, playerHidden = 13015 };

enum VipTab { topUpTab, coinTab };

constexpr int diamonds = 1001;

// Returns false even if the player then goes to the shop, so the purchase has to be asked for
// again. The callback copies the `getMore` pointer and thus does not depend on this call's frame.
bool CanPayOrOffer(int currency, int price, PromptText question, void (*getMore)()) {
    if (Session()->player->Money(currency) >= price) return true;
    ShowMessageBox(MsgBoxStyle::CHECK, MessageText(question), [getMore](int button) {
        if (button == MsgBoxButton::confirmbtn) getMore();
    });
    return false;
}

void OpenTopUp() {
    auto& gui = GUIManager::Instance();
    IfOpen("DungeonUI_ChapterInfoPanel").Call("SetModel", false);
    // Runs before VIPUI opens, while `nowOpenUI` still names the window being left. With
    // GemUI_ComposeUI open, nothing is closed.
    if (!IsOpen("GemUI_ComposeUI")) gui.CloseWindow(gui.nowOpenUI, /*unload=*/true, 0);
    Session()->VipTabNum = topUpTab;
    OpenWith("VIPUI").Call("ShowUI", +topUpTab);
}

void OpenCoinShop() {
    Session()->VipTabNum = coinTab;
    Open("BuyCoinUI");
}

List<IntIntTerm> Terms(const List<int>& pairs) {
    List<IntIntTerm> terms;
    // The bound is on `i + 1`, so {5, 2, 7} gives the single term {5, 2}.
    for (int i = 0; i + 1 < pairs.Count(); i += 2) terms.Add({pairs[i], pairs[i + 1]});
    return terms;
}

}  // namespace

bool DiamondCanBuy(int num) {
    return CanPayOrOffer(diamonds, num, lacksDiamonds, OpenTopUp);
}

bool CoinCanBuy(int num) {
    return CanPayOrOffer(Currency::coins, num, lacksCoins, OpenCoinShop);
}

void ShowGetRewards(const List<int>& pairs) {
    ShowRewards(Terms(pairs));
}

void ShowCostItems(const List<int>& pairs) {
    if (const auto costs = Terms(pairs); !costs.empty()) GUIManager::Instance().ShowCost({costs[0]});
}

int GetRewards(const List<int>& pairs) {
    const auto rewards = Terms(pairs);
    return rewards.empty() ? 0 : rewards.Last().value;
}

void SendGuwuTry(int type) {
    constexpr int encouragementItem = 10003;
    constexpr int paidWithItem = 1;
    if (GetItemCount(encouragementItem) <= 0) return ShowNote(lacksEncouragement);
    MessageSend::Instance().SendPBEncourageRequest(paidWithItem, type);
}

void AddpidTodislist(int pid) {
    auto hidden = Session()->disshowId;
    // A player who is already listed is not added twice, but the note appears either way.
    if (!hidden.Contains(pid)) hidden.Add(pid);
    ShowNote(playerHidden);
}

void GetManorOffLineTip(const Entries& sr) {
    if (!sr.empty()) OpenWith("ManorOffLineTipUI").Call("ShowDetailInfo", lua::ToTable(sr));
}

bool SetChangeState() {
    // Reads the request and resets it to -1 in one step, so a second call finds nothing. Scene 0
    // is a real request, as only negative numbers mean none.
    const int scene = std::exchange(Session()->SetChangeState, -1);
    if (scene < 0) return false;
    auto& game = GameManager::Instance();
    // The state to follow is set first, so that it is in place when the switch to CHANGE begins.
    game.SetChangeStateNextByIndex(static_cast<int>(GameStatus::SPECIALUI), scene);
    game.ChangeState(GameStatus::CHANGE);
    return true;
}

}  // namespace lantern::Database
