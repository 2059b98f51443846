// The connection and the request senders.

#include <google/protobuf/message.h>

#include "bindings/delegates.h"
#include "net/send/message_send.h"
#include "net/tcp_connect.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

using Numbers = std::vector<int>;

/// The senders whose last argument a script may leave out.
void BindSendersWithOptions(lua::Class<MessageSend>& senders) {
    // The C++ senders want all their arguments. These wrappers take the last one as an optional
    // and fill in a neutral value, so older and shorter calls from scripts work next to full ones.
    // Only the last argument may be missing; the ones before it are still required.
    senders
        .Method("SendChat",
                [](MessageSend& send, int chan, const std::string& info, int target, std::optional<std::string> sound) {
                    // A missing sound is passed on as an empty string: a call with channel 1, text
                    // "hi" and target 0 becomes `SendChat(1, "hi", 0, "")`.
                    send.SendChat(chan, info, target, sound.value_or(""));
                })
        .Method("SendPBActDailyOperationRequest",
                [](MessageSend& send, int aid, std::optional<Numbers> param) {
                    // A missing list becomes an empty one, so the sender receives a list either
                    // way and cannot tell the two cases apart. An `aid` of 3 alone is sent on as 3
                    // with no numbers.
                    send.SendPBActDailyOperationRequest(aid, param.value_or(Numbers()));
                })
        // Scripts pass a list here as they do for the end of a fight, but the request has no field for it.
        .Method("SendPBExitFightRequest",
                [](MessageSend& send, int type, std::optional<Numbers>) { send.SendPBExitFightRequest(type); });
}

}  // namespace

SCRIPT_BINDINGS(Connection) {
    // Published beside the connection so that scripts can name a network state instead of writing
    // its number.
    lua::Enum<NetState>(state, "NetState");
    // Scripts reach the one connection through `Instance`, read its state from `CurNetState`, and
    // open or drop it by method. `Connectcallback` hands back the function it is given, so a
    // wrapped callback reaches `Connect` as the plain function it was.
    lua::Class<TcpConnect>(state, "TcpConnect")
        .Instance()
        .Field("CurNetState", &TcpConnect::CurNetState)
        .Method("Connect", &TcpConnect::Connect)
        .Method("DropConnect", &TcpConnect::DropConnect)
        // A callback is a plain function; this is for scripts that wrap theirs.
        .Static("Connectcallback", &Wrapped);
}

