/*
 * Keeps the session's farms in step with the server's manor answers and passes the changes on to
 * the windows. Farms are held by slot: home and wish answers may be about the player's own farm or
 * a visited one, while the other handlers go through OwnFarm. The farm is written before a
 * window's ShowInfo is called, so that the window finds the new state. The home answer can also
 * take the player into the manor, and the harvest answer lets the scene ask again.
 */
#include "config/rows/manor.h"
#include "core/game_manager.h"
#include "data/prompts.h"
#include "features/common/time_texts.h"
#include "features/farm/manor_manager.h"
#include "handlers/steps.h"
#include "model/manor.h"
#include "net/messages/manor.pb.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr int plantedNote = 34020;

Held<ManorInfo> OwnFarm() {
    return Session()->manorinfo[ManorInfo::ownSlot];
}

// Both the count and the time must be reached. If the level's harvestNum is 10, an exp of 9 is not
// ripe even with no time left, nor is 10 with "00:00:01" to go. A level without a row is never
// ripe. The time is compared as text, so this depends on the format that "miao" yields.
bool IsRipe(const PBManorWish& wish) {
    const auto level = ConfigManorWish::Find(wish.level());
    return level && wish.exp() == level->harvestNum &&
           CommonFunManager::GetResidueTime(wish.nextharvest(), "miao") == "00:00:00";
}

void ReceivePBManorHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBManorHomeResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    // The type of a home answer is itself the slot of the farm that it describes.
    const auto farm = session->manorinfo[answer->type()];
    session->iseventmanor = false;
    const bool mayWish = answer->iswish() == 0;
    ReportEvent(EventSlot::farmWish, mayWish, mayWish);
    ReportEvent(EventSlot::farmHarvest, IsRipe(answer->wish()));
    // The flag is read and lowered in one step, so it covers a single answer. If it was up, the
    // farm is filled quietly and the player stays put; the next answer without it goes on to open
    // the manor.
    if (std::exchange(GameManager::Instance().GetManorhome, false)) return farm->SetPBManorHomeResponse(*answer);

    GUIManager::Instance().CloseAllUI();
    farm->SetPBManorHomeResponse(*answer);
    // Whose farm is shown has to be settled before the switch, as the scene is entered without
    // arguments.
    session->manorinfoshow = answer->type();
    session->manorfriendid = answer->friend_();
    SwitchTo(GameStatus::MANOR);
}

void ReceivePBManorOperationResponse(NetMessage& message) {
    const auto answer = message.To<PBManorOperationResponse>();
    if (Refused(*answer)) return;
    OwnFarm()->SetPBManorOperationResponse(*answer);
    switch (answer->type()) {
        case ManorInfo::boost: return IfOpen("Manor_FarmUI").Call("SetBuftime");
        // The manor is entered anew after the windows are closed, even if the player is standing
        // in it. The other two cases only refresh a window.
        case ManorInfo::changeTheme: GUIManager::Instance().CloseAllUI(); return SwitchTo(GameStatus::MANOR);
        case ManorInfo::raiseSkill: return IfOpen("Manor_SkillUI").Call("FreshInfo", answer->value());
    }
}

void ReceivePBManorWishResponse(NetMessage& message) {
    const auto answer = message.To<PBManorWishResponse>();
    if (Refused(*answer)) return;
    const auto farms = Session()->manorinfo;
    ReportEvent(EventSlot::farmWish, 0, false);
    // Only a vid of 0 together with a type of 0 means the player's own windmill.
    const bool atFriends = answer->vid() != 0 || answer->type() != 0;
    // The mark goes on the player's own farm, while the windmill itself is updated on the visited
    // one below.
    if (atFriends) farms[ManorInfo::ownSlot]->MarkWishedAt(answer->vid());
    const auto& farm = farms[atFriends ? ManorInfo::visitedSlot : ManorInfo::ownSlot];
    farm->SetPBManorWish(Share(answer, answer->info()));
    // Matches the home answer, where 0 means that a wish may still be made.
    farm->iswish = 1;
    if (const auto windmill = IfOpen("Manor_WindmillUI")) {
        windmill.Call("ShowInfo");
        PlaySound("Divine");
    }
    IfOpen("Manor_FriendUI").Call("ChangePreState", atFriends);
    ShowRewards(answer->reward());
}

void ReceivePBManorFieldResponse(NetMessage& message) {
    const auto answer = message.To<PBManorFieldResponse>();
    if (Refused(*answer)) return;
    const auto farm = OwnFarm();
    farm->SetPBManorFieldResponse(*answer);
    if (answer->type() == ManorInfo::raiseField) {
        IfOpen("Manor_FarmUI").Call("SetLevel", answer->fid());
        IfOpen("Manor_PlantUI").Call("ShowInfo", answer->fid());
    } else if (answer->type() == ManorInfo::plantField) {
        farm->SetFieldState(answer->fid(), ManorManager::FieldInfo::tilled, answer->crop());
        CloseIfOpen("Manor_PlantUI");
        ShowNote(plantedNote);
    }
}

void ReceivePBManorHarvestResponse(NetMessage& message) {
    const auto answer = message.To<PBManorHarvestResponse>();
    // Answered, even when refused: from now on whoever arms polling again may have the next request sent.
    const auto scene = ManorManager::Instance();
    // The scene is checked because the answer can arrive when there is none, as with a harvest
    // made while away.
    if (scene && answer->type() == ManorInfo::harvestNow) scene->HarvestAnswered();
    if (Refused(*answer)) return;
    const auto farm = OwnFarm();
    farm->SetPBManorHarvestResponse(*answer);
    if (answer->type() == ManorInfo::harvestNow) {
        farm->updatestate = true;
        ShowRewards(answer->reward());
        IfOpen("Manor_FarmUI").Call("ShowInfo");
    } else if (answer->type() == ManorInfo::harvestWhileAway) {
        // This reward is handed over for the offline tip and not shown from here.
        Database::GetManorOffLineTip(Kept(answer->reward()));
    }
}

void ReceivePBManorWishHarvestResponse(NetMessage& message) {
    const auto answer = message.To<PBManorWishHarvestResponse>();
    if (Refused(*answer)) return;
    OwnFarm()->SetPBManorWish(Share(answer, answer->info()));
    if (!IsOpen("Manor_WindmillRewardUI")) OpenWith("Manor_WindmillRewardUI").Call("ShowInfo", answer);
    IfOpen("Manor_WindmillUI").Call("ShowInfo");
    ShowRewards(answer->reward());
}

const HandlerTable handlers = {
    HANDLER(PBManorHomeResponse, ReceivePBManorHomeResponse),
    HANDLER(PBManorOperationResponse, ReceivePBManorOperationResponse),
    HANDLER(PBManorWishResponse, ReceivePBManorWishResponse),
    HANDLER(PBManorFieldResponse, ReceivePBManorFieldResponse),
    HANDLER(PBManorHarvestResponse, ReceivePBManorHarvestResponse),
    HANDLER(PBManorWishHarvestResponse, ReceivePBManorWishHarvestResponse),
};

}  // namespace
}  // namespace lantern
