#pragma once

#include "model/record.h"

namespace protobuf {
class PBScenePlayer;
}  // namespace protobuf

namespace lantern {

/// Another player in the city.
struct ScenePlayerInfo {
    int pid = 0;
    std::string name;
    int role = 0;
    int follow = 0;
    int ride = 0;  ///< 0 or less for no pet
    int fashion = 0;
    int title = 0;
    int server = 0;

    static Held<ScenePlayerInfo> From(const protobuf::PBScenePlayer& player);
};
BOOST_DESCRIBE_STRUCT(ScenePlayerInfo, (), (pid, name, role, follow, ride, fashion, title, server))

}  // namespace lantern
