/*
 * Adds up what a hero gains from sources such as equipment, skills, fates, fashions and titles.
 * CalculateTeamattrs runs the sources in turn; those below add to the hero's totals either
 * attribute by attribute through SaveAttrCount and SaveAttrCounts, or as a group of main
 * attributes into baseattrs. The spell score and the constellation count for the lead hero only,
 * whereas each title decides for itself whom it reaches.
 */
#include "config/rows/player.h"
#include "data/data_manager.h"
#include "data/formations.h"
#include "data/heroes.h"
#include "data/session.h"
#include "features/common/server_time.h"
#include "model/attribute_sources.h"
#include "model/bag_info.h"
#include "model/hero_info.h"
#include "net/messages/box.pb.h"
#include "net/messages/common.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/task.pb.h"
#include "net/messages/team.pb.h"

namespace lantern {
namespace {

// The special skills from this id on strengthen one camp each, and the other camps by half as much.
constexpr int firstCampSkill = 4;
constexpr int campCount = 4;

/// `ConfigTitle::attrType`
enum TitleReach { leadHero = 1, wholeTeam };

/// A column group of hit points, attack, physical and magic defence. What a short group lacks adds nothing.
MainAttributes Listed(const List<int>& attr) {
    MainAttributes listed;
    for (size_t i = 0; i < listed.values.size(); ++i) listed.values[i] = EntryOf(attr, i).value_or(0);
    return listed;
}

/// How many rows of the spell score table the score has reached.
int GetFaZhenScoreID(int score) {
    // Needs rows in ascending score with ids running from 1. With thresholds 100, 200 and 300, a
    // score of 200 stops at row 3 and gives 2, and one below 100 gives 0.
    for (const auto& row : ConfigSpellScore::All()) {
        if (row->score > score) return row->id - 1;
    }
    return ConfigSpellScore::Count();
}

int StageCount(int constellation) {
    const auto stages = DataManager::GetConfigConsStageGrid(constellation);
    return stages ? stages->Count() : 0;
}

/// The id of the last constellation stage lit, or 0.
int LastStageLit(int level, int stage) {
    // With no stage lit yet in this constellation, the last one lit belongs to the constellation
    // before: level 3, stage 0 becomes level 2 with its full stage count. The lookup counts stages
    // from 0, hence the minus one.
    if (stage <= 0 && level >= 2) stage = StageCount(--level);
    const auto row = stage > 0 ? DataManager::GetConfigConsStageByStage(level, stage - 1) : nullptr;
    return row ? row->id : 0;
}

List<int> TitlesInForce() {
    const auto session = Session();
    // A copy, so that adding the timed titles leaves the session's permanent list unchanged.
    auto titles = session->TittleForever.Clone();
    for (const auto& title : session->TittleLimit) {
        if (title->time() >= CommonFunManager::GetSynNowTime()) titles.Add(title->tid());
    }
    return titles;
}

}  // namespace

void HeroInfo::CalculateTeamattrs(const protobuf::PBPositionInfo& position) {
    const auto equips = Carried(position.equips(), Session()->bagInfo->allEquipInfo);
    CalculateEquipattrs(equips);
    CalculateGemattrs(equips);
    CalculateJewelattrs(position);
    CalculateHeroSkillattrs();
    Calculatefateattrs();
    CalculateFashionattrs();
    CalculateEquipStarupattrs(equips);
    if (Database::CheckHeroIsLead(hid)) {
        Calculatezhenfascore();
        CalculateConstellation();
    }
    CalculateTitle();
    CalculatePetattrs(position);
}

void HeroInfo::CalculateHeroSkillattrs() {
    const auto session = Session();
    if (const HeldList<protobuf::PBHeroSkill>& skills = session->heroSkillList; skills.HasIndex(configHero->attack)) {
        for (const auto& attr : skills[configHero->attack]->info()) {
            SaveAttrCount(attr.key(), attr.value());
        }
    }
    for (const auto& skill : session->herospecialSkillList) {
        // Id 6 gives camp 2: a value of 50 adds 100 to a hero of that camp and 50 to the others.
        // Ids outside 4 to 7 are skipped.
        const int camp = skill->id() - firstCampSkill;
        if (camp < 0 || camp >= campCount) continue;
        const int64_t factor = camp == configHero->camp ? 2 : 1;
        for (const auto& attr : skill->info()) SaveAttrCount(attr.key(), factor * attr.value());
    }
}

void HeroInfo::Calculatefateattrs() {
    // Brings isActive up to date before it is read below.
    UpdateHeroFateInfo();
    for (const auto& fate : heroFateInfoDic.Values()) {
        if (fate->isActive) SaveAttrCounts(fate->configFate->reward);
    }
}

void HeroInfo::CalculateFashionattrs() {
    for (const auto& owned : Session()->player->fashions) {
        const auto row = ConfigFashion::Find(owned->key());
        // A lapsed time marks a fashion owned for ever, so it selects the permanent attributes
        // rather than none.
        if (row) SaveAttrCounts(owned->value() < CommonFunManager::GetSynNowTime() ? row->forever : row->limit);
    }
}

void HeroInfo::Calculatezhenfascore() {
    for (const auto& row : RowsUpTo<ConfigSpellScore>(GetFaZhenScoreID(Database::Getzhenfascore()))) {
        Listed(row->attr).AddTo(baseattrs);
    }
}

void HeroInfo::CalculateConstellation() {
    const int level = Session()->constellation->level();
    const int stage = Session()->constellation->stage();
    if (level < 1 || (level == 1 && stage == 0)) return;
    // The current constellation counts as completed only once its last stage is lit: level 3 at
    // stage 4 of 10 gives 2, at stage 10 it gives 3.
    const int completed = stage < StageCount(level) ? level - 1 : level;
    for (const auto& row : RowsUpTo<ConfigConstellation>(completed)) SaveAttrCounts(row->addAttrs);
    for (const auto& row : RowsUpTo<ConfigConsStage>(LastStageLit(level, stage))) Listed(row->attr).AddTo(baseattrs);
}

void HeroInfo::CalculateTitle() {
    for (int id : TitlesInForce()) {
        const auto title = ConfigTitle::Find(id);
        if (!title) continue;
        if (title->attrType == wholeTeam || (title->attrType == leadHero && Database::CheckHeroIsLead(hid))) {
            SaveAttrCounts(title->attr);
        }
    }
}

}  // namespace lantern
