/*
 * Walks the first team by position and hands the piece, with the index of the first fitting hero
 * counted from 0, to the main screen.
 */
#include "data/gear_offers.h"

#include "base/error.h"
#include "data/equipment.h"
#include "data/teams.h"
#include "net/messages/team.pb.h"
#include "platform/lua/tables.h"
#include "ui/window_calls.h"

namespace lantern::Database {

void CheckShortcutEquip(const Held<protobuf::PBEquipInfo>& info) {
    const int slot = SlotOf(*info);
    const auto positions = GetTeamInfo(0)->list;
    if (positions.empty()) throw Error("the first team has no position to offer equipment to");
    for (int i = 0; i < positions.Count(); ++i) {
        // A negative entry marks an empty slot; positions without a hero are passed over.
        if (positions[i]->hid() > 0 && At(positions[i]->equips(), slot) < 0) {
            IfOpen("MainBtnUI").Call("OpenShortcutEquips", lua::ToTable(info), i);
            return;
        }
    }
}

}  // namespace lantern::Database
