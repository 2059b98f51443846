/*
 * Reacts to the server's answers about converting, combining and setting gems. Each handler stops
 * at a refusal, then refreshes or closes the gem windows and plays a sound. Nothing is stored in
 * the session here: the windows get the equipped gems from the answer or are called without
 * arguments.
 */
#include "handlers/steps.h"
#include "net/messages/equip.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

void CloseWithSound(const std::string& window, const std::string& sound) {
    // Leaving early keeps the sound tied to a window that was really open.
    if (!IsOpen(window)) return;
    Close(window);
    PlaySound(sound);
}

void ReceivePBGemTransformResponse(NetMessage& message) {
    if (Refused(*message.To<PBGemTransformResponse>())) return;
    IfOpen("GemUI_GemTansUI").Call("Refreshinfo");
    // The sound belongs to this window alone; a transform made elsewhere stays silent.
    if (const auto window = IfOpen("GemUI_VolumeTransUI")) {
        window.Call("Refreshinfo");
        PlaySound("gemCange");
    }
}

void ReceivePBGemCombineResponse(NetMessage& message) {
    if (Refused(*message.To<PBGemCombineResponse>())) return;
    IfOpen("GemUI_ComposeUI").Call("Refreshinfo");
    IfOpen("GemUI_AutoComposeUI").Call("Refreshinfo");
    PlaySound("gem");
}

void ReceivePBEquipGemSetResponse(NetMessage& message) {
    const auto answer = message.To<PBEquipGemSetResponse>();
    if (Refused(*answer)) return;
    // The answer is handled alike for setting and removing, and the open window decides the sound:
    // the selection window gives "gemInlay", the information window "gemUnload".
    CloseWithSound("GemUI_SelectInlayGemUI", "gemInlay");
    CloseWithSound("GemUI_GeminformationUI", "gemUnload");
    IfOpen("GemUI").Call("refreshCurequipGems", answer->gem());
    IfOpen("EquipInfoTabUI").Call("ReceiveGeminfo", answer->gem());
}

void ReceivePBEquipGemCombineResponse(NetMessage& message) {
    if (Refused(*message.To<PBEquipGemCombineResponse>())) return;
    CloseIfOpen("GemUI_ComposeUI");
    // Called without gems, unlike after a set answer, which passes them along.
    IfOpen("GemUI").Call("refreshCurequipGems");
    IfOpen("EquipInfoTabUI").Call("ReceiveGeminfo");
    PlaySound("gem");
}

const HandlerTable handlers = {
    HANDLER(PBGemTransformResponse, ReceivePBGemTransformResponse),
    HANDLER(PBGemCombineResponse, ReceivePBGemCombineResponse),
    HANDLER(PBEquipGemSetResponse, ReceivePBEquipGemSetResponse),
    HANDLER(PBEquipGemCombineResponse, ReceivePBEquipGemCombineResponse),
};

}  // namespace
}  // namespace lantern
