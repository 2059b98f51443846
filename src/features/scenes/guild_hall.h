#pragma once

#include <string>

#include "base/list.h"
#include "base/math.h"
#include "platform/engine/scene/scene_instance.h"

namespace lantern {

/// The guild's hall, which shows its master and the two members chosen for it.
class GuildManager : public SceneInstance<GuildManager> {
public:
    /// Where they stand, the master first.
    List<Ref<SceneObject>> poss;
    Vec3 modelScale{100};

    void OnStart() override { ShowModel(); }

    void ShowModel();
    /// `modelID` names a hero, or else a role resource.
    void AddShowModel(int modelID, Ref<SceneObject> pos);
    /// A role template, which is loaded first if need be.
    void AddModel(const std::string& modelName, Ref<SceneObject> pos);

private:
    Task Place(std::string modelName, Ref<SceneObject> pos);
};
BOOST_DESCRIBE_STRUCT(GuildManager, (Component), (poss, modelScale, ShowModel, AddShowModel, AddModel))

}  // namespace lantern
