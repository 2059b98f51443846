#pragma once

#include "model/record.h"

namespace protobuf {
class PBChipInfo;
class PBPetInfo;
}  // namespace protobuf

namespace lantern {

struct PetInfo {
    int id = 0;
    List<int> attrs;
    List<int64_t> exAttrs;
    Entries use;  ///< team index and hero id; empty when nobody carries the pet

    static Held<PetInfo> From(const protobuf::PBPetInfo& pet);

    /// The places in `attrs`.
    enum AttrsEntry { levelEntry, expEntry, starEntry, awakeEntry };
    int Level() const { return attrs[levelEntry]; }
    int Exp() const { return attrs[expEntry]; }
    int Star() const { return attrs[starEntry]; }
    int Awake() const { return attrs[awakeEntry]; }
};
BOOST_DESCRIBE_STRUCT(PetInfo, (), (id, attrs, exAttrs, use))

struct PetPackInfo {
    HeldMap<int, PetInfo> pets;
    HeldMap<int, protobuf::PBChipInfo> chips;
    Entries attrs;
    List<int> chipids;
    int AllPetScore = 0;
};
BOOST_DESCRIBE_STRUCT(PetPackInfo, (), (pets, chips, attrs, chipids, AllPetScore))

/// The pets as their window lists them.
struct petPack {
    HeldList<PetInfo> havepets;
    List<int> nohave;
};
BOOST_DESCRIBE_STRUCT(petPack, (), (havepets, nohave))

}  // namespace lantern
