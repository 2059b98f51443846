#pragma once

// Counts are fixed steps since the start. A delay of 0 or less never comes, unless a class says otherwise.

#include "base/list.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

using SceneObjects = List<Ref<SceneObject>>;

void ShowAll(const SceneObjects& objects, bool shown);

/// Hides something at the start, and shows it on step `ShowDelay`.
class DelayedShow : public Component {
public:
    int ShowDelay = 0;
    int startTime = 0;

    void OnStart() override { Show(false); }
    void OnFixedStep() override;

protected:
    virtual void Show(bool shown) = 0;
};
BOOST_DESCRIBE_STRUCT(DelayedShow, (Component), (ShowDelay, startTime))

/// Its start step may be run again, to replay the show.
struct SetActive : DelayedShow {
    Ref<SceneObject> ShowObj;

    void OnStart() override;
    void Show(bool shown) override;
};
BOOST_DESCRIBE_STRUCT(SetActive, (DelayedShow), (ShowObj))

}  // namespace lantern
