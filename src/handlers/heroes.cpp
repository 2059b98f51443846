/*
 * Keeps the player's heroes, chips, skills and collection score in step with the server, and
 * refreshes the role windows after a hero is improved. The full list first creates an entry for
 * each configured hero, and later pushes change entries in the same bag. Both go through the same
 * helper, which writes a chip's count to the heroes that use it. The answers to upgrades carry no
 * data into the model here: they only drive windows and sounds.
 */
#include "base/sort.h"
#include "config/rows/hero.h"
#include "handlers/steps.h"
#include "model/bag_info.h"
#include "model/hero_info.h"
#include "net/messages/hero.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

/// Several heroes can share a chip.
HeldList<HeroInfo> HeroesOfChip(const BagInfo& bag, int chipId) {
    // Goes through all the heroes on each call, as the dictionary is not keyed by chip.
    return bag.heroInfoDic.Values().Where([=](const auto& hero) { return hero->configHero->chipId == chipId; });
}

/// For the full list and for the push of what has changed.
void TakeHeroesAndChips(BagInfo& bag, const auto& list) {
    // Heroes are set before chips, because the chip loop looks its heroes up in the dictionary
    // filled here.
    for (const auto& hero : list.heros()) bag.SetHeroInfoDic(hero.hid(), hero);
    for (const auto& chip : list.chips()) {
        // The count is written to each hero that shares the chip. If two heroes use chip 7 and the
        // server sends 30 of it, both show 30, though it is one stock.
        for (const auto& hero : HeroesOfChip(bag, chip.cid())) bag.SetHeroChipInfo(hero->hid, chip.num());
    }
}

void ReceivePBHeroListResponse(NetMessage& message) {
    const auto answer = message.To<PBHeroListResponse>();
    if (Refused(*answer)) return;
    const auto bag = Session()->bagInfo;
    // Creates entries for heroes the player does not own as well. Without them, chips collected
    // towards such a hero would find no entry to be counted on. The owned heroes are then filled
    // in from the answer.
    for (const auto& row : ConfigHero::All()) bag->CreateHeroInfo(row);
    TakeHeroesAndChips(*bag, *answer);
}

void ReceivePBRefreshHeroList(NetMessage& message) {
    const auto push = message.To<PBRefreshHeroList>();
    const auto bag = Session()->bagInfo;
    TakeHeroesAndChips(*bag, *push);
    // Chips that have run out come as bare ids, apart from the changed counts, so their heroes are
    // set to 0 here.
    for (const int usedUp : push->chipids()) {
        for (const auto& hero : HeroesOfChip(*bag, usedUp)) bag->SetHeroChipInfo(hero->hid, 0);
    }
}

void ReceivePBRefreshHeroSkill(NetMessage& message) {
    const auto push = message.To<PBRefreshHeroSkill>();
    if (Refused(*push)) return;
    const auto session = Session();
    session->herospecialSkillList = Kept(push->special());
    const auto skills = Kept(push->skills());
    // Sorts in place through the mutable pointer, so the list stored below already holds each
    // skill's entries in order of key.
    for (const auto& skill : skills) SortBy(*skill->mutable_info(), &IntIntEntry::key);
    session->heroSkillList = skills;
}

void ReceivePBHeroLevelUpResponse(NetMessage& message) {
    // The refusal check stands first so that it runs even when the window is closed. After that
    // the open window decides whether anything is shown. RoleinfoUI is reached without a check of
    // its own, relying on the level-up panel being open.
    if (Refused(*message.To<PBHeroLevelUpResponse>()) || !IsOpen("RoleinfoUI_LevelUpUI")) return;
    IfOpen("RoleinfoUI_LevelUpUI").Call("ReceiveHeroLevelUpResponse");
    Unchecked("RoleinfoUI").Call("ShowLevel");
    PlaySound("levelup");
}

void ReceivePBHeroStarUpResponse(NetMessage& message) {
    if (Refused(*message.To<PBHeroStarUpResponse>()) || !IsOpen("RoleinfoUI_UpStarUI")) return;
    IfOpen("RoleinfoUI_UpStarUI").Call("ReceiveHeroStarUpResponse");
    Unchecked("RoleinfoUI").Call("RefreshStarUp");
    PlaySound("heroStar");
}

void ReceivePBHeroAwakeResponse(NetMessage& message) {
    if (Refused(*message.To<PBHeroAwakeResponse>()) || !IsOpen("RoleinfoUI_AwakeUI")) return;
    // The success window is opened first, before the panel and the role window behind it are
    // refreshed.
    OpenWith("AwakeSuccesUI").Call("ShowAwakeInfo");
    IfOpen("RoleinfoUI_AwakeUI").Call("ReceiveHeroAwakeResponse");
    Unchecked("RoleinfoUI").Call("Showinfo");
    PlaySound("heroAwake");
}

void ReceivePBHeroRebornResponse(NetMessage& message) {
    const auto answer = message.To<PBHeroRebornResponse>();
    if (Refused(*answer)) return;
    // The items given back are shown before the window is refreshed.
    ShowRewards(answer->items());
    PlaySound("herorebrith");
    Unchecked("HeroRebornUI").Call("Refreshinfo");
}

void ReceivePBChipsDecomposeResponse(NetMessage& message) {
    const auto answer = message.To<PBChipsDecomposeResponse>();
    if (Refused(*answer)) return;
    ShowRewards(answer->items());
    PlaySound("herobreak");
    Unchecked("HeroDecomposeUI").Call("Refreshinfo");
}

// Replaces the score, the next award and the list of awards as a whole, so the push has to carry
// the full list and not just new ids.
void ReceivePBRefreshScoreInfo(NetMessage& message) {
    const auto push = message.To<PBRefreshScoreInfo>();
    if (Refused(*push)) return;
    const auto session = Session();
    session->curScore = push->score();
    session->nextScoreAwardID = push->nextid();
    session->getAwardIDList = ToList(push->awardids());
}

void ReceivePBScoreAwardResponse(NetMessage& message) {
    const auto answer = message.To<PBScoreAwardResponse>();
    if (Refused(*answer)) return;
    // Only shows what was given. The session's award ids are left alone, since they come with
    // ReceivePBRefreshScoreInfo.
    ShowRewards(answer->awards());
    IfOpen("HeroCollectionUI").Call("ReceivePBScoreAwardResponse");
}

const HandlerTable handlers = {
    HANDLER(PBHeroListResponse, ReceivePBHeroListResponse),
    HANDLER(PBRefreshHeroList, ReceivePBRefreshHeroList),
    HANDLER(PBRefreshHeroSkill, ReceivePBRefreshHeroSkill),
    HANDLER(PBHeroLevelUpResponse, ReceivePBHeroLevelUpResponse),
    HANDLER(PBHeroStarUpResponse, ReceivePBHeroStarUpResponse),
    HANDLER(PBHeroAwakeResponse, ReceivePBHeroAwakeResponse),
    HANDLER(PBHeroRebornResponse, ReceivePBHeroRebornResponse),
    HANDLER(PBChipsDecomposeResponse, ReceivePBChipsDecomposeResponse),
    HANDLER(PBRefreshScoreInfo, ReceivePBRefreshScoreInfo),
    HANDLER(PBScoreAwardResponse, ReceivePBScoreAwardResponse),
};

}  // namespace
}  // namespace lantern
