#include "data/avatar.h"

#include "config/rows/hero.h"
#include "data/session.h"
#include "model/team.h"
#include "net/messages/team.pb.h"

namespace lantern::Database {

int GetHeroFashionID() {
    const auto player = Session()->player;
    if (player->follow > 0) return player->follow;
    const int worn = player->attrs[PlayerAttrEnum::FASHION];
    const auto fashion = worn > 0 ? ConfigFashion::Find(worn) : nullptr;
    return fashion ? fashion->model : GetDefaultHeroResourceID();
}

int GetDefaultHeroResourceID() {
    return ConfigHero::Get(Session()->teamListInfo[0]->list[0]->hid())->resourceID;
}

}  // namespace lantern::Database
