/*
 * Keeps one radio button shown as selected, and plays its animation only when the choice changes.
 * Buttons are reached in two ways: `SelectIndex` goes by the place in `radioButtonGroup`,
 * `SelectRadioByList` by each button's own `index` in `radioButtonList`. Both share `selectIndex`.
 */
#include "ui/controls/radio_buttons.h"

#include "platform/engine/scene/register_component.h"
#include "platform/widgets/pointer/buttons.h"
#include "ui/script/lua_serial.h"

namespace lantern {

REGISTER_COMPONENT(RadioButton);
REGISTER_COMPONENT(RadioButtonGroup);
REGISTER_BIND_TYPE(RADIOBUTTONGROUP, RadioButtonGroup);

void RadioButton::Selected(bool selectState, bool playAnimation) {
    selected_ = selectState;
    if (defultGo) defultGo->SetActive(!selectState);
    if (selectedGo) selectedGo->SetActive(selectState);
    if (selectState && playAnimation && selectAnimation) selectAnimation->Play();
}

void RadioButtonGroup::OnStart() {
    if (!isAuto) return;
    for (const auto& button : radioButtonGroup) {
        // The handler checks `self`, as the button may outlive the group.
        button->Object().GetOrAdd<ClickListener>()->onClick = [self = Ref(this)](const Ref<SceneObject>& clicked) {
            if (self) self->Select(clicked);
        };
    }
    // Choosing the stored index again counts as no change, so the first display plays no
    // animation.
    SelectIndex(selectIndex);
}

void RadioButtonGroup::Select(const Ref<SceneObject>& clicked) {
    if (const int place = radioButtonGroup.IndexOf(clicked->Get<RadioButton>()); place >= 0) SelectIndex(place);
}

void RadioButtonGroup::SelectIndex(int index) {
    ClearSelect();
    // A negative index leaves all deselected but keeps `selectIndex`.
    if (index < 0 || index > radioButtonGroup.Count()) return;
    // From 0, choosing 2 gives true; choosing 2 again gives false.
    const bool changed = std::exchange(selectIndex, index) != index;
    if (radioButtonGroup.HasIndex(index)) radioButtonGroup[index]->Selected(true, changed);
}

void RadioButtonGroup::ClearSelect() {
    for (const auto& button : radioButtonGroup.Clone()) button->Selected(false, false);
}

void RadioButtonGroup::AddUseObj(Ref<SceneObject> obj, int index) {
    const auto button = obj->Require<RadioButton>();
    button->index = index;
    Add(button);
}

Ref<RadioButton> RadioButtonGroup::GetRadioButtonByIndex(int index) const {
    const auto found =
        std::ranges::find_if(radioButtonList, [&](const auto& button) { return button && button->index == index; });
    return found == radioButtonList.end() ? nullptr : *found;
}

void RadioButtonGroup::SelectRadioByList(int index) {
    for (const auto& button : radioButtonList.Clone()) {
        if (!button) continue;
        button->Selected(false, false);
        // Buttons may share an `index`: all of them are selected, but only the first can animate,
        // since `selectIndex` then matches already. Without a match, `selectIndex` stays.
        if (button->index == index) button->Selected(true, std::exchange(selectIndex, index) != index);
    }
}

}  // namespace lantern
