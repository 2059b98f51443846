#pragma once

// One-of-many choices for templates and list items, which are no controls of a layout.

#include "platform/engine/animation/animation_player.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// Shows one of two objects.
class RadioButton : public Component {
public:
    Ref<SceneObject> selectedGo;
    Ref<SceneObject> defultGo;
    Ref<AnimationPlayer> selectAnimation;
    /// Its key in its group's list.
    int index = 0;

    /// Unselected, unless its group has started first and selected it.
    void OnStart() override { Selected(selected_, false); }
    void Selected(bool selectState, bool playAnimation);

private:
    bool selected_ = false;
};
BOOST_DESCRIBE_STRUCT(RadioButton, (Component), (selectedGo, defultGo, selectAnimation, index))

/// Selects at most one button: of the template's array by its place, or of the list that scripts fill by its `index`.
/// A button plays its animation only when the selection has changed.
class RadioButtonGroup : public Component {
public:
    List<Ref<RadioButton>> radioButtonGroup;
    List<Ref<RadioButton>> radioButtonList;
    int selectIndex = 0;
    /// Selects `selectIndex` of the array when it starts, and from then on the button that is clicked.
    bool isAuto = true;

    void OnStart() override;

    /// An index outside the array deselects all. The one just past its end is recorded, and the others are not.
    void SelectIndex(int index);
    void ClearSelect();

    void ClearRadioButtonList() { radioButtonList.Clear(); }
    void Add(Ref<RadioButton> rd) { radioButtonList.Add(std::move(rd)); }
    void AddUseObj(Ref<SceneObject> obj, int index);
    /// False when there is none.
    Ref<RadioButton> GetRadioButtonByIndex(int index) const;
    void SelectRadioByList(int index);

private:
    void Select(const Ref<SceneObject>& clicked);
};
BOOST_DESCRIBE_STRUCT(RadioButtonGroup, (Component),
                      (radioButtonGroup, radioButtonList, selectIndex, isAuto, SelectIndex, ClearSelect,
                       ClearRadioButtonList, Add, AddUseObj, GetRadioButtonByIndex, SelectRadioByList))

}  // namespace lantern
