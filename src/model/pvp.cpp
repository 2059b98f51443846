/*
 * Fills the ore record from the server's home answer with a single CopyNamesakes call.
 */
#include "model/pvp.h"

#include "model/from_message.h"
#include "net/messages/ore.pb.h"

namespace lantern {

void OreHomeInfo::SetOreHomeInfo(const protobuf::PBOreHomeResponse& answer) {
    CopyNamesakes(*this, answer);
}

}  // namespace lantern
