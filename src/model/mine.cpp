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
