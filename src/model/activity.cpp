/*
 * Builds an activity record from its server message by copying the fields that share a name.
 */
#include "model/activity.h"

#include "model/from_message.h"
#include "net/messages/activity.pb.h"

namespace lantern {

Held<ActivityInfo> ActivityInfo::From(const protobuf::PBActivityInfo& activity) {
    return NamesakesOf<ActivityInfo>(activity);
}

}  // namespace lantern
