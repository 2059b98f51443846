/*
 * Builds the player's guild from the guild-home answer and works out the guild skills.
 * GetGuildSkillInfo takes the types from GetSkillType and asks GetSkillInfo about each. That one
 * reads the guild's level and the player's own member entry, so SetGuildInfo has to come first.
 */
#include "model/guild.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/session.h"
#include "model/from_message.h"
#include "net/messages/guild.pb.h"

namespace lantern {
namespace {

Held<protobuf::IntIntEntry> FirstWithKey(const Entries& entries, int key) {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry->key() == key; });
    return found == entries.end() ? nullptr : *found;
}

}  // namespace

Held<GuildInfo> GuildInfo::From(const protobuf::PBGuildInfo& guild) {
    return NamesakesOf<GuildInfo>(guild);
}

Held<GuildMember> GuildMember::From(const protobuf::PBMember& member) {
    return NamesakesOf<GuildMember>(member);
}

void MyGuildInfo::SetGuildInfo(const protobuf::PBGuildHomeResponse& answer) {
    // Checked before anything is written, so a refused answer leaves the earlier guild as it was.
    if (!answer.has_info()) throw Error("the guild-home answer names no guild");
    CopyNamesakes(*this, answer);
    info = GuildInfo::From(answer.info());
    auto& members = guildMember.Edit();
    members.Clear();
    for (const auto& member : answer.member()) members.Set(member.pid(), GuildMember::From(member));
}

List<int> MyGuildInfo::GetSkillType() {
    // Built on the first call and then reused, in the order in which the types first appear in the
    // config.
    if (!types) {
        types.emplace();
        for (const auto& row : ConfigGuildSkill::All()) {
            if (!types->Contains(row->type)) types->Add(row->type);
        }
    }
    return *types;
}

Held<GuildSkillInfo> MyGuildInfo::GetSkillInfo(int type) const {
    const auto entry = FirstWithKey(skills, type);
    // A type without an entry counts as level 1.
    const int learned = entry ? entry->value() : 1;
    const int officeBonus = ConfigGuildOffice::Get(guildMember->At(Session()->player->pid)->job)->addSkill;
    const int maxlevel = ConfigGuildBuilding::Get(info->level)->skillLevel;

    const auto rows = DataManager::Getguildskills(type).value_or(List<ConfigGuildSkill::Ptr>());
    // This also rejects a type without rows, so the list is not empty when it is indexed below.
    if (std::ranges::none_of(rows, [&](const auto& row) { return row->skillLevel == learned; })) {
        throw Error("the guild skill {} has no level {}", type, learned);
    }
    // Level n sits at index n - 1, so the rows must run in order from level 1. With 10 rows,
    // learned 8 and a bonus of 3, level 11 is capped to 10, the next skill is 10 too, and
    // actskill, which ignores the bonus, is 9.
    const auto capped = [&](int level) { return rows[std::min(level, rows.Count()) - 1]; };
    const auto inEffect = capped(learned + officeBonus);
    return Hold(GuildSkillInfo{.nowskill = inEffect,
                               .nextskill = capped(inEffect->skillLevel + 1),
                               .actskill = capped(learned + 1),
                               .maxlevel = maxlevel});
}

HeldMap<int, GuildSkillInfo> MyGuildInfo::GetGuildSkillInfo() {
    HeldMap<int, GuildSkillInfo> byType;
    for (int type : GetSkillType()) byType.Set(type, GetSkillInfo(type));
    return byType;
}

void MyGuildInfo::SetSkillInfo(int gid) {
    // A type without an entry is left out, not added.
    if (const auto entry = FirstWithKey(skills, gid)) entry->set_value(entry->value() + 1);
}

}  // namespace lantern
