/*
 * Collects the minesweeper level in play: MiInfo overwrites the single values but appends cells
 * and rewards, so Clear has to come before an unrelated level is loaded.
 */
#include "model/mine.h"

#include "model/from_message.h"
#include "net/messages/mine.pb.h"
#include "ui/window_calls.h"

namespace lantern {

void MinInfo::MiInfo(const protobuf::MineInfo& info) {
    mid = info.mid();
    tier = info.tier();
    before = info.before();
    after = info.after();
    cell.AddRange(info.cell());
    reward.AddRange(Kept(info.reward()));
}

void MinInfo::AddRewards(const Entries& gained) {
    for (const auto& entry : gained) {
        // An entry appended here is found again later, so 5 and then 7 of a new item end as one
        // entry of 12.
        const auto held = std::ranges::find(reward, entry->key(), &protobuf::IntIntEntry::key);
        held == reward.end() ? reward.Add(entry) : (*held)->set_value((*held)->value() + entry->value());
    }
}

void MinInfo::Clear() {
    mid = tier = before = after = 0;
    cell.Clear();
    reward.Clear();
}

void VanityInfo::ShowAward() const {
    ShowRewards(showAward);
}

void VanityInfo::ClearAward() {
    openUIShowAward = false;
    showAward.Clear();
}

}  // namespace lantern
