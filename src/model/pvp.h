#pragma once

#include "model/record.h"

namespace protobuf {
class PBOreHaver;
class PBOreHomeResponse;
class PBOreInfo;
}  // namespace protobuf

namespace lantern {

/// The settings of the stand-in that fights for an absent player.
struct TishenInfo {
    int option = 0;
    int encourage = 0;
    int opcl = 0;
    int playtypenum = 0;
};
BOOST_DESCRIBE_STRUCT(TishenInfo, (), (option, encourage, opcl, playtypenum))

/// The encouragements bought, and the play they count for.
struct GuwuCount {
    int guwucount = 0;
    int playtypenum = 0;
};
BOOST_DESCRIBE_STRUCT(GuwuCount, (), (guwucount, playtypenum))

struct OreHomeInfo {
    int output = 0;
    int64_t cd = 0;
    Held<protobuf::PBOreHaver> myOre;  ///< this and the rest absent until the first home answer
    Absentable<HeldList<protobuf::PBOreHaver>> myhelp;
    Held<protobuf::PBOreInfo> ore;

    void SetOreHomeInfo(const protobuf::PBOreHomeResponse& answer);
};
BOOST_DESCRIBE_STRUCT(OreHomeInfo, (), (output, cd, myOre, myhelp, ore))

}  // namespace lantern
