/*
 * Unpacks the last VIP answer, kept in pbvip, into fields for scripts. pbvip has to be set before
 * addparameter runs.
 */
#include "model/vip.h"

#include "model/from_message.h"
#include "net/messages/activity.pb.h"
#include "net/messages/vip.pb.h"

namespace lantern {
namespace {

// The last two digits of a card's id tell its kind.
constexpr int cardKinds = 100;
// By the last two digits, card 1204 would be of kind 4 and card 1208 of kind 8.
constexpr int superVipCard = 4;
constexpr int thirtyCard = 8;
constexpr int hundredCard = 9;

}  // namespace

VipInfo::VipInfo() : pbvip(NewMessage<protobuf::PBVIPHomeResponse>()) {}

void VipInfo::addparameter() {
    CopyNamesakes(*this, *pbvip);
    endtime = pbvip->endtime();
    // The cards are those of the last answer alone, whereas the flags below are only ever switched
    // on.
    cardsdic.Clear();
    for (const auto& card : pbvip->cards()) {
        const int kind = card.card() % cardKinds;
        supervipflag |= kind == superVipCard;
        thirtyflag |= kind == thirtyCard;
        hundredflag |= kind == hundredCard;
        cardsdic.Set(card.card(), Kept(card));
    }
}

void FirstPay::SetFirstPay(const protobuf::PBFirstPayResponse& answer) {
    CopyNamesakes(*this, answer);
}

}  // namespace lantern
