/*
 * Opens windows by name, either directly or by sending a request to the server whose answer leads
 * to the window. Whatever must be known when the answer arrives is stored in the session first:
 * the awaited window, a flag or the purpose of the shop. The request is therefore the last step of
 * each such path. The status checks and the browser page work without the server.
 */
#include "features/common/navigation.h"

#include "core/game_manager.h"
#include "data/items.h"
#include "data/session.h"
#include "data/shops.h"
#include "features/common/settings_stores.h"
#include "model/mine.h"
#include "net/messages/common.pb.h"
#include "net/send/message_send.h"
#include "platform/device/web_address.h"
#include "ui/window_calls.h"

namespace lantern::CommonFunManager {
namespace {

constexpr int notInBattleText = 308;

/// Shows that the answer which opens this window is on its way.
void WaitFor(const std::string& window) {
    Session()->WaitingState = window;
    Open("WaitingUI");
}

void OpenGuild() {
    constexpr int anyGuild = -1;
    // An id of 0 or less means that the player has no guild. Then the creation window opens at
    // once, and the list of guilds is requested for it.
    if (Session()->player->guiId > 0) return Open("GuildUI");
    Open("Guild_CreatUI");
    MessageSend::Instance().SendPBGuildListRequest(anyGuild, /*page=*/1, "");
}

}  // namespace

void OpenWindowToJump(const std::string& uiname) {
    constexpr int allBoxes = -1;
    if (uiname == "GetCardUI") {
        WaitFor(uiname);
        MessageSend::Instance().SendPBBoxHomeRequest(allBoxes);
    } else if (uiname == "TrainingUI") {
        // Set before the request, so that it is in place whenever the answer comes.
        Session()->JumpToTrainingFlag = true;
        MessageSend::Instance().SendPBSpellHitPlayRequest();
    } else if (uiname == "GuildUI" || uiname == "Guild_CreatUI") {
        OpenGuild();
    } else if (uiname == "VanityUI" && Session()->min->mid != 0) {
        // With a `mid` of 0 the name falls through to the last branch and opens VanityUI itself.
        Open("VanityUI_MapUI");
    } else if (uiname != "0") {
        Open(uiname);
    }
}

void OpenSpecialUI(const std::string& uiName) {
    if (uiName != "PetGuajiUI") return;
    WaitFor(uiName);
    Session()->EventBookPetGuajiFlag = true;
    MessageSend::Instance().SendPBPetOutputHomeRequest();
}

bool PlayerDetailUICanJump() {
    if (GameManager::Instance().Status() != GameStatus::BATTLE) return true;
    ShowNote(notInBattleText);
    return false;
}

bool IsHomeState() {
    return GameManager::Instance().Status() == GameStatus::HOME;
}

void UseVitItem() {
    constexpr std::array staminaItems{10101, 10102};
    constexpr int buyingStamina = 1;
    for (int item : staminaItems) {
        // The first item in stock wins: with none of 10101 and three of 10102, the window is set
        // to 10102. The shop is asked for only when both counts are 0.
        if (Database::GetItemCount(item) > 0) return OpenWith("PackUI_BatchUseItemCountUI").Call("SetUseItem", item);
    }
    Session()->TiOrNai = buyingStamina;
    MessageSend::Instance().SendPBShopHomeRequest(Database::hiddenShopId, 0);
}

void ShowAward(const Entries& rewards) {
    ShowRewards(rewards);
}

void OpenNote() {
    const std::string& page = CommonSettings::Instance().announceUrl;
    if (!page.empty()) OpenInBrowser(page);
}

}  // namespace lantern::CommonFunManager
