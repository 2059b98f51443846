/*
 * Holds the rules that decide whether the player can raise something or has something to answer,
 * for heroes, constellation, spells, pets, draws, farm, friends and guild. Each compares the
 * session's state with config thresholds, and the friend and guild rules build on smaller ones.
 * They return their answer and leave the flag to the caller, except ShowTitleRed, which also
 * lights its own. Many rely on short-circuiting: a null or missing entry is tested before it is
 * read, so the order of the conditions must be kept.
 */
#include "data/red_rules.h"

#include <algorithm>

#include "config/rows/global.h"
#include "config/rows/player.h"
#include "data/data_manager.h"
#include "data/items.h"
#include "data/pet_checks.h"
#include "data/red_points.h"
#include "data/reward_red_rules.h"
#include "data/session.h"
#include "data/teams.h"
#include "features/common/features.h"
#include "features/common/open_checks.h"
#include "features/common/server_time.h"
#include "model/bag_info.h"
#include "model/guild.h"
#include "model/hero_info.h"
#include "model/manor.h"
#include "model/spell.h"
#include "net/messages/box.pb.h"
#include "net/messages/manor.pb.h"

namespace lantern::Database {
namespace {

using CommonFunManager::GetSynNowTime;
using CommonFunManager::OpenUIbyID;

// Rows of ConfigGlobal.
constexpr int cheapDrawTicketId = 6007;
constexpr int dearDrawTicketId = 6009;
constexpr int welfareGuildLivelinessId = 20007;
constexpr int welfareOwnLivelinessId = 20008;

constexpr int spellSlotCount = 4;
constexpr int freeDrawBox = 2;

// Places in the guild's lists.
constexpr int skillHall = 2;
// Each of these three places belongs to another list: skillHall to `info->builds`, guildLiveliness
// to `info->attrs` and welfareTaken to `datas`.
constexpr int guildLiveliness = 3;
constexpr int welfareTaken = 1;

/// Only the heroes of the team are urged to gain a star.
bool CanRaise(const HeroInfo& hero) {
    return (IsTeamhero(hero.hid) && hero.IsCanStar()) || hero.IsCanAwake() || hero.IsCanCombine() || hero.HeroFlyUp();
}

}  // namespace

bool CheckRoleBookUIRedState() {
    return std::ranges::any_of(Session()->bagInfo->heroInfoDic.Values(), [](const auto& hero) {
        // The award does not depend on the hero, but it counts only once an owned hero is found.
        // With no owned hero the result is false.
        return hero->haveThisHero && (CanRaise(*hero) || CheckRoleBookUIHaveAward());
    });
}

bool CheckConstellationUp() {
    const auto player = Session()->player;
    const int level = Session()->constellation->level();
    const int stage = Session()->constellation->stage();
    if (player->level < ConfigConstellation::Get(level)->starLimit) return false;
    // This is the last row only while the ids run from 0 without gaps: with 50 rows it is id 49.
    const auto last = ConfigConsStage::Get(ConfigConsStage::Count() - 1);
    if (level > last->group || stage >= last->stage) return false;

    // Stage 0 takes its costs from the row of stage 1; a later stage is looked up under its own
    // number. All three costs must be covered at once.
    const Held<const ConfigConsStage> next = DataManager::GetConfigConsStageByStage(level, stage == 0 ? 1 : stage);
    return player->Money(Currency::constellation) >= next->costNum &&
           player->Money(Currency::heroCoins) >= next->cHeroCoin && player->Money(Currency::coins) >= next->costCoin;
}

bool FaZhenRedPoint() {
    const auto owned = Session()->SpellListInfo;
    // An id of 0 or less marks an empty slot.
    const auto placed = ShownTeam()->spells.Where([](int id) { return id > 0; });
    // The second half asks for a free slot and a spell to fill it. With 6 owned and 3 placed, 3 <
    // 4 lights the point; with 3 owned and 3 placed, 3 < 3 does not.
    return std::ranges::any_of(placed, [&](int id) { return owned.At(id)->Spellredpoint(); }) ||
           placed.Count() < std::min(owned.Count(), spellSlotCount);
}

bool CheckPetPackRed() {
    return std::ranges::any_of(Session()->petPackInfo->pets.Values(), [](const auto& pet) {
        // Awakening and gaining a star count for each pet, levelling up only for one whose `use`
        // is not empty.
        return CheckPetCanAwake(pet->id) || CheckPetCanStarUp(pet->id) ||
               (!pet->use.empty() && CheckPetCanLevelup(pet->id));
    });
}

List<bool> GetCardRedPoint() {
    const auto boxes = Session()->boxes;
    // HasDrawToMake reads these by place, so their order is fixed. While `boxes` is null the third
    // is false.
    return {GetItemCount(GlobalParam(cheapDrawTicketId)) > 0, GetItemCount(GlobalParam(dearDrawTicketId)) > 0,
            boxes && GetSynNowTime() >= (*boxes)[freeDrawBox]->freetime() && OpenUIbyID(Feature::freeDraw)};
}

bool ShowTitleRed() {
    // An empty list leaves the flag as it is; it does not clear it.
    if (Session()->ShowTitleRed.empty()) return false;
    SetRedbool(RedEnum::TITLE, true);
    return true;
}

bool IsFarmWishDue() {
    constexpr int64_t lastSecond = 1000;  // the countdown reads 00:00:00 during it
    const auto farm = Session()->manorinfo[0];
    // The times are in milliseconds: with 999 left the wish is due, with 1000 it is not yet.
    if (!OpenUIbyID(Feature::farmWish) || farm->wish->nextharvest() - GetSynNowTime() >= lastSecond) return false;
    return farm->iswish == 0 || farm->wish->exp() == ConfigManorWish::Get(farm->wish->level())->harvestNum;
}

bool CheckLocalFriendAddRedState() {
    return !Session()->applyFriendDic.empty();
}

bool CheckOtherFriendAddRedState() {
    return !Session()->applyOtherFriendDic.empty();
}

bool CheckFriendAddRedState() {
    return CheckLocalFriendAddRedState() || CheckOtherFriendAddRedState();
}

bool CanTakeFriendGifts() {
    // The limit depends on the player's level and is itself excluded: at 20 of 20 nothing more can
    // be taken.
    return Session()->localFriendListInfo->data < ConfigLevelUp::Get(Session()->player->level)->friendVimMax;
}

bool CheckFriendUIRedState() {
    // Applications count even when the daily limit is reached, whereas waiting gifts do not.
    return CheckFriendAddRedState() || (CanTakeFriendGifts() && !Session()->giftFriendDic.empty());
}

bool GuildApplysRedPoint() {
    return !Session()->myguildInfo->applies->empty();
}

bool GuildSkillRedPoint(int id) {
    const auto guild = Session()->myguildInfo;
    // `next` can be null, which means that there is nothing to learn, so it is tested before its
    // cost is read.
    const auto next = guild->GetSkillInfo(id)->actskill;
    return next && GetItemCount(Currency::guildCoins) >= next->needMoney &&
           guild->info->builds[skillHall] >= next->buildLevel;
}

bool GuildXianBaoRedPoint() {
    return Session()->myguildInfo->sign <= 0;
}

namespace {

/// `need` reads a threshold of `ConfigGlobal`.
bool WelfareDue(int (*need)(int)) {
    const auto guild = Session()->myguildInfo;
    if (!guild->info || !guild->info->attrs.HasIndex(guildLiveliness)) return false;
    // A missing entry is treated like a salary already taken, so nothing lights up before the
    // guild's data is there.
    if (!guild->datas->HasIndex(welfareTaken) || guild->datas[welfareTaken] == 1) return false;
    // The own threshold is read only when the guild's is met, so `need` may not be called for
    // both.
    return guild->info->attrs[guildLiveliness] >= need(welfareGuildLivelinessId) &&
           guild->todaylive >= need(welfareOwnLivelinessId);
}

}  // namespace

bool GuildWelfareRedPoint() {
    return WelfareDue(GlobalParam);
}

bool GuildSalaryDue() {
    // A missing row becomes a threshold of 0, which any liveliness from 0 upwards meets.
    return WelfareDue([](int id) { return FindGlobalParam(id).value_or(0); });
}

}  // namespace lantern::Database
