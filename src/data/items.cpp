/*
 * Maps an item id to its config table, its icon and the amount the player holds. The three public
 * functions each test the id ranges on their own, and they do not cover the same kinds, so a new
 * kind of id has to be added to each chain that should know it. Amounts come from the session: the
 * player's attributes and money, the guild's attributes, and the bag.
 */
#include "data/items.h"

#include "base/log.h"
#include "config/rows/attribute.h"
#include "config/rows/equipment.h"
#include "config/rows/hero.h"
#include "config/rows/item.h"
#include "config/rows/jewel.h"
#include "config/rows/player.h"
#include "config/rows/rune.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "data/tables.h"
#include "model/bag_info.h"
#include "model/guild.h"
#include "model/hero_info.h"
#include "net/messages/item.pb.h"

namespace lantern::Database {
namespace {

constexpr int firstGuildAttrId = 601;
constexpr int lastGuildAttrId = 605;

// Shared by the icon lookup and the count, which log here and then answer with a default instead
// of throwing.
void LogUnknown(int itemID) {
    LogError("物品id {}错误！", itemID);
}

const char* TableName(int id) {
    if (id <= IDMAX_MONEY) return "ConfigAttrBase";
    if (InRange(id, IDMIN_ITEM, IDMAX_ITEM)) return "ConfigItem";
    if (InRange(id, IDMIN_HERO, IDMAX_HERO)) return "ConfigHero";
    if (InRange(id, IDMIN_PATCH, IDMAX_PATCH)) return "ConfigHeroChip";
    if (InRange(id, IDMIN_JEWEL, IDMAX_JEWEL)) return "ConfigJewel";
    if (InRange(id, IDMIN_EQUIP, IDMAX_EQUIP)) return "ConfigEquipment";
    if (InRange(id, IDMIN_RUNE, IDMAX_RUNE)) return "ConfigRuneInfo";
    return "";
}

// A missing row gives nothing, which callers can tell apart from a row whose icon is empty.
template <class Table>
std::optional<std::string> IconIn(int id) {
    const auto row = Table::Find(id);
    return row ? std::optional(row->icon) : std::nullopt;
}

/// 0 for an unknown chip.
int HeroOfChip(int chipId) {
    const auto chip = ConfigHeroChip::Find(chipId);
    return chip ? chip->heroId : 0;
}

std::optional<std::string> IconOf(int id) {
    // Unlike in `TableName`, a negative id is refused here and ends up logged as unknown.
    if (id >= 0 && id <= IDMAX_MONEY) return IconIn<ConfigAttrBase>(id);
    if (InRange(id, IDMIN_ITEM, IDMAX_ITEM)) return IconIn<ConfigItem>(id);
    if (InRange(id, IDMIN_HERO, IDMAX_HERO)) return IconIn<ConfigHero>(id);
    // A chip shows the icon of its hero. An unknown chip leads to a lookup of hero 0.
    if (InRange(id, IDMIN_PATCH, IDMAX_PATCH)) return IconIn<ConfigHero>(HeroOfChip(id));
    if (InRange(id, IDMIN_JEWEL, IDMAX_JEWEL)) return IconIn<ConfigJewel>(id);
    if (InRange(id, IDMIN_EQUIP, IDMAX_EQUIP)) return IconIn<ConfigEquipment>(id);
    if (InRange(id, IDMIN_HEAD, IDMAX_HEAD)) return IconIn<ConfigPlayerHeadRes>(id);
    if (InRange(id, IDMIN_FRAME, IDMAX_FRAME)) return IconIn<ConfigPlayerFrame>(id);
    // Bubbles count as known but have no icon, so nothing is logged for them.
    if (InRange(id, IDMIN_BUBBLE, IDMAX_BUBBLE)) return "";
    if (InRange(id, IDMIN_RUNE, IDMAX_RUNE)) return IconIn<ConfigRuneInfo>(id);
    return std::nullopt;
}

}  // namespace

const IBaseTable& GetTable(int itemID) {
    if (const IBaseTable* table = GetTableNew(TableName(itemID))) return *table;
    throw Error("no table holds the item id {}", itemID);
}

std::string GetItemName(int itemID) {
    if (const auto icon = IconOf(itemID)) return *icon;
    LogUnknown(itemID);
    return "";
}

int GetItemCount(int itemID) {
    if (itemID == staminaId) return Session()->player->attrs[PlayerAttrEnum::VIT];
    if (itemID == energyId) return Session()->player->attrs[PlayerAttrEnum::VIM];
    // These special ids are tested before the money range, so their own counters answer for them.
    // The offset from the first id is the index: 603 reads `attrs[2]`.
    if (itemID >= firstGuildAttrId && itemID <= lastGuildAttrId) {
        const auto guild = Session()->myguildInfo->info;
        // A player without guild data holds 0 of these.
        return guild ? guild->attrs[itemID - firstGuildAttrId] : 0;
    }
    if (InRange(itemID, IDMIN_MONEY, IDMAX_MONEY)) return Session()->player->Money(itemID);
    if (InRange(itemID, IDMIN_ITEM, IDMAX_ITEM)) {
        const auto item = Session()->bagInfo->allPropInfo.ValueOr(itemID);
        return item ? item->num() : 0;
    }
    if (InRange(itemID, IDMIN_HERO, IDMAX_HERO)) return 1;
    if (InRange(itemID, IDMIN_PATCH, IDMAX_PATCH)) {
        // Chips are counted on the hero they belong to, not among the bag's items.
        const auto hero = Session()->bagInfo->GetHeroInfo(HeroOfChip(itemID));
        return hero ? hero->heroChipCount : 0;
    }
    // Kinds without a count, such as jewels and equipment, arrive here as well. The log entry
    // needs an existing manager with `ShowErrorData` set; the answer is 0 either way.
    if (const auto* manager = GameManager::Existing(); manager && manager->ShowErrorData) LogUnknown(itemID);
    return 0;
}

}  // namespace lantern::Database
