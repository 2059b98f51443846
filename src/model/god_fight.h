#pragma once

#include "base/shown_as_table.h"
#include "model/record.h"

namespace protobuf {
class PBGodFightHomeResponse;
class PBGodFightLog;
class PBGodFinalPlayerInfo;
class PBGodPlayerInfo;
}  // namespace protobuf

namespace lantern {

struct GodFinalPlayerInfo {
    std::string name;
    int64_t power = 0;
    int group = 0;
    int gindex = 0;
    int wins = 0;
    int infinal = 0;
    int ispress = 0;
    int pid = 0;
    int level = 0;
    int frame = 0;
    int icon = 0;
    List<int> team;
    HeldList<protobuf::PBGodFightLog> fightlog;
    int sid = 0;
    std::string sname;

    static Held<GodFinalPlayerInfo> From(const protobuf::PBGodFinalPlayerInfo& player);
};
BOOST_DESCRIBE_STRUCT(GodFinalPlayerInfo, (),
                      (name, power, group, gindex, wins, infinal, ispress, pid, level, frame, icon, team, fightlog, sid,
                       sname))

/// An opponent of the ranking rounds.
struct GodPlayerInfo {
    int pid = 0;
    int fram = 0;
    int icon = 0;
    int level = 0;
    std::string name;
    int64_t power = 0;
    std::string areaname;
    int rank = 0;
    List<int> team;

    static Held<GodPlayerInfo> From(const protobuf::PBGodPlayerInfo& player);
};
BOOST_DESCRIBE_STRUCT(GodPlayerInfo, (), (pid, fram, icon, level, name, power, areaname, rank, team))

struct GodFighthomeInfo {
    int star = 0;
    int rank = 0;
    int daywins = 0;
    int64_t cdtime = 0;
    int beforwins = -1;
    HeldList<GodFinalPlayerInfo> Finalfightplayers;

    static Held<GodFighthomeInfo> From(const protobuf::PBGodFightHomeResponse& answer);
};
BOOST_DESCRIBE_STRUCT(GodFighthomeInfo, (), (star, rank, daywins, cdtime, beforwins, Finalfightplayers))

struct GodFightInfo {
    static constexpr int groupCount = 8;

    // `homeInfo`, `paiweOppos` and `finalplayers` are absent until the answers that give them.
    Held<GodFighthomeInfo> homeInfo;
    Absentable<HeldList<GodPlayerInfo>> paiweOppos;
    int64_t paiweiRefreshCD = 0;
    Absentable<HeldList<GodFinalPlayerInfo>> finalplayers;
    OrderedMap<int, HeldList<GodFinalPlayerInfo>> groupPlayersDic;  ///< by group, from 1
    List<ShownAsTable<HeldList<GodFinalPlayerInfo>>> groupPlayerstables;

    /// Refills `finalplayers` with the finalists that have won more than once.
    void ScreenTofinals();
    /// Files the finalists by group. Throws for a group that does not exist.
    void ScreenTogroup();
};
BOOST_DESCRIBE_STRUCT(GodFightInfo, (),
                      (homeInfo, paiweOppos, paiweiRefreshCD, finalplayers, groupPlayersDic, groupPlayerstables))

}  // namespace lantern
