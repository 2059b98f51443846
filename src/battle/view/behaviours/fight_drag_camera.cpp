/*
 * Lays a widget with a 1136 by 640 collider over a form, as its child.
 */
#include "battle/view/behaviours/fight_drag_camera.h"

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/widget.h"

namespace lantern {

REGISTER_COMPONENT(FightDragCamera);

void FightDragCamera::AddTo(SceneObject& form) {
    // Inactive covers count too, so a repeated call adds no second one.
    if (form.GetInChildren<FightDragCamera>(Search::WithInactive)) return;
    const auto cover = SceneObject::Create("FightDragCamera", form);
    cover->SetLayer(form.Layer());
    cover->Add<FightDragCamera>();
    cover->Add<Widget>();
    cover->Add<BoxCollider>()->size = {1136, 640, 0};
}

}  // namespace lantern
