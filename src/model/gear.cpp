/*
 * Turns jewel and rune messages into records and scores jewel attributes.
 */
#include "model/gear.h"

#include "config/rows/global.h"
#include "model/from_message.h"
#include "net/messages/item.pb.h"

namespace lantern {

Held<Jewelinfo> Jewelinfo::From(const protobuf::PBJewelInfo& jewel) {
    return NamesakesOf<Jewelinfo>(jewel);
}

int Jewelinfo::Getscore(const Entries& attrs) {
    constexpr int scorePerPointId = 3002;
    int score = 0;
    // Values 10 and 5 at 3 points each give 45; without the constant the score is 0.
    for (const auto& attr : attrs) score += attr->value() * FindGlobalParam(scorePerPointId).value_or(0);
    return score;
}

Held<Runeinfo> Runeinfo::From(const protobuf::PBRuneInfo& rune) {
    return NamesakesOf<Runeinfo>(rune);
}

}  // namespace lantern
