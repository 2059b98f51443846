// What the bag holds: one full list, and then pushes of what was added, changed and removed.

#include "config/id_range.h"
#include "config/rows/global.h"
#include "config/rows/hero.h"
#include "data/gear_offers.h"
#include "data/upgrade_checks.h"
#include "handlers/steps.h"
#include "model/bag_info.h"
#include "net/messages/item.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

enum Page { itemPage, jewelPage, equipPage, runePage };

/// New equipment is offered for wearing from the first of these levels until the second: rows of `ConfigGlobal`.
constexpr int shortcutFromLevel = 2008;
constexpr int shortcutUntilLevel = 2009;

/// Makes the bag window redraw a whole page rather than one entry.
constexpr int wholePage = -1;

void SetCapacity(BagInfo& bag, int page, int capacity) {
    if (page == itemPage) bag.propmax = capacity;
    if (page == jewelPage) bag.jewelmax = capacity;
    if (page == equipPage) bag.equipmax = capacity;
    if (page == runePage) bag.runemax = capacity;
}

void ReceivePBBagResponse(NetMessage& message) {
    const auto answer = message.To<PBBagResponse>();
    if (Refused(*answer)) return;
    const auto bag = Session()->bagInfo;
    for (const auto& item : answer->items()) bag->allPropInfo.Set(item.bid(), Kept(item));
    for (const auto& jewel : answer->jewels()) {
        bag->allJewelinfodic.Set(jewel.uid(), Jewelinfo::From(jewel));
        SideStep([&] { Database::CheckJeweladdstar(jewel.uid()); });
    }
    for (const auto& equip : answer->equips()) bag->allEquipInfo.Set(equip.uid(), Kept(equip));
    for (const auto& rune : answer->runes()) bag->allRuneinfoodic.Set(rune.uid(), Runeinfo::From(rune));
    for (const auto& gem : answer->gems()) bag->allGemInfo.Set(gem.bid(), Kept(gem));
    // The full bag gives the rune page the jewel page's capacity; only the capacity answer sets it apart.
    for (const int page : {itemPage, jewelPage, equipPage}) {
        if (page < answer->capacity_size()) SetCapacity(*bag, page, answer->capacity(page));
    }
    bag->runemax = bag->jewelmax;
    SideStep(Database::CheckteamEquipsPutGem);
}

void OfferForWearing(const Held<PBEquipInfo>& equip) {
    if (!IsOpen("MainBtnUI")) return;
    const int level = Session()->player->level;
    if (level >= GlobalParam(shortcutFromLevel) && level < GlobalParam(shortcutUntilLevel)) {
        Database::CheckShortcutEquip(equip);
    }
}

void RefreshEquipment(BagInfo& bag, const google::protobuf::RepeatedPtrField<PBEquipInfo>& equips) {
    if (equips.empty()) return;
    for (const auto& equip : Kept(equips)) {
        if (!bag.allEquipInfo.Contains(equip->uid())) SideStep([&] { OfferForWearing(equip); });
        bag.allEquipInfo.Set(equip->uid(), equip);
    }
    IfOpen("PackUI").Call("RefreshEquip", equips.size() == 1 ? equips[0].uid() : wholePage);
}

void ReceivePBRefreshBag(NetMessage& message) {
    const auto push = message.To<PBRefreshBag>();
    const auto bag = Session()->bagInfo;
    for (const auto& item : push->items()) bag->allPropInfo.Set(item.bid(), Kept(item));
    RefreshEquipment(*bag, push->equips());
    for (const auto& jewel : push->jewels()) {
        bag->allJewelinfodic.Set(jewel.uid(), Jewelinfo::From(jewel));
        IfOpen("JewelInformationUI").Call("RefreshInfo");
    }
    for (const auto& rune : push->runes()) {
        bag->allRuneinfoodic.Set(rune.uid(), Runeinfo::From(rune));
        IfOpen("RuneinfoUI").Call("RefreshAwakeInfo");
    }
    if (push->runes_size() == 1) IfOpen("PackUI").Call("RefreshRune", push->runes(0).uid());
    for (const auto& gem : push->gems()) bag->allGemInfo.Set(gem.bid(), Kept(gem));
    if (!push->gems().empty()) IfOpen("GemUI").Call("Receivegems");
}

void RemoveItem(BagInfo& bag, int id) {
    bag.allPropInfo.Remove(id);
    if (!InRange(id, IDMIN_PATCH, IDMAX_PATCH)) return;
    // As every change of a chip count, this one also drops the hero's table that scripts were given, so that the next
    // script to ask sees no chips, not those just taken away.
    if (const auto chip = ConfigHeroChip::Find(id)) bag.SetHeroChipInfo(chip->heroId, 0);
}

/// Runes are the bag window's to remove, whenever it hears of them. When none does, the handler removes them itself:
/// nobody else would, and the bag would go on holding runes that the server has taken away.
void RemoveRunes(GameData& session, const std::shared_ptr<PBRemoveBag>& push) {
    auto runes = session.bagInfo->allRuneinfoodic;
    bool heard = false;
    const auto tell = [&](const WindowScript& window, const char* function) {
        heard = heard || window;
        window.Call(function, push);
    };
    if (IsOpen("RuneinfoUI_UpStarUI") || IsOpen("RuneinfoUI_AwakeUI")) {
        const int spent = std::min(session.starupCostNum, session.allbaseOnlyRune.Count());
        for (int i = 0; i < spent; ++i) runes.Remove(session.allbaseOnlyRune[i]);
        tell(IfOpen("PackUI"), "RefreshpartRune");
    }
    if (IsOpen("RuneDecomposeUI")) tell(Unchecked("PackUI"), "RefreshDecomposetRune");
    if (heard) return;
    for (const int uid : push->runes()) runes.Remove(uid);
}

void ReceivePBRemoveBag(NetMessage& message) {
    const auto push = message.To<PBRemoveBag>();
    const auto session = Session();
    const auto bag = session->bagInfo;
    for (const int id : push->items()) RemoveItem(*bag, id);
    for (const int uid : push->equips()) bag->allEquipInfo.Remove(uid);
    for (const int uid : push->jewels()) bag->allJewelinfodic.Remove(uid);
    if (!push->runes().empty()) RemoveRunes(*session, push);
    for (const int id : push->gems()) bag->allGemInfo.Remove(id);
}

void ReceivePBPackCapacityResponse(NetMessage& message) {
    const auto answer = message.To<PBPackCapacityResponse>();
    if (Refused(*answer)) return;
    SetCapacity(*Session()->bagInfo, answer->type(), answer->capacity());
    IfOpen("PackUI").Call("Refreshcapacity");
}

void ReceivePBSellResponse(NetMessage& message) {
    const auto answer = message.To<PBSellResponse>();
    if (Refused(*answer)) return;
    CloseIfOpen("PackUI_ItemSellUI");
    if (answer->type() == itemPage) IfOpen("PackUI").Call("RefreshPropPanel");
    if (answer->type() == equipPage) IfOpen("PackUI").Call("RefreshEquip", wholePage);
    ShowRewards(answer->money());
}

const HandlerTable handlers = {
    HANDLER(PBBagResponse, ReceivePBBagResponse),   HANDLER(PBRefreshBag, ReceivePBRefreshBag),
    HANDLER(PBRemoveBag, ReceivePBRemoveBag),       HANDLER(PBPackCapacityResponse, ReceivePBPackCapacityResponse),
    HANDLER(PBSellResponse, ReceivePBSellResponse),
};

}  // namespace
}  // namespace lantern
