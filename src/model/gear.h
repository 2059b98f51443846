#pragma once

#include "model/record.h"

namespace protobuf {
class PBJewelInfo;
class PBRuneInfo;
}  // namespace protobuf

namespace lantern {

struct Jewelinfo {
    int uid = 0;
    int bid = 0;  ///< ConfigJewel.id
    List<int> attrs;
    List<int64_t> exAttrs;
    int isSuccess = 0;
    Entries randAttrs;
    Entries use;  ///< empty when nobody wears the jewel
    int score = 0;

    static Held<Jewelinfo> From(const protobuf::PBJewelInfo& jewel);
    static int Getscore(const Entries& attrs);

    /// The places in `attrs`.
    enum AttrsEntry { levelEntry, expEntry, starEntry, setAsideEntry };
    int Level() const { return attrs[levelEntry]; }
    int Exp() const { return attrs[expEntry]; }
    int Star() const { return attrs[starEntry]; }
    bool IsWorn() const { return !use.empty(); }
    /// Whether it may be used up: nobody wears it, and the server has not set it aside.
    bool IsSpare() const { return attrs[setAsideEntry] == 0 && !IsWorn(); }
};
BOOST_DESCRIBE_STRUCT(Jewelinfo, (), (uid, bid, attrs, exAttrs, isSuccess, randAttrs, use, score))

struct Runeinfo {
    int uid = 0;
    int bid = 0;  ///< ConfigRuneInfo.id
    List<int> attrs;
    List<int64_t> exAttrs;
    int isSuccess = 0;
    int use = 0;

    static Held<Runeinfo> From(const protobuf::PBRuneInfo& rune);

    int Star() const { return attrs[0]; }
    int Level() const { return attrs[4]; }
    int Awake() const { return attrs[5]; }
    bool IsWorn() const { return use > 0; }
    bool IsUnraised() const { return Star() == 0 && Level() == 1 && Awake() == 0; }
};
BOOST_DESCRIBE_STRUCT(Runeinfo, (), (uid, bid, attrs, exAttrs, isSuccess, use))

/// The jewels worn on the current team, and the others.
struct packjewels {
    HeldList<Jewelinfo> curteams;
    HeldList<Jewelinfo> noputs;
};
BOOST_DESCRIBE_STRUCT(packjewels, (), (curteams, noputs))

/// The runes worn on the current team, and the others.
struct packRunes {
    HeldList<Runeinfo> curteams;
    HeldList<Runeinfo> noputs;
};
BOOST_DESCRIBE_STRUCT(packRunes, (), (curteams, noputs))

}  // namespace lantern
