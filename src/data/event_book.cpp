/*
 * Keeps one number for each daily activity and turns the numbers into the list that the main
 * screen shows. `SendEventsHomeRequest` sends the requests, the handlers of the answers fill slots
 * through `WriteEventSlot`, and `ReceiveEventsHomeRequest` rebuilds the list from all slots. Some
 * activities that are closed to the player are set to 0 here instead, with the list rebuilt at
 * once.
 */
#include "data/event_book.h"

#include <initializer_list>

#include "config/rows/play.h"
#include "data/dungeons.h"
#include "data/session.h"
#include "data/social.h"
#include "features/common/features.h"
#include "features/common/open_checks.h"
#include "model/daily.h"
#include "net/send/message_send.h"
#include "platform/lua/tables.h"
#include "ui/gui_manager.h"
#include "ui/window_calls.h"

namespace lantern::Database {
namespace {

using CommonFunManager::OpenUIbyID;

constexpr auto mainScreen = "MainBtnUI";
constexpr int jewelShopId = 9;
constexpr int jewelShopLevel = 18;
constexpr int ownFriendsList = 1;

// No request goes out for these slots, so no answer would refresh the list; that is why it is
// rebuilt here.
void ReportEmpty(std::initializer_list<EventSlot> slots) {
    for (const EventSlot slot : slots) WriteEventSlot(slot, 0);
    ReceiveEventsHomeRequest();
}

void AskAboutGuild() {
    // An id of 0 or below means that the player has no guild.
    if (Session()->player->guiId <= 0) {
        ReportEmpty({EventSlot::guildBattleSignUp});
        ReportEmpty({EventSlot::guildBattle, EventSlot::guildTower});
        return;
    }
    MessageSend::Instance().SendPBGuildHomeRequest();
    if (IsGuildPlayOpen(PlayId::guildTower)) MessageSend::Instance().SendPBGTowerHomeRequest();
}

}  // namespace

// The enum's value is the index into both lists and, plus 1, the id that the main screen gets, so
// reordering `EventSlot` changes what those ids mean. Leaving out `type` overwrites the stored one
// with true.
void WriteEventSlot(EventSlot slot, int left, bool type) {
    const auto book = Session()->EventBookinfo;
    book->alleventnum[static_cast<int>(slot)] = left;
    book->alleventtype[static_cast<int>(slot)] = type;
}

void SendEventsHomeRequest() {
    auto& send = MessageSend::Instance();
    if (OpenUIbyID(Feature::training)) send.SendPBSpellHitPlayRequest();
    if (GetPlayisOpen(PlayId::escort)) send.SendPBDartHomeRequest();
    if (GetPlayisOpen(PlayId::goldDungeon)) send.SendPBDunMoneyHomeRequset();
    if (GetPlayisOpen(PlayId::fairyland)) send.SendPBVisionalHomeRequest(/*reset=*/0);
    if (GetPlayisOpen(PlayId::godFight)) send.SendPBGodFightHomeRequest();
    if (OpenUIbyID(Feature::pets)) {
        Session()->EventBookPetGuajiFlag = false;
        send.SendPBPetOutputHomeRequest();
    }
    // The friend list and the money pot are requested without any check of level or day.
    send.SendPBFriendListRequest(ownFriendsList);
    send.SendPBMoneyPotHomeRequest(/*operation=*/0);

    if (CommonFunManager::OpenUIbyLevel(jewelShopLevel)) {
        send.SendPBShopHomeRequest(jewelShopId, /*type=*/0);
    } else {
        ReportEmpty({EventSlot::jewelShop});
    }
    AskAboutGuild();
    // Only the level counts here; unlike `GetPlayisOpen`, this does not look at the day of the
    // week.
    if (Session()->player->level >= ConfigPlay::Get(PlayId::minesweeper)->level) {
        send.SendPBMineHomeRequest();
    } else {
        ReportEmpty({EventSlot::minesweeper});
    }
}

void ReceiveEventsHomeRequest() {
    const auto left = Session()->EventBookinfo->alleventnum;
    List<int> ids;
    for (int slot = 0; slot < left.Count(); ++slot) {
        // A count left in `jewelShop`, slot 10, is listed as id 11. A negative number is listed
        // too, as only 0 means empty.
        if (left[slot] != 0) ids.Add(slot + 1);
    }
    // Stored before the window checks, so the session's list is current even when the main screen
    // cannot be told.
    Session()->EventIdArray = ids;

    if (!IsOpen(mainScreen) || !OpenUIbyID(Feature::eventBook)) return;
    // `FindWindow` is dereferenced at once, which relies on the `IsOpen` test above.
    if (GUIManager::Instance().FindWindow(mainScreen)->IsClosed()) return;
    IfOpen(mainScreen).Call("ShowEventBookbtn", lua::ToTable(ids));
}

}  // namespace lantern::Database
