/*
 * Lets scripts ask the player to buy, show rewards and costs, jump between windows, and use music
 * and the clipboard. The entries are split over two tables, Database and CommonFunManager, after
 * the namespaces that hold the native functions.
 */
#include "data/prompts.h"

#include "assets/music_manager.h"
#include "features/common/lost_connection.h"
#include "features/common/navigation.h"
#include "net/messages/common.pb.h"
#include "platform/device/clipboard.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Prompts) {
    lua::Facade(state, "Database")
        .Op("DiamondCanBuy", &Database::DiamondCanBuy)
        .Op("CoinCanBuy", &Database::CoinCanBuy)
        .Op("ShowGetRewards", &Database::ShowGetRewards)
        .Op("ShowCostItems", &Database::ShowCostItems)
        .Op("GetRewards", &Database::GetRewards)
        .Op("SendGuwuTry", &Database::SendGuwuTry)
        .Op("AddpidTodislist", &Database::AddpidTodislist)
        .Op("GetManorOffLineTip", &Database::GetManorOffLineTip)
        .Op("SetChangeState", &Database::SetChangeState);

    using namespace CommonFunManager;
    // Kept in a variable because the loop at the end adds more names to the same table. The music
    // and clipboard entries are lambdas so that the singleton is fetched for the script, which
    // then passes only the text.
    lua::Facade common(state, "CommonFunManager");
    common.Op("OpenWindowToJump", &OpenWindowToJump)
        .Op("OpenSpecialUI", &OpenSpecialUI)
        .Op("PlayerDetailUICanJump", &PlayerDetailUICanJump)
        .Op("IsHomeState", &IsHomeState)
        .Op("UseVitItem", &UseVitItem)
        .Op("ShowAward", &ShowAward)
        .Op("DropConnect", &DropConnect)
        .Op("OpenNote", &OpenNote)
        .Op("AudioMusicSoud", [](const std::string& ClipName) { MusicManager::Instance().PlayMusicClip(ClipName); })
        .Op("CopyStr", [](const std::string& str) { Clipboard::Instance().SetText(str); })
        .Op("pasteStr", [] { return Clipboard::Instance().Text(); });
    // Scripts call these, and nothing is to happen. The announcement is the browser's to close.
    for (const char* name : {"CloseNote", "ChangeCityRole", "CheckOpenGuidePanel", "CheckOpenGuidePanelNew"}) {
        // An empty function is needed because a name that is absent reads as nil in Lua, and
        // calling nil raises an error.
        common.Op(name, [] {});
    }
}

}  // namespace lantern
