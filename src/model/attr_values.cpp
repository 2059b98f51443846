/*
 * Keeps one running sum per pair of type and attribute id, packing the pair into a single map key.
 */
#include "model/attr_values.h"

namespace lantern {
namespace {

int KeyOf(int type, int id) {
    constexpr int idsPerType = 100'000;
    // Type 2 with id 31 gives 200031. Ids must stay within 0 to 99999, or two pairs could share a
    // key.
    return type * idsPerType + id;
}

}  // namespace

void TypedAttrVals::Add(int type, int id, int val) {
    auto& sum = vals.FindOrAdd(KeyOf(type, id));
    // A new key starts without a record, so one is made before adding.
    if (!sum) sum = Hold(TypeAttr{.type = type, .id = id});
    sum->Add(val);
}

int TypedAttrVals::Get(int type, int id) const {
    const auto sum = vals.ValueOr(KeyOf(type, id));
    return sum ? sum->val : 0;
}

}  // namespace lantern
