#pragma once

#include "model/record.h"

namespace protobuf {
class PBPositionInfo;
class PBTeamInfo;
}  // namespace protobuf

namespace lantern {

inline constexpr int teamCount = 6;

struct TeamInfo {
    int tid = 0;
    HeldList<protobuf::PBPositionInfo> list;  ///< in slot order; a negative entry of a slot's lists is an empty place
    List<int> spells;                         ///< 0 or less for an empty place
    List<int> formation;                      ///< per battle position, an index into `list`

    void Clear();
    void SetTeamInfo(const protobuf::PBTeamInfo& team);
};
BOOST_DESCRIBE_STRUCT(TeamInfo, (), (tid, list, spells, formation))

}  // namespace lantern
