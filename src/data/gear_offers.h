#pragma once

#include "base/held.h"

namespace protobuf {
class PBEquipInfo;
}  // namespace protobuf

namespace lantern::Database {

/// Has the main screen offer a new piece to the first hero of the first team whose slot for it is empty. Throws when
/// that team is missing or has no position.
void CheckShortcutEquip(const Held<protobuf::PBEquipInfo>& info);

}  // namespace lantern::Database
