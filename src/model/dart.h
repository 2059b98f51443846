#pragma once

#include "base/ref.h"
#include "model/record.h"

namespace protobuf {
class PBDartBless;
class PBDartHelpInfo;
class PBDartHomeResponse;
class PBDartInfo;
}  // namespace protobuf

namespace lantern {

class SceneObject;

/// The escort.
struct DartHomeInfo {
    int last = 0;
    int rob = 0;
    int inspire = 0;
    int free = 0;
    int dart = 0;  ///< the vehicle's grade
    int bnum = 0;
    int64_t cdtime = 0;
    int64_t arrive = 0;
    Held<protobuf::PBDartHelpInfo> hinfo;
    HeldList<protobuf::PBDartInfo> info;  ///< the vehicles on the route
    Held<protobuf::PBDartBless> bless;
    bool jipinFlag = false;    ///< the top grade was asked for
    bool OrFlag = false;       ///< an escort has just started
    Ref<SceneObject> gameobj;  ///< the vehicle tapped last

    void SetDartHomeInfo(const protobuf::PBDartHomeResponse& answer);
    void SetFlag(bool flag) { jipinFlag = flag; }
    void SetOrFlag(bool flag) { OrFlag = flag; }
    void SetGameobj(const Ref<SceneObject>& obj) { gameobj = obj; }
};
BOOST_DESCRIBE_STRUCT(DartHomeInfo, (),
                      (last, rob, inspire, free, dart, bnum, cdtime, arrive, hinfo, info, bless, jipinFlag, OrFlag,
                       gameobj))

}  // namespace lantern
