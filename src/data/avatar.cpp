/*
 * Finds the model that stands for the player by trying the chosen one, the worn fashion and the
 * lead hero in turn.
 */
#include "data/avatar.h"

#include "config/rows/hero.h"
#include "data/session.h"
#include "model/team.h"
#include "net/messages/team.pb.h"

namespace lantern::Database {

int GetHeroFashionID() {
    const auto model = FindHeroFashionID();
    return model ? *model : GetDefaultHeroResourceID();  // which says what the tables lack
}

std::optional<int> FindHeroFashionID() {
    const auto player = Session()->player;
    if (player->follow > 0) return player->follow;
    const int worn = player->attrs[PlayerAttrEnum::FASHION];
    // A worn fashion that has no row falls through to the lead hero.
    if (const auto fashion = worn > 0 ? ConfigFashion::Find(worn) : nullptr) return fashion->model;
    const auto lead = ConfigHero::Find(LeadHeroID());
    return lead ? std::optional(lead->resourceID) : std::nullopt;
}

int GetDefaultHeroResourceID() {
    return ConfigHero::Get(LeadHeroID())->resourceID;
}

// Needs a first team with a hero in it, as neither index is checked.
int LeadHeroID() {
    return Session()->teamListInfo[0]->list[0]->hid();
}

}  // namespace lantern::Database
