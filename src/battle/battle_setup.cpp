/*
 * Routes a value by its id: health sets maximum and current hp together, rage its own field, other
 * ids the attributes.
 */
#include "battle/battle_setup.h"

namespace lantern {

void RoleSheet::SetValue(FightValue id, int value) {
    switch (id) {
        case FightValue::HEALTH: maxHP = curHP = value; break;
        case FightValue::RAGE: rage = value; break;
        default: attributes.Set(id, value);
    }
}

}  // namespace lantern
