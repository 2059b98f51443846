// The controls that the player presses. Their properties are not described: a copy would set them before it has parts.

#include "platform/lua/binding.h"
#include "ui/controls/check_boxes.h"
#include "ui/controls/click_relays.h"
#include "ui/controls/gui_spin.h"
#include "ui/controls/gui_tab_group.h"
#include "ui/controls/icon_buttons.h"
#include "ui/controls/radio_buttons.h"

namespace lantern {

namespace {

// Makes a getter from a pointer to a field. The lambda returns by value, so a script gets a copy
// and can change the control only through the setter bound beside it.
template <class T, class Owner>
auto Reading(T Owner::*field) {
    return [field](Owner& self) { return self.*field; };
}

}  // namespace

SCRIPT_BINDINGS(ButtonControls) {
    // Reads take the bare field, but writes go through SetClickEnabled, so that whatever the
    // setter does besides storing the value is not skipped.
    lua::Class<SpriteButton>(state).Property("ClickEnabled", Reading(&SpriteButton::clickEnabled),
                                             &SpriteButton::SetClickEnabled);
    // Reading deduces SpriteButton as the owner of the field, so this getter fits only while
    // IconButton derives from SpriteButton. The setter is SetColliderEnabled, not the one used for
    // ClickEnabled.
    lua::Class<IconButton>(state).Property("BoxCollider", Reading(&SpriteButton::clickEnabled),
                                           &SpriteButton::SetColliderEnabled);
    lua::Class<ClickRelay>(state).Property("ClickEnabled", Reading(&ClickRelay::clickEnabled),
                                           &ClickRelay::SetClickEnabled);
    lua::Class<TickBox>(state).Property("CurrState", Reading(&TickBox::currState), &TickBox::SetTicked);

    lua::Class<GUIButton>(state, "GUIButton");
    lua::Class<GUI_IconBtn>(state, "GUI_IconBtn");
    lua::Class<GUIPress>(state, "GUIPress");
    // BoxColloderenabled keeps no flag of its own: both directions go to the collider itself. They
    // use boxCollider without a check, so it must be set before a script touches the property.
    lua::Class<MobUIClickButton>(state, "MobUIClickButton")
        .Property(
            "BoxColloderenabled", [](MobUIClickButton& self) { return self.boxCollider->IsEnabled(); },
            [](MobUIClickButton& self, bool enable) { self.boxCollider->SetEnabled(enable); })
        .Property(
            "SendMessageObj", [](MobUIClickButton& self) { return self.sendMessageObj; },
            &MobUIClickButton::SetSendMessageObj);
    lua::Class<GUICheckBox>(state, "GUICheckBox")
        .Property("ClickEnabled", Reading(&GUICheckBox::clickEnabled), &GUICheckBox::SetClickEnabled);
    // Assigning RadioIndex calls SetIndex, so a script chooses a button by setting a number.
    // CurrState of GUITab and TabIndex below work likewise, through SetSelected and Select.
    lua::Class<GUIRadioGroup>(state, "GUIRadioGroup")
        .Property("RadioIndex", Reading(&GUIRadioGroup::radioIndex), &GUIRadioGroup::SetIndex);
    lua::Class<RadioButtonGroup>(state, "RadioButtonGroup");
    lua::Class<GUITab>(state, "GUITab").Property("CurrState", Reading(&GUITab::currState), &GUITab::SetSelected);
    lua::Class<GUITabGroup>(state, "GUITabGroup")
        .Property("TabIndex", Reading(&GUITabGroup::tabIndex), &GUITabGroup::Select);
    lua::Class<GUISpin>(state, "GUISpin");
}

}  // namespace lantern
