/*
 * Fills the player record from server messages and derives the limits that depend on the level.
 * Both the full and the level-up message set level first and then work out maxExp from it. The
 * mail setters replace the whole map, and the stamina and energy maximums are computed afresh on
 * each call from the level table and the session's special skills.
 */
#include "model/player_info.h"

#include <algorithm>

#include "config/rows/player.h"
#include "data/session.h"
#include "model/from_message.h"
#include "model/mail.h"
#include "net/messages/hero.pb.h"
#include "net/messages/mail.pb.h"
#include "net/messages/player.pb.h"

namespace lantern {
namespace {

constexpr int staminaSkill = 15;
constexpr int energySkill = 16;

int ExpOfNextLevel(int level) {
    // Level 42 reads row 43; from level 99 on the row stays 100.
    const auto row = ConfigLevelUp::Find(std::min(level, topLevel - 1) + 1);
    return row ? row->mainExp : 0;
}

/// The level's allowance of a kind of point, and what the special skills with this id add to it.
int PointMaximum(int level, int ConfigLevelUp::*allowance, int skillId) {
    const auto row = ConfigLevelUp::Find(level);
    if (!row) return 0;
    int maximum = *row.*allowance;
    // Skills with this id add all their params: an allowance of 100 with params 5 and 10 gives
    // 115.
    for (const auto& skill : Session()->herospecialSkillList) {
        if (skill->id() != skillId) continue;
        for (int bonus : skill->param()) maximum += bonus;
    }
    return maximum;
}

}  // namespace

void PlayerInfo::SetPlayerInfo(const protobuf::PBPlayerInfo& info) {
    CopyNamesakes(*this, info);
    // The two names differ, so CopyNamesakes cannot fill guiId.
    guiId = info.guild();
    maxExp = ExpOfNextLevel(level);
}

void PlayerInfo::RefreshPlayerInfo(const protobuf::PBPlayerLevelUp& info) {
    level = info.level();
    curExp = info.curexp();
    maxExp = ExpOfNextLevel(level);
}

void PlayerInfo::SetPlayerIcon(int newIcon, int newFrame) {
    icon = newIcon;
    frame = newFrame;
}

void PlayerInfo::Setmails(const HeldList<protobuf::PBMailInfo>& pbmi) {
    mails.Clear();
    for (const auto& mail : pbmi) mails.Set(mail->id(), MailInfo::From(*mail));
}

void PlayerInfo::Settmails(const HeldList<protobuf::PBTabledMail>& pbtm) {
    tmails.Clear();
    for (const auto& mail : pbtm) tmails.Set(mail->id(), TabledMail::From(*mail));
}

int PlayerInfo::GetVITMax() const {
    return PointMaximum(level, &ConfigLevelUp::vit, staminaSkill);
}

int PlayerInfo::GetVIMMax() const {
    return PointMaximum(level, &ConfigLevelUp::vim, energySkill);
}

}  // namespace lantern
