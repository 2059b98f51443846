/*
 * Updates the escort record in place from the home answer, matching fields by name.
 */
#include "model/dart.h"

#include "model/from_message.h"
#include "net/messages/dart.pb.h"

namespace lantern {

void DartHomeInfo::SetDartHomeInfo(const protobuf::PBDartHomeResponse& answer) {
    CopyNamesakes(*this, answer);
}

}  // namespace lantern
