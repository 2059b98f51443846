#pragma once

#include <vector>

#include "base/list.h"
#include "base/ordered_map.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

class ShowActor;

/// The buff effects on one actor, by effect id. An effect is shown once, until its last application is removed.
class BuffManager {
public:
    explicit BuffManager(ShowActor& actor) : showActor_(actor) {}

    void addBuff(int effectId, bool isblack);
    void subBuff(int effectId);
    void ClearBuff();

private:
    void RemoveEffect(int effectId);

    ShowActor& showActor_;
    List<int> buffIDList_;
    OrderedMap<int, std::vector<Ref<SceneObject>>> objDicList_;
};

}  // namespace lantern