// Makes the request senders callable from scripts. Except for those in `BindSendersWithOptions`,
// they are bound as direct member pointers, so a script passes the same arguments in the same
// order as C++ code would. The names are the C++ names, odd spellings such as
// `SendPBDunMoneyHomeRequset` included, and scripts depend on them: renaming a C++ method is
// harmless as long as the quoted name stays.
SCRIPT_BINDINGS(Senders) {
    // A named variable, unlike the other bindings, because the helper takes the class by non-const
    // reference, which a temporary cannot bind to. The helper and the chain below then add to the
    // same class.
    lua::Class<MessageSend> senders(state, "MessageSend");
    // The three senders bound by the helper are left out of the list below. A plain member pointer
    // there would ask scripts for exactly the C++ arguments, without the optional last one.
    BindSendersWithOptions(senders);
    // `Send` has two forms: one takes a protobuf message, the other a number and a string. The
    // first is declared on the base class `Message`, so it accepts any generated message type and
    // serves requests that have no sender of their own in this list. A new sender belongs in this
    // chain if scripts always pass all its arguments, and in the helper above if the last may be
    // left out. An overloaded one needs `Taking` for each form, as here, to say which is meant.
    senders.Instance()
        .Method("Send", lua::Taking<const google::protobuf::Message&>(&MessageSend::Send))
        .Method("Send", lua::Taking<int, const std::string&>(&MessageSend::Send))
        .Method("SendVersionRequest", &MessageSend::SendVersionRequest)
        .Method("SendPreRegistRequest", &MessageSend::SendPreRegistRequest)
        .Method("SendPreLoginRequest", &MessageSend::SendPreLoginRequest)
        .Method("SendLoginRequest", &MessageSend::SendLoginRequest)
        .Method("SendAreaListRequest", &MessageSend::SendAreaListRequest)
        .Method("SendSessionRequest", &MessageSend::SendSessionRequest)
        .Method("SendReLoginRequest", &MessageSend::SendReLoginRequest)
        .Method("SendCreateRequest", &MessageSend::SendCreateRequest)
        .Method("SendPlayerRequest", &MessageSend::SendPlayerRequest)
        .Method("SendPBStartFightRequest", &MessageSend::SendPBStartFightRequest)
        .Method("SendPBEndFightRequestUseList", &MessageSend::SendPBEndFightRequestUseList)
        .Method("SendPBEndFightRequest", &MessageSend::SendPBEndFightRequest)
        .Method("SendPing", &MessageSend::SendPing)
        .Method("SendPBAddPointRequest", &MessageSend::SendPBAddPointRequest)
        .Method("SendPBProfilesRequest", &MessageSend::SendPBProfilesRequest)
        .Method("SendPBMainCityRequest", &MessageSend::SendPBMainCityRequest)
        .Method("SendPlayerGuide", &MessageSend::SendPlayerGuide)
        .Method("SendCollectInfo", &MessageSend::SendCollectInfo)
        .Method("SendPBBagRequest", &MessageSend::SendPBBagRequest)
        .Method("SendPBJewelDecomposeRequest", &MessageSend::SendPBJewelDecomposeRequest)
        .Method("SendPBHeroListRequest", &MessageSend::SendPBHeroListRequest)
        .Method("SendPBTeamListRequest", &MessageSend::SendPBTeamListRequest)
        .Method("SendPBPetListRequest", &MessageSend::SendPBPetListRequest)
        .Method("SendPBPetOutputHomeRequest", &MessageSend::SendPBPetOutputHomeRequest)
        .Method("SendPBPetOutputEndRequest", &MessageSend::SendPBPetOutputEndRequest)
        .Method("SendPBMailListRequest", &MessageSend::SendPBMailListRequest)
        .Method("SendPBTaskListRequest", &MessageSend::SendPBTaskListRequest)
        .Method("SendPBTitleHomeRequest", &MessageSend::SendPBTitleHomeRequest)
        .Method("SendPBAchieveHomeRequest", &MessageSend::SendPBAchieveHomeRequest)
        .Method("SendPBBoxHomeRequest", &MessageSend::SendPBBoxHomeRequest)
        .Method("SendPBSpellHitPlayRequest", &MessageSend::SendPBSpellHitPlayRequest)
        .Method("SendPBConstellationHomeRequest", &MessageSend::SendPBConstellationHomeRequest)
        .Method("SendPBShopHomeRequest", &MessageSend::SendPBShopHomeRequest)
        .Method("SendPBVIPHomeRequest", &MessageSend::SendPBVIPHomeRequest)
        .Method("SendPBMoneyPotHomeRequest", &MessageSend::SendPBMoneyPotHomeRequest)
        .Method("SendPBDungeonsRequest", &MessageSend::SendPBDungeonsRequest)
        .Method("SendPBDunMoneyHomeRequset", &MessageSend::SendPBDunMoneyHomeRequset)
        .Method("SendPBArenaHomeRequest", &MessageSend::SendPBArenaHomeRequest)
        .Method("SendPBEncourageRequest", &MessageSend::SendPBEncourageRequest)
        .Method("SendPBMineHomeRequest", &MessageSend::SendPBMineHomeRequest)
        .Method("SendPBVisionalHomeRequest", &MessageSend::SendPBVisionalHomeRequest)
        .Method("SendPBOreHomeRequest", &MessageSend::SendPBOreHomeRequest)
        .Method("SendPBFindOreRequest", &MessageSend::SendPBFindOreRequest)
        .Method("SendPBDartHomeRequest", &MessageSend::SendPBDartHomeRequest)
        .Method("SendPBRefreshDartRequest", &MessageSend::SendPBRefreshDartRequest)
        .Method("SendPBSinglePkRequest", &MessageSend::SendPBSinglePkRequest)
        .Method("SendPBGodFightHomeRequest", &MessageSend::SendPBGodFightHomeRequest)
        .Method("SendPBXLHomeRequest", &MessageSend::SendPBXLHomeRequest)
        .Method("SendPBLeagueBossFightHomeRequest", &MessageSend::SendPBLeagueBossFightHomeRequest)
        .Method("SendPBFriendListRequest", &MessageSend::SendPBFriendListRequest)
        .Method("SendPBGuildHomeRequest", &MessageSend::SendPBGuildHomeRequest)
        .Method("SendPBGuildListRequest", &MessageSend::SendPBGuildListRequest)
        .Method("SendPBGuildLogRequest", &MessageSend::SendPBGuildLogRequest)
        .Method("SendPBGuildAppliesRequest", &MessageSend::SendPBGuildAppliesRequest)
        .Method("SendPBGuildTaskHomeRequest", &MessageSend::SendPBGuildTaskHomeRequest)
        .Method("SendPBGTowerHomeRequest", &MessageSend::SendPBGTowerHomeRequest)
        .Method("SendPBGTowerOpenRequest", &MessageSend::SendPBGTowerOpenRequest)
        .Method("SendPBGuildPkHomeRequest", &MessageSend::SendPBGuildPkHomeRequest)
        .Method("SendPBGBattleHomeRequest", &MessageSend::SendPBGBattleHomeRequest)
        .Method("SendPBDailyHomeRequest", &MessageSend::SendPBDailyHomeRequest)
        .Method("SendPBActivityHomeRequest", &MessageSend::SendPBActivityHomeRequest)
        .Method("SendPBWorshipInfoRequest", &MessageSend::SendPBWorshipInfoRequest)
        .Method("SendPBFirstPayRequest", &MessageSend::SendPBFirstPayRequest)
        .Method("SendPBMoleActivityOperationRequest", &MessageSend::SendPBMoleActivityOperationRequest)
        .Method("SendPBManorHarvestRequest", &MessageSend::SendPBManorHarvestRequest);
}

}  // namespace lantern
