/*
 * Swaps icon paths for those of the change-game mode, and looks up loading tips.
 */
#include "features/common/presentation.h"

#include "base/parse.h"
#include "config/id_range.h"
#include "config/rows/text.h"
#include "core/change_game.h"

namespace lantern::CommonFunManager {
namespace {

std::string ChangedHeroIcon(std::string icon) {
    constexpr size_t idStart = std::string_view("heroicon/").size();
    constexpr size_t idDigits = 5;
    // Inserting behind the end of a shorter string would throw.
    if (icon.size() < idStart) return icon;
    // Text that is no number counts as 0 and so keeps its own name.
    const int id = TryParse(icon.substr(idStart, idDigits)).value_or(0);
    // Lead characters share one picture: each of them ends up as "heroicon/Nova_20001".
    if (id >= IDMIN_HERO && id < IDMAX_LEAD) icon = "heroicon/20001";
    return icon.insert(idStart, "Nova_");
}

}  // namespace

std::string IsIconToChange(std::string icon) {
    if (!IsChangeGame()) return icon;
    if (Contains(icon, "heroicon") || Contains(icon, "heroIcon")) return ChangedHeroIcon(std::move(icon));
    return Contains(icon, "equipIcon") ? icon + "_s" : icon;
}

std::string GetConfigLoadingTipsByID(int id) {
    const auto tip = ConfigLoadingTips::Find(id);
    return tip ? tip->content : "NULL";
}

}  // namespace lantern::CommonFunManager
