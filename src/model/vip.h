#pragma once

#include "model/record.h"

namespace protobuf {
class PBAchieveItem;
class PBFirstPayResponse;
class PBPayCard;
class PBVIPHomeResponse;
}  // namespace protobuf

namespace lantern {

struct VipInfo {
    VipInfo();

    Held<protobuf::PBVIPHomeResponse> pbvip;  ///< the last answer
    int score = 0;
    int platform = 0;
    HeldMap<int, protobuf::PBPayCard> cardsdic;
    List<int> task;
    List<int> reward;
    List<int> payList;
    int64_t endtime = 0;
    int month = 0;
    // Whether a card of each kind was ever seen in this session.
    bool thirtyflag = false;
    bool hundredflag = false;
    bool supervipflag = false;

    /// Fills the other fields from `pbvip`.
    void addparameter();
};
BOOST_DESCRIBE_STRUCT(VipInfo, (),
                      (pbvip, score, platform, cardsdic, task, reward, payList, endtime, month, thirtyflag, hundredflag,
                       supervipflag))

/// The first-payment event.
struct FirstPay {
    int type = 0;
    Absentable<Entries> awards;
    int receive = 0;
    Absentable<HeldList<protobuf::PBAchieveItem>> shows;
    int aid = 0;
    int plan = 0;
    int which = 0;

    void SetFirstPay(const protobuf::PBFirstPayResponse& answer);
};
BOOST_DESCRIBE_STRUCT(FirstPay, (), (type, awards, receive, shows, aid, plan, which))

}  // namespace lantern
