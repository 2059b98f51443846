#pragma once

#include <string>

#include "base/list.h"
#include "platform/widgets/motion/tween.h"

namespace lantern {

/// The formation view: the heroes of the shown team on their positions.
class BuzhengMapManager : public Component {
public:
    /// What carries the hero of each slot, slot 1 first, and its tween.
    List<Ref<SceneObject>> posArr;
    List<Ref<PositionTween>> tpList;

    void ShowTeamInfo();
    void AddShowModel(int modelID, Ref<SceneObject> parent);
    void AddShowModelUseResourceID(int resourceID, Ref<SceneObject> parent);
    /// The heroes of two slots, counted from 1, change places.
    void ChangePos(int pos1, int pos2);
};
BOOST_DESCRIBE_STRUCT(BuzhengMapManager, (Component),
                      (posArr, tpList, ShowTeamInfo, AddShowModel, AddShowModelUseResourceID, ChangePos))

/// Makes a copy of a formation template the session's formation view, and shows the team on it.
void ShowFormationOn(SceneObject& map);

namespace CommonFunManager {
/// Loads the formation view of windows, and shows it under `obj`.
void Buzhen(SceneObject& obj);
}  // namespace CommonFunManager

}  // namespace lantern
