/*
 * Turns three daily server messages into the client's records by copying fields with matching
 * names, so renaming a field on one side breaks its match.
 */
#include "model/daily.h"

#include "model/from_message.h"
#include "net/messages/daily.pb.h"

namespace lantern {

Held<ActivityDailyParam> ActivityDailyParam::From(const protobuf::PBDailyActivityInfo& activity) {
    return NamesakesOf<ActivityDailyParam>(activity);
}

Held<OnlineGiftInfo> OnlineGiftInfo::From(const protobuf::PBOnlineGiftResponse& answer) {
    return NamesakesOf<OnlineGiftInfo>(answer);
}

Held<MorrowRewardInfo> MorrowRewardInfo::From(const protobuf::PBNextDayGiftResponse& answer) {
    return NamesakesOf<MorrowRewardInfo>(answer);
}

}  // namespace lantern
