/*
 * Turns the server's message about a player into a record with a single NamesakesOf call.
 */
#include "model/scene_player.h"

#include "model/from_message.h"
#include "net/messages/player.pb.h"

namespace lantern {

Held<ScenePlayerInfo> ScenePlayerInfo::From(const protobuf::PBScenePlayer& player) {
    return NamesakesOf<ScenePlayerInfo>(player);
}

}  // namespace lantern
