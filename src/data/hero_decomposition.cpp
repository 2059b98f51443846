/*
 * Manages which heroes' chips are to be decomposed and what that yields. `GetHeroDecompose` starts
 * a selection: it stores the candidates and clears the chosen chips and filter flags. Filters and
 * single toggles then change the chosen chips, `SetDecomposeBool` turns them into one flag per
 * hero for display, and `GetHeroDecCount` totals the yield. The selection holds chip ids while
 * callers pass hero ids, so `ChipOf` stands between them.
 */
#include "data/hero_decomposition.h"

#include <algorithm>

#include "base/search.h"
#include "data/data_manager.h"
#include "data/heroes.h"
#include "data/orders.h"
#include "data/session.h"
#include "model/bag_info.h"

namespace lantern::Database {
namespace {

constexpr int lowestQuality = 2;
constexpr int filteredQualities = 3;
constexpr int starsPerQuality = 5;
constexpr int coinBonusRange = 10;  // the `addRange` of the special skills that raise the coins

// Hero and chip ids run in parallel ranges, so a hero's offset from the start of one gives the
// chip in the other.
int ChipOf(int heroId) {
    return heroId + IDMIN_PATCH - IDMIN_HERO;
}

HeldList<HeroInfo> Heroes() {
    return Session()->bagInfo->heroInfoDic.Values();
}

HeldList<HeroInfo> Candidates() {
    return Required(Session()->nowHeroDecompose, "the selection of chips");
}

// The returned list shares its elements with the session's, which is how `Select` and the clearing
// below change the selection.
List<int> SelectedChips() {
    return Required(Session()->heroDecompose, "the selection of chips");
}

void Select(int heroId, bool selected) {
    auto chips = SelectedChips();
    if (!selected) {
        // Removing and adding both go by the chip id, and the check before adding keeps each chip
        // in the list once.
        chips.Remove(ChipOf(heroId));
    } else if (!chips.Contains(ChipOf(heroId))) {
        chips.Add(ChipOf(heroId));
    }
}

bool IsSelected(int heroId) {
    return SelectedChips().Contains(ChipOf(heroId));
}

/// Any other code is itself the quality, and applies the first toggle without flipping it.
void ApplyFilter(int code) {
    auto toggles = Session()->heroDecFlag;
    const bool onlyAllStars = code % 2 == 0;
    int quality = code;
    int toggle = 0;
    // Codes 1 to 6 are pairs for qualities 2 to 4: the odd one takes all heroes, the even one
    // those at full stars. Code 4 gives quality 2 + 3 / 2 = 3 and flag 1 + 3 = 4.
    if (code >= 1 && code <= 2 * filteredQualities) {
        quality = lowestQuality + (code - 1) / 2;
        toggle = quality - lowestQuality + (onlyAllStars ? filteredQualities : 0);
        toggles[toggle] = !toggles[toggle];
    }
    for (const auto& hero : Candidates()) {
        if (hero->configHero->quality != quality) continue;
        // Quality 3 needs 5 * (3 - 1) = 10 stars to count as full. Switching a filter off also
        // deselects matching heroes that were chosen singly or by the other filter of that
        // quality.
        if (!onlyAllStars || hero->Star() == starsPerQuality * (quality - 1)) Select(hero->hid, toggles[toggle]);
    }
}

/// The share that the first hero with such a skill adds to the coins.
std::optional<float> CoinBonus() {
    for (const auto& hero : Heroes()) {
        if (!hero->haveThisHero || hero->configHero->specialId == 0) continue;
        const auto skills = DataManager::GetHeroSkill(hero->configHero->specialId);
        // The first skill of the group decides whether the hero counts, so its place in the table
        // matters.
        if (skills.empty() || skills[0]->addRange != coinBonusRange) continue;
        float bonus = 0;
        for (const auto& skill : skills) {
            if (IsUnlocked(*skill, /*owned=*/true, hero->Awake(), hero->Star()))
                bonus += static_cast<float>(skill->spParam1);
        }
        // The search ends at this hero even if none of the skills is unlocked. The parameters are
        // in ten-thousandths: 1000 and 1500 make 0.25.
        return bonus / 10000;
    }
    return std::nullopt;
}

}  // namespace

List<int> GetHeroDecompose() {
    const auto session = Session();
    const auto heroes = InMaterialOrder(Heroes().Where([](const auto& hero) { return hero->heroChipCount > 0; }));
    std::fill(session->heroDecFlag.begin(), session->heroDecFlag.end(), false);
    session->heroDecompose = List<int>();
    session->nowHeroDecompose = heroes;
    // Has one entry per candidate, in the same order as `canHeroDecompose`, so an index means the
    // same hero in both.
    session->heroDecomposeState = List<bool>::Filled(heroes.Count());
    return session->canHeroDecompose.emplace(Mapped(heroes, [](const auto& hero) { return hero->hid; }));
}

List<int> GetNowDecompose(const List<int>& num) {
    // An empty list of codes resets everything. The flags per hero are recomputed after the
    // clearing because they are derived from the chosen chips.
    if (num.empty()) {
        std::fill(Session()->heroDecFlag.begin(), Session()->heroDecFlag.end(), false);
        SelectedChips().Clear();
        SetDecomposeBool();
    }
    // Works on a clone, so the loop stays intact even if `num` shares its elements with the
    // selection that the filters change.
    for (int code : num.Clone()) ApplyFilter(code);
    return SelectedChips();
}

// Changes the chosen chips but not `heroDecomposeState`, which stays as it was until
// `SetDecomposeBool` runs.
void SetNowDecompose(int heroid) {
    Select(heroid, !IsSelected(heroid));
}

List<bool> SetDecomposeBool() {
    const auto session = Session();
    const auto heroIds = Required(session->canHeroDecompose, "the selection of chips");
    return session->heroDecomposeState.emplace(Mapped(heroIds, IsSelected));
}

List<int> GetHeroDecCount() {
    const auto bonus = CoinBonus();
    int exp = 0;
    int coins = 0;
    for (const auto& hero : Candidates()) {
        if (!IsSelected(hero->hid)) continue;
        const auto chip = ConfigHeroChip::Get(ChipOf(hero->hid));
        const int plainCoins = hero->heroChipCount * chip->heroCoin;
        exp += hero->heroChipCount * chip->heroExp;
        // The bonus raises coins, not experience, and is rounded down per hero: 150 coins at 0.25
        // give 187, so two such heroes give 374 and not 375.
        coins += bonus ? Truncate((*bonus + 1) * static_cast<float>(plainCoins)) : plainCoins;
    }
    return {exp, coins};
}

HeldList<HeroInfo> GetRebornHeroInfoTable() {
    return Heroes().Where([](const auto& hero) {
        // Leaves out heroes in the first team, lead heroes and those still at their starting
        // state, with level 1, no stars and no awakening.
        return hero->haveThisHero && !CheckHeroInTeam(0, hero->hid) && !CheckHeroIsLead(hero->hid) &&
               (hero->Level() > 1 || hero->Star() > 0 || hero->Awake() > 0);
    });
}

}  // namespace lantern::Database
