/*
 * Keeps the session's pets and pet chips up to date and tells the pet windows what changed. The
 * data arrives through the list answer and the refresh push, which both go through
 * KeepPetsAndChips. The answers to combining, raising, decomposing and rebirth store nothing
 * themselves and only refresh windows or show rewards. Equipping is the exception: it writes the
 * pet straight into the team's slot.
 */
#include "handlers/steps.h"
#include "model/pet.h"
#include "model/team.h"
#include "net/messages/pet.pb.h"
#include "net/messages/team.pb.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* petWindow = "PetinfoUI";

/// Adds and replaces; what is not named stays.
void KeepPetsAndChips(PetPackInfo& pack, const auto& list) {
    // Entries are keyed by id, so a pet sent again replaces the old one and a new id is added.
    for (const auto& pet : list.pets()) pack.pets.Set(pet.id(), PetInfo::From(pet));
    for (const auto& chip : list.chips()) pack.chips.Set(chip.cid(), Kept(chip));
}

void ReceivePBPetListResponse(NetMessage& message) {
    KeepPetsAndChips(*Session()->petPackInfo, *message.To<PBPetListResponse>());
}

void ReceivePBRefreshPetList(NetMessage& message) {
    const auto push = message.To<PBRefreshPetList>();
    const auto pack = Session()->petPackInfo;
    KeepPetsAndChips(*pack, *push);
    // Removal comes last, so a chip that is both listed and named here ends up removed.
    for (const int cid : push->chipids()) pack->chips.Remove(cid);
}

void ReceivePBPetCombineResponse(NetMessage& message) {
    if (Refused(*message.To<PBPetCombineResponse>())) return;
    IfOpen("PetPackUI").Call("Refreshcombine");
}

void ReceivePBPetLevelUpResponse(NetMessage& message) {
    // When raising a level is refused, the list is requested again, and its answer overwrites the
    // local pets with the server's state. Raising stars and awakening do the same.
    if (Refused(*message.To<PBPetLevelUpResponse>())) return Server().SendPBPetListRequest();
    // Both the dialog and the pet window behind it show the level, so each is told.
    IfOpen("PetinfoUI_LevelUpUI").Call("RefreshLevelInfo");
    IfOpen(petWindow).Call("RefreshLevelInfo");
}

void ReceivePBPetStarUpResponse(NetMessage& message) {
    if (Refused(*message.To<PBPetStarUpResponse>())) return Server().SendPBPetListRequest();
    IfOpen("PetinfoUI_UpStarUI").Call("ReceiveStarup");
    IfOpen(petWindow).Call("RefreshStarup");
}

void ReceivePBPetAwakeResponse(NetMessage& message) {
    if (Refused(*message.To<PBPetAwakeResponse>())) return Server().SendPBPetListRequest();
    IfOpen("PetinfoUI_AwakeUI").Call("ReceiveAwake");
    IfOpen(petWindow).Call("RefreshAwakeInfo");
}

void ReceivePBPetChipsDecomposeResponse(NetMessage& message) {
    const auto answer = message.To<PBPetChipsDecomposeResponse>();
    if (Refused(*answer)) return;
    ShowRewards(answer->items());
    IfOpen("PetChipDecomposeUI").Call("Recievedecompose");
}

void ReceivePBPetRebornResponse(NetMessage& message) {
    const auto answer = message.To<PBPetRebornResponse>();
    if (Refused(*answer)) return;
    ShowRewards(answer->items());
    IfOpen("PetRebornUI").Call("ReceiveRebron");
}

/// The way back skips the window of the pet that was replaced.
void LeavePetChoice(const std::string& choice) {
    GUIManager& gui = GUIManager::Instance();
    // The last entry is at Count() - 1, so this is the one below it: with 3 entries, index 1. With
    // fewer than 2 it is negative, and the check below skips the removal.
    const int previous = gui.openQueue.Count() - 2;
    // Only a pet window directly below is removed; anything else stays on the way back.
    if (previous >= 0 && gui.openQueue[previous]->uiName == petWindow) {
        gui.openQueue.RemoveAt(previous);
        gui.SetAllUIState(true);
    }
    gui.OpenRecord(choice);
    Close(choice);
}

void ReceivePBPetEquipResponse(NetMessage& message) {
    const auto answer = message.To<PBPetEquipResponse>();
    if (Refused(*answer)) return;
    const auto slot = Session()->teamListInfo[answer->tid()]->list[answer->pos()];
    // The slot is changed in place through mutable_pets, so the session's team holds the new pet
    // before any window is called.
    At(*slot->mutable_pets(), answer->index()) = answer->eid();
    // The choice window is left first, and the pet window is told only if it is open after that.
    if (IsOpen("SelectPetUI")) LeavePetChoice("SelectPetUI");
    IfOpen(petWindow).Call("ReceiveDownpet");
}

const HandlerTable handlers = {
    HANDLER(PBPetListResponse, ReceivePBPetListResponse),
    HANDLER(PBRefreshPetList, ReceivePBRefreshPetList),
    HANDLER(PBPetCombineResponse, ReceivePBPetCombineResponse),
    HANDLER(PBPetLevelUpResponse, ReceivePBPetLevelUpResponse),
    HANDLER(PBPetStarUpResponse, ReceivePBPetStarUpResponse),
    HANDLER(PBPetAwakeResponse, ReceivePBPetAwakeResponse),
    HANDLER(PBPetChipsDecomposeResponse, ReceivePBPetChipsDecomposeResponse),
    HANDLER(PBPetRebornResponse, ReceivePBPetRebornResponse),
    HANDLER(PBPetEquipResponse, ReceivePBPetEquipResponse),
};

}  // namespace
}  // namespace lantern
