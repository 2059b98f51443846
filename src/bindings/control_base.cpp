// What all controls have, the form, and the controls that arrange others.

#include "platform/lua/binding.h"
#include "ui/controls/containers.h"
#include "ui/controls/gui_plan.h"
#include "ui/gui_form.h"

namespace lantern {

SCRIPT_BINDINGS(ControlBase) {
    lua::Enum<GUIType>(state, "GUIType");
    lua::Class<GUIControl>(state, "GUIControl");
    // Depth and sort order are read and set through the form's functions, never as bare fields, so
    // an assignment in a script runs the form's own code.
    lua::Class<GUIForm>(state, "GUIForm")
        .Property("depth", &GUIForm::Depth, &GUIForm::SetDepth)
        .Property("SortOrder", &GUIForm::GetSortOrder, &GUIForm::SetSortOrder)
        .Method("FindControl", [](GUIForm& form, const std::string& name) { return form.FindControl(name); });
    // From here on the classes are bound by name alone, with no members added.
    lua::Class<GUIAnchor>(state, "GUIAnchor");
    lua::Class<GUIClearChild>(state, "GUIClearChild");
    lua::Class<GUIPanel>(state, "GUIPanel");
    lua::Class<GUIPlan>(state, "GUIPlan");
}

}  // namespace lantern
