/*
 * Builds a pet record by copying the message fields whose names match.
 */
#include "model/pet.h"

#include "model/from_message.h"
#include "net/messages/pet.pb.h"

namespace lantern {

Held<PetInfo> PetInfo::From(const protobuf::PBPetInfo& pet) {
    return NamesakesOf<PetInfo>(pet);
}

}  // namespace lantern
