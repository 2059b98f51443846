/*
 * Keeps a list with one entry for each application of an effect, and a map of the objects that
 * show it. Adding fills the map when the id has no entry there; removing takes an entry from the
 * list, and the last one takes the objects away.
 */
#include "battle/view/buff_manager.h"

#include "battle/view/battle_effects.h"
#include "battle/view/show_actor.h"
#include "config/rows/display.h"

namespace lantern {

// An effect whose template is not loaded is tried again at the next application.
void BuffManager::addBuff(int effectId, bool isblack) {
    // Listed before the early return, so an effect applied twice needs two removals.
    buffIDList_.Add(effectId);
    if (objDicList_.Contains(effectId)) return;
    auto shown = CreateEffect(effectId, {.shownOn = showActor_, .attacker = showActor_, .isblack = isblack});
    if (shown) objDicList_.Set(effectId, std::move(*shown));
}

void BuffManager::subBuff(int effectId) {
    buffIDList_.Remove(effectId);
    if (!buffIDList_.Contains(effectId)) RemoveEffect(effectId);
}

void BuffManager::ClearBuff() {
    buffIDList_.Clear();
    for (const int effectId : objDicList_.Keys()) RemoveEffect(effectId);
}

void BuffManager::RemoveEffect(int effectId) {
    const auto row = ConfigEffectTable::Find(effectId);
    if (row && row->hasAnim == 1) showActor_.ResetRoleMetaAnimOnly();
    for (const auto& object : objDicList_.ValueOr(effectId)) {
        if (object) object->Destroy();
    }
    objDicList_.Remove(effectId);
}

}  // namespace lantern
