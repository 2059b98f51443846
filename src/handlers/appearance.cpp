// How the player looks to others, and how they look in the city.

#include "base/sort.h"
#include "city/city.h"
#include "core/game_manager.h"
#include "handlers/steps.h"
#include "model/scene_player.h"
#include "net/messages/player.pb.h"
#include "net/messages/vip.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

/// What an icon-edit answer has changed.
enum Edited { chatBubble = 1, followerHero, followerPet };

// The answer's type picks one change: 1 sets the chat bubble from `bid`, 2 the following hero and
// 3 the ride, both from `hid`. With another type the player stays as before, and just the closing
// call to `ChangeHomeUI` is made.
void ReceivePBEditIconResponse(NetMessage& message) {
    const auto answer = message.To<PBEditIconResponse>();
    if (Refused(*answer)) return;
    const auto player = Session()->player;
    if (answer->type() == chatBubble) {
        player->attrs[PlayerAttrEnum::CHAT_BUBBLE] = answer->bid();
        IfOpen("ChatUISelectbubbleUI").Call("ReceiveChangebubble", answer);
    } else if (answer->type() == followerHero) {
        player->follow = answer->hid();
        IfOpen("RoleinfoUI").Call("ReceivePBEditIconResponse", answer->hid());
    } else if (answer->type() == followerPet) {
        player->ride = answer->hid();
        City::Instance().ChangeRide();
        IfOpen("PetinfoUI").Call("ReceiveRide", answer->hid());
    }
    IfOpen("ChangeHomeUI").Call("ProtoReceive", answer);
}

void ReceivePBIconFrameResponse(NetMessage& message) {
    const auto answer = message.To<PBIconFrameResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    // Each list is replaced whole, not merged, so what the answer leaves out is no longer in the
    // session.
    session->playerIcon = ToList(answer->icons());
    session->playerFrame = ToList(answer->frames());
    session->playerBubble = ToList(answer->bubbles());
    session->playerEmojis = Kept(answer->phizs());
    IfOpen("ChangeHomeUI").Call("HomeREsponse", answer);
}

void ReceivePBEditNickNameRequest(NetMessage& message) {
    const auto answer = message.To<PBEditNickNameResponse>();
    if (Refused(*answer)) return;
    // The session gets the name first, because `PlayerInfoUI` is told of the change without being
    // given the name.
    Session()->player->name = answer->nickname();
    IfOpen("PlayerInfoUI").Call("ReceiveChangeName");
    IfOpen("MainBtnUI").Call("SetPlayerName", answer->nickname());
    GameManager::Instance().ChangePlayerName(answer->nickname());
}

void ReceivePBMainCityResponse(NetMessage& message) {
    const auto answer = message.To<PBMainCityResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    // These two assignments swap the contents of the session's lists, not the list objects
    // themselves.
    session->ScenePlayeractives.Items() = RecordsFrom<ScenePlayerInfo>(answer->actives()).Items();
    session->ScenePlayershows.Items() = RecordsFrom<ScenePlayerInfo>(answer->shows()).Items();
    // Sorting by `pid` makes the order independent of the one the server sent. It has to happen
    // before the city is told to show the players.
    SortBy(session->ScenePlayershows, [](const auto& shown) { return shown->pid; });
    City::Instance().ShowOtherPlayers();
}

void ReceivePBPlayerFashionResponse(NetMessage& message) {
    constexpr int leavesWornFashion = 2;
    const auto answer = message.To<PBPlayerFashionResponse>();
    // Operation 2 ends here as a refusal does: neither the attribute nor the window is touched.
    if (Refused(*answer) || answer->operation() == leavesWornFashion) return;
    Session()->player->attrs[PlayerAttrEnum::FASHION] = answer->fashion();
    IfOpen("FashionUI").Call("ReceivePBPlayerFashionResponse", answer);
}

// Ties each message type to its handler. `ReceivePBEditNickNameRequest` stands under the response,
// which is also the type it unpacks.
const HandlerTable handlers = {
    HANDLER(PBPlayerFashionResponse, ReceivePBPlayerFashionResponse),
    HANDLER(PBEditIconResponse, ReceivePBEditIconResponse),
    HANDLER(PBIconFrameResponse, ReceivePBIconFrameResponse),
    HANDLER(PBEditNickNameResponse, ReceivePBEditNickNameRequest),
    HANDLER(PBMainCityResponse, ReceivePBMainCityResponse),
};

}  // namespace
}  // namespace lantern
