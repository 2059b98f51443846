// Wearing and raising equipment and jewels.

#include "handlers/steps.h"
#include "net/messages/equip.pb.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

using namespace protobuf;

/// What was put on or taken off.
enum Gear { jewel = 1, equipment = 2, rune = 4 };
/// How the main window's shortcut hears that its request went.
enum Outcome { failed, succeeded };

// Given to the pack window's RefreshJewel in the place where a single jewel's id would otherwise
// go.
constexpr int wholePage = -1;

/// Goes back from the selection window, past the information window that it was opened from.
void ReturnFrom(const std::string& selection, const std::string& information) {
    auto records = GUIManager::Instance().openQueue;
    // The record just beneath the top one: with three records this is index 1. With a single
    // record it is -1, which is why HasIndex is asked before the list is read.
    const int below = records.Count() - 2;
    // The name is compared as well, because the selection window may have been opened from
    // somewhere else. The record of another window is left where it is.
    if (records.HasIndex(below) && records[below]->uiName == information) records.RemoveAt(below);
    GUIManager::Instance().OpenRecord(selection);
    Close(selection);
}

// The answer is not passed in, so putting on and taking off share this path, and the windows that
// happen to be open decide what is refreshed and which sounds play.
void ShowEquipmentChanged() {
    IfOpen("MainBtnUI").Call("Receiveputon", succeeded);
    if (const auto information = IfOpen("EquipInfomationUI")) {
        information.Call("ReceiveDownEquip");
        PlaySound("equipdown");
    }
    if (IsOpen("SelectEquipUI")) {
        ReturnFrom("SelectEquipUI", "EquipInfomationUI");
        PlaySound("equipOn");
    }
}

// The flag is raised only when the jewel came from the selection window, and before that window is
// left. The information window is told last, once the selection window has been closed; for
// equipment the order is the other way round.
void ShowJewelChanged() {
    if (IsOpen("SelectJewelUI")) {
        Session()->IsApparel = true;
        ReturnFrom("SelectJewelUI", "JewelInformationUI");
    }
    IfOpen("JewelInformationUI").Call("ReceiveDownjewel");
}

// The rune window is called by the same script function name as the jewel window, so a renaming in
// the scripts concerns both.
void ShowRuneChanged() {
    if (IsOpen("SelectRuneUI")) ReturnFrom("SelectRuneUI", "RuneinfoUI");
    IfOpen("RuneinfoUI").Call("ReceiveDownjewel");
}

void ReceivePBDoEquipResponse(NetMessage& message) {
    const auto answer = message.To<PBDoEquipResponse>();
    // This has to come before the refusal check, which ends the handler. A failure is reported to
    // the shortcut for any type of gear, while success is reported for equipment alone, in
    // ShowEquipmentChanged.
    if (!answer->result().empty()) IfOpen("MainBtnUI").Call("Receiveputon", failed);
    if (Refused(*answer)) return;
    // The types are compared as whole values and not as bits, although they are 1, 2 and 4: a type
    // of 3 would match none of these lines.
    if (answer->type() == equipment) ShowEquipmentChanged();
    if (answer->type() == jewel) ShowJewelChanged();
    if (answer->type() == rune) ShowRuneChanged();
}

void ReceivePBEquipLevelUpResponse(NetMessage& message) {
    const auto answer = message.To<PBEquipLevelUpResponse>();
    if (!answer->result().empty()) IfOpen("MainBtnUI").Call("Receiveuplevel", failed);
    if (Refused(*answer)) return;
    // The id goes in first, so that the refresh after it works on the piece that the answer is
    // about.
    IfOpen("EquipInfomationUI").Call("SetId", answer->eqid());
    IfOpen("EquipInfomationUI").Call("RefreshInfo");
    IfOpen("EquipUpLevelTabUI").Call("Refreshinfo");
    IfOpen("PackUI").Call("RefreshEquip", answer->eqid());
    // With the main window open the handler ends here, and the sound below is not played. It is
    // heard only when there is no shortcut to tell.
    if (const auto shortcut = IfOpen("MainBtnUI")) return shortcut.Call("Receiveuplevel", succeeded);
    PlaySound("equipUP");
}

void ReceivePBEquipAwakeResponse(NetMessage& message) {
    const auto answer = message.To<PBEquipAwakeResponse>();
    if (Refused(*answer)) return;
    Unchecked("EquipInfomationUI").Call("SetId", answer->eqid());
    Unchecked("EquipInfomationUI").Call("RefreshInfo");
    Unchecked("EquipBreakTabUI").Call("Refreshinfo");
    PlaySound("equipAwake");
    IfOpen("PackUI").Call("RefreshEquip", answer->eqid());
}

void ReceivePBEquipRebornResponse(NetMessage& message) {
    const auto answer = message.To<PBEquipRebornResponse>();
    if (Refused(*answer)) return;
    Unchecked("EquipRebornUI").Call("Refreshinfo", answer->eqid());
    ShowRewards(answer->receive());
}

void ReceivePBJewelStarUpResponse(NetMessage& message) {
    const auto answer = message.To<PBJewelStarUpResponse>();
    if (Refused(*answer)) return;
    Unchecked("JewelInformationUI").Call("SetId", answer->id());
    IfOpen("JewelAddStarTabUI").Call("ReceiveInfo");
    // The page is refreshed as a whole here, whereas a changed lock passes on the id of its one
    // jewel.
    IfOpen("PackUI").Call("RefreshJewel", wholePage);
    IfOpen("PackUI_JewelDecomposeUI").Call("ShowcanshooseJewel");
    PlaySound("jewelStarUp");
}

void ReceivePBJewelDecomposeResponse(NetMessage& message) {
    const auto answer = message.To<PBJewelDecomposeResponse>();
    if (Refused(*answer)) return;
    // The rewards come before the window is looked for, so they are shown even if the player has
    // closed it in the meantime. The sound needs the window.
    ShowRewards(answer->receive());
    if (const auto window = IfOpen("PackUI_JewelDecomposeUI")) {
        window.Call("RefreshInfo");
        PlaySound("deleteJewel");
    }
}

void ReceivePBJewelLockResponse(NetMessage& message) {
    const auto answer = message.To<PBJewelLockResponse>();
    if (Refused(*answer)) return;
    IfOpen("JewelInformationUI").Call("RefreshInfo");
    IfOpen("PackUI").Call("RefreshJewel", answer->id());
    IfOpen("PackUI_JewelDecomposeUI").Call("ShowcanshooseJewel");
}

const HandlerTable handlers = {
    HANDLER(PBDoEquipResponse, ReceivePBDoEquipResponse),
    HANDLER(PBEquipLevelUpResponse, ReceivePBEquipLevelUpResponse),
    HANDLER(PBEquipAwakeResponse, ReceivePBEquipAwakeResponse),
    HANDLER(PBEquipRebornResponse, ReceivePBEquipRebornResponse),
    HANDLER(PBJewelStarUpResponse, ReceivePBJewelStarUpResponse),
    HANDLER(PBJewelDecomposeResponse, ReceivePBJewelDecomposeResponse),
    HANDLER(PBJewelLockResponse, ReceivePBJewelLockResponse),
};

}  // namespace
}  // namespace lantern
