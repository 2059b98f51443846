/*
 * Passes the server's answers about runes on to the windows that show them. Each handler stops at
 * a refusal, shows any rewards, and then tells first the window of the action and after it the
 * wider ones. No handler here stores rune data in the session.
 */
#include "handlers/steps.h"
#include "net/messages/pet.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* runeWindow = "RuneinfoUI";

void ReceivePBRuneLevelUpResponse(NetMessage& message) {
    if (Refused(*message.To<PBRuneLevelUpResponse>())) return;
    IfOpen("RuneinfoUI_LevelUpUI").Call("RefreshLevelInfo");
    IfOpen(runeWindow).Call("RefreshLevelInfo");
    IfOpen("TeamInfoUI").Call("ReceivePBTeamIntensify");
}

void ReceivePBRuneStarUpResponse(NetMessage& message) {
    if (Refused(*message.To<PBRuneStarUpResponse>())) return;
    IfOpen("RuneinfoUI_UpStarUI").Call("ReceiveStarup");
    IfOpen(runeWindow).Call("RefreshStarup");
}

void ReceivePBRuneAwakeResponse(NetMessage& message) {
    // A refusal shows its note and also fetches the pet list again, which the other handlers here
    // don't do.
    if (Refused(*message.To<PBRuneAwakeResponse>())) return Server().SendPBPetListRequest();
    IfOpen("RuneinfoUI_AwakeUI").Call("ReceiveAwake");
    IfOpen(runeWindow).Call("RefreshAwakeInfo");
}

void ReceivePBRuneRebornResponse(NetMessage& message) {
    const auto answer = message.To<PBRuneRebornResponse>();
    // Tests the result directly instead of through `Refused`, so a refusal ends here without a
    // note.
    if (!answer->result().empty()) return;
    // Passed to the window in place of a rune, so that it refreshes with none chosen.
    constexpr int noRune = -1;
    ShowRewards(answer->items());
    IfOpen("RuneRebornUI").Call("Refreshinfo", noRune);
}

void ReceivePBRuneDecomposeResponse(NetMessage& message) {
    const auto answer = message.To<PBRuneDecomposeResponse>();
    if (Refused(*answer)) return;
    ShowRewards(answer->curs());
    IfOpen("RuneDecomposeUI").Call("Recievedecompose");
}

const HandlerTable handlers = {
    HANDLER(PBRuneLevelUpResponse, ReceivePBRuneLevelUpResponse),
    HANDLER(PBRuneStarUpResponse, ReceivePBRuneStarUpResponse),
    HANDLER(PBRuneAwakeResponse, ReceivePBRuneAwakeResponse),
    HANDLER(PBRuneRebornResponse, ReceivePBRuneRebornResponse),
    HANDLER(PBRuneDecomposeResponse, ReceivePBRuneDecomposeResponse),
};

}  // namespace
}  // namespace lantern
