/*
 * Finds the display name of an id by testing which id range it falls in and reading the row from
 * that range's table. An id outside the ranges and an id without a row both end in the same
 * placeholder text.
 */
#include "config/id_range.h"
#include "config/rows/attribute.h"
#include "config/rows/item.h"
#include "config/rows/player.h"
#include "core/change_game.h"
#include "data/data_manager.h"

namespace lantern::DataManager {
namespace {

// `column` picks the text field to read, for tables that hold more than one name.
template <class T>
std::optional<std::string> NameIn(int id, std::string T::*column = &T::name) {
    if (const auto row = T::Find(id)) return (*row).*column;
    return std::nullopt;
}

std::optional<std::string> NameOf(int id) {
    // There is no lower bound here, so negative ids are looked up among the attributes too.
    if (id <= IDMAX_MONEY) return NameIn<ConfigAttrBase>(id);
    if (InRange(id, IDMIN_ITEM, IDMAX_ITEM)) return NameIn<ConfigItem>(id);
    if (InRange(id, IDMIN_HERO, IDMAX_HERO)) return NameIn<ConfigHero>(id);
    if (InRange(id, IDMIN_PATCH, IDMAX_PATCH)) return NameIn<ConfigHeroChip>(id);
    if (InRange(id, IDMIN_JEWEL, IDMAX_JEWEL)) return NameIn<ConfigJewel>(id);
    if (InRange(id, IDMIN_EQUIP, IDMAX_EQUIP)) {
        // The game variant decides between the two names of a piece of equipment.
        return NameIn(id, IsChangeGame() ? &ConfigEquipment::name2 : &ConfigEquipment::name);
    }
    if (InRange(id, IDMIN_GEMS, IDMAX_GEMS)) return NameIn<ConfigGem>(id);
    if (InRange(id, IDMIN_PETS, IDMAX_PETS)) return NameIn<ConfigPet>(id);
    if (InRange(id, IDMIN_PETCHIP, IDMAX_PETCHIP)) return NameIn<ConfigPetChip>(id);
    if (InRange(id, IDMIN_OTHER, IDMAX_TITLE)) return NameIn<ConfigTitle>(id);
    if (InRange(id, IDMIN_HEAD, IDMAX_HEAD)) return NameIn<ConfigPlayerHeadRes>(id);
    if (InRange(id, IDMIN_FRAME, IDMAX_FRAME)) return NameIn<ConfigPlayerFrame>(id);
    if (InRange(id, IDMIN_BUBBLE, IDMAX_BUBBLE)) return NameIn<ConfigChatBubble>(id);
    return std::nullopt;
}

}  // namespace

std::string GetItemName(int itemID) {
    // An id 7 without a row would read "Unknown ID:7".
    return NameOf(itemID).value_or(fmt::format("Unknown ID:{}", itemID));
}

}  // namespace lantern::DataManager
