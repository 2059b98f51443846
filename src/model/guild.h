#pragma once

#include "model/record.h"

namespace protobuf {
class PBGApply;
class PBGuildHomeResponse;
class PBGuildInfo;
class PBMember;
}  // namespace protobuf

namespace lantern {

struct ConfigGuildSkill;

struct GuildInfo {
    int id = 0;
    std::string name;
    std::string info;
    int icon = 0;
    int frame = 0;
    int level = 0;
    int mode = 0;
    int count = 0;
    int need = 0;
    int exp = 0;
    std::string masterName;
    std::string showinfo;
    bool isApplyGuildWar = false;
    int masterLevel = 0;
    List<int> attrs;  ///< the amounts of the item ids 601 to 605
    int64_t power = 0;
    List<int> builds;
    int64_t foodOpenTime = 0;
    std::string foodEveryDay;
    int erveyDay = 0;
    int finishTasks = 0;

    static Held<GuildInfo> From(const protobuf::PBGuildInfo& guild);
};
BOOST_DESCRIBE_STRUCT(GuildInfo, (),
                      (id, name, info, icon, frame, level, mode, count, need, exp, masterName, showinfo,
                       isApplyGuildWar, masterLevel, attrs, power, builds, foodOpenTime, foodEveryDay, erveyDay,
                       finishTasks))

struct GuildMember {
    int pid = 0;
    std::string name;
    int icon = 0;
    int frame = 0;
    int level = 0;
    int job = 0;  ///< ConfigGuildOffice.id
    int online = 0;
    int devote = 0;
    int64_t login = 0;
    List<int> date;
    int64_t power = 0;
    int sign = 0;
    int resource = 0;
    int vip = 0;

    static Held<GuildMember> From(const protobuf::PBMember& member);
};
BOOST_DESCRIBE_STRUCT(GuildMember, (),
                      (pid, name, icon, frame, level, job, online, devote, login, date, power, sign, resource, vip))

struct GuildSkillInfo {
    Held<const ConfigGuildSkill> nowskill;   ///< in effect, with the bonus of the player's office
    Held<const ConfigGuildSkill> nextskill;  ///< the one after that
    Held<const ConfigGuildSkill> actskill;   ///< the next to learn
    int maxlevel = 1;
};
BOOST_DESCRIBE_STRUCT(GuildSkillInfo, (), (nowskill, nextskill, actskill, maxlevel))

/// The player's own guild.
struct MyGuildInfo {
    // All but the numbers are absent until the first guild-home answer, and `applies` until the first list of them.
    Held<GuildInfo> info;
    Absentable<HeldMap<int, GuildMember>> guildMember;
    int progress = 0;
    Absentable<List<int>> boxes;
    int changeIcon = 0;
    int changeName = 0;
    int signNum = 0;
    Absentable<Entries> skills;  ///< type and learned level
    Absentable<List<int>> datas;
    int todaylive = 0;
    std::optional<List<int>> types;
    Absentable<HeldList<protobuf::PBGApply>> applies;
    Absentable<Entries> showModel;
    int sign = 0;

    void SetGuildInfo(const protobuf::PBGuildHomeResponse& answer);
    /// The skill types in table order.
    List<int> GetSkillType();
    Held<GuildSkillInfo> GetSkillInfo(int type) const;
    HeldMap<int, GuildSkillInfo> GetGuildSkillInfo();
    /// Raises the learned level of the skill type by one.
    void SetSkillInfo(int gid);
};
BOOST_DESCRIBE_STRUCT(MyGuildInfo, (),
                      (info, guildMember, progress, boxes, changeIcon, changeName, signNum, skills, datas, todaylive,
                       types, applies, showModel, sign))

struct GuildMissionInfo {
    int finish = 0;
    int accept = 0;
    int count = 0;
    Absentable<Entries> task;
};
BOOST_DESCRIBE_STRUCT(GuildMissionInfo, (), (finish, accept, count, task))

}  // namespace lantern
