/*
 * Converts shop messages into records and files them by index.
 */
#include "model/shop.h"

#include "model/from_message.h"
#include "net/messages/shop.pb.h"

namespace lantern {

Held<ShopItem> ShopItem::From(const protobuf::PBShopItem& item) {
    return NamesakesOf<ShopItem>(item);
}

void ShopInfo::SetItems(const HeldList<protobuf::PBShopItem>& list) {
    // When an index is refused, the items before it in the list stay added.
    for (const auto& item : list) items.Add(item->index(), ShopItem::From(*item));
}

}  // namespace lantern
