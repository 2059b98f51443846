#pragma once

#include "model/record.h"

namespace protobuf {
class PBSpellInfo;
}  // namespace protobuf

namespace lantern {

/// A formation spell that the player owns.
struct SpellInfo {
    int id = 0;
    List<int> attrs;
    List<int64_t> eAttrs;

    static Held<SpellInfo> From(const protobuf::PBSpellInfo& spell);

    /// The places in `attrs`.
    enum AttrsEntry { levelEntry };
    int Level() const { return attrs[levelEntry]; }
    /// Whether the player may raise the spell now and can pay for it.
    bool Spellredpoint() const;
    /// The player level at which the spell can next be raised, or -1.
    int SpellNextLevel() const;
};
BOOST_DESCRIBE_STRUCT(SpellInfo, (), (id, attrs, eAttrs))

}  // namespace lantern
