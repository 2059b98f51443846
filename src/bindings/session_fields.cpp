// The operations of `Database` that only read or write a field.

#include "core/game_manager.h"
#include "data/session.h"
#include "features/chat/markup.h"
#include "model/activity.h"
#include "model/mine.h"
#include "model/shop.h"
#include "net/messages/common.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

// Session() is called inside the lambdas and not once up front, so an operation works on the
// session of the moment and not on that of registration.
SCRIPT_BINDINGS(SessionFields) {
    // SetEventJewelShop takes no argument, as its value comes from shopinfo->next. Operations that
    // reach through a member such as vanityInfo, shopinfo or changenameinfo need that member to be
    // set first. CheckRedPacket asks whether the second text is a prefix of the first: "abc" with
    // "ab" gives true, "ab" with "abc" gives false, and an empty second text matches any first
    // one.
    lua::Facade(state, "Database")
        .Op("SetOpenServerlooktype", [](bool type) { Session()->ServerStartHomeinfo->firstlook = type; })
        .Op("SetVanitybeforid", [](int id) { Session()->vanityInfo->beforid = id; })
        .Op("SetPlayerIcon", [](int icon, int frame) { Session()->player->SetPlayerIcon(icon, frame); })
        .Op("SetbackguildUI", [](const std::string& ui) { Session()->backguildUI = ui; })
        .Op("SetEventJewelShop", [] { Session()->eventjewelshoptime = Session()->shopinfo->next; })
        .Op("SetChangeNameType", [](int num) { Session()->changenameinfo->type = num; })
        .Op("DicClear", [] { Session()->min->Clear(); })
        .Op("GetCardResult", [] { return lua::ToTable(Session()->curGetCardHeros); })
        .Op("GetEventIdsNow", [] { return lua::ToTable(Session()->EventIdArray); })
        .Op("PlatformTypeIndex", [] { return GameManager::Instance().platformType; })
        .Op("ReturnNewTitleId", [] { return lua::ToTable(Session()->ShowTitleRed); })
        .Op("RemoveTitleNew", [](int id) { Session()->ShowTitleRed.Remove(id); })

        .Op("HongBaoStr", &chat::TextAfterRedPacket)
        .Op("CheckRedPacket", [](std::string_view str, std::string_view str1) { return str.starts_with(str1); })
        .Op("ReadPackTable", [] { return lua::ToTable(Session()->readlt); })
        .Op("RemoveListData", [](const std::string& str) { Session()->readlt.Remove(str); })

        // An object of the class holds nothing.
        .Op("New", [] { return lua::State::Instance().NewTable(); });
}

}  // namespace lantern
