/*
 * Shows and hides parts of a model by switching objects on and off. A changed face lasts for a
 * countdown of fixed steps.
 */
#include "battle/view/behaviours/model_hooks.h"

#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(RunStandFX);
REGISTER_COMPONENT(ChangeFace);
REGISTER_COMPONENT(DamPlay);

void RunStandFX::DoMove(bool isMove) {
    for (const auto& effect : runFX) effect->SetActive(isMove);
    for (const auto& effect : standFX) effect->SetActive(!isMove);
}

void ChangeFace::ChangeRoleFace(int type, int time) {
    if (type < 0 || type >= std::ssize(changeFace)) return;
    bChange_ = true;
    stepsLeft_ = time;
    norFace->SetActive(false);
    At(changeFace, type)->SetActive(true);
}

void ChangeFace::OnFixedStep() {
    // With a `time` of 3, the third step brings the normal face back; 0 or less does so at the
    // next step.
    if (!bChange_ || --stepsLeft_ > 0) return;
    bChange_ = false;
    norFace->SetActive(true);
    for (const auto& face : changeFace) face->SetActive(false);
}

}  // namespace lantern
