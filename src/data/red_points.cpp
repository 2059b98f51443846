/*
 * Stores the red-point flags in the session and recomputes those of the main screen in one pass.
 * RefreshRedStateDic asks one rule after another and writes each answer through SetRedbool. Its
 * order matters: GRID sums up stored flags, so the flags it reads have to be refreshed before it.
 */
#include "data/red_points.h"

#include <algorithm>

#include "data/red_rules.h"
#include "data/reward_red_rules.h"
#include "data/session.h"
#include "data/upgrade_checks.h"
#include "features/common/features.h"
#include "features/common/open_checks.h"
#include "model/manor.h"

namespace lantern::Database {
namespace {

using CommonFunManager::OpenUIbyID;

// RefreshRedStateDic recomputes these before it reads them, except GemUIInlayTab, which counts as
// last written.
constexpr std::array behindMainMenu{RedEnum::PET,      RedEnum::Achievered,           RedEnum::TITLE,
                                    RedEnum::FaZhenUI, RedEnum::MainConstellationBtn, RedEnum::GemUIInlayTab};

/// The cheapest draw's ticket alone does not light the button.
bool HasDrawToMake() {
    // Place 0 stands for the cheap ticket, 1 for the dear one and 2 for a free draw that is due.
    const auto draws = GetCardRedPoint();
    return draws[1] || draws[2];
}

bool HasGuildBusiness() {
    return GuildWelfareRedPoint() || GuildXianBaoRedPoint() || GuildApplysRedPoint();
}

bool HasFriendBusiness() {
    return (Session()->IsJudgeFriendRed && CanTakeFriendGifts()) || CheckFriendUIRedState();
}

void RefreshIfOpen(int feature, int key, bool (*rule)()) {
    // For a closed feature the rule does not run and the flag keeps its old value; it is not
    // cleared.
    if (OpenUIbyID(feature)) SetRedbool(key, rule());
}

}  // namespace

void SetRedbool(int rednum, bool type) {
    if (bool* flag = Session()->RedStateDic.Find(rednum)) *flag = type;
}

bool GetRedbool(int rednum) {
    return Session()->RedStateDic.ValueOr(rednum);
}

void RefreshRedStateDic() {
    const auto session = Session();
    SetRedbool(RedEnum::TeamInfoUI, TeamRedPoint().Contains(true));
    RefreshIfOpen(Feature::cardDraw, RedEnum::OPEN_BOX, HasDrawToMake);
    RefreshIfOpen(Feature::spells, RedEnum::FaZhenUI, FaZhenRedPoint);
    // The flag feeds into its own new value, so once lit it stays lit for as long as the feature
    // is open. A closed feature clears it.
    SetRedbool(RedEnum::TITLE, OpenUIbyID(Feature::titles) && (GetRedbool(RedEnum::TITLE) || ShowTitleRed()));
    // Without a guild the rules that read the guild's data do not run.
    if (OpenUIbyID(Feature::guild) && session->player->guiId > 0) SetRedbool(RedEnum::GUILD, HasGuildBusiness());
    // This can only light the flag; CheckVipScoreGet can also put it out.
    if (OpenUIbyID(Feature::vip) && session->IsJudgeVipRed) SetRedbool(RedEnum::VipTab, true);
    if (OpenUIbyID(Feature::farm) && session->manorinfo[0]->wish) SetRedbool(RedEnum::MANOR, IsFarmWishDue());
    RefreshIfOpen(Feature::constellation, RedEnum::MainConstellationBtn, CheckConstellationUp);
    SetRedbool(RedEnum::Achievered, OpenUIbyID(Feature::achievements) && GetAchieveRedPoint().Contains(true));
    SetRedbool(RedEnum::PET, OpenUIbyID(Feature::pets) && CheckPetPackRed());
    SetRedbool(RedEnum::GRID, std::ranges::any_of(behindMainMenu, GetRedbool));
    RefreshIfOpen(Feature::friends, RedEnum::FRIEND, HasFriendBusiness);
    RefreshIfOpen(Feature::roleBook, RedEnum::RoleBookUI, CheckRoleBookUIRedState);
    SetRedbool(RedEnum::DungeonUI, CheckDungeonUIRedState());
}

}  // namespace lantern::Database
