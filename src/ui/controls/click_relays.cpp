/*
 * Turns clicks on an object into a call of a script function or, where none was found, into a
 * message to a target object. Prepare comes first: it records the colours and styles of the listed
 * widgets, applies the enabled state and looks up the function. SetBttonColor later repaints from
 * those records, while each subclass decides in ShowLabels what its labels do. A click enters
 * through OnClick, is dropped if the panel hides the widget, and ends in PassClickOn.
 */
#include "ui/controls/click_relays.h"

#include "features/guide/guide_events.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/panel.h"
#include "ui/script/lua_plus_behaviour.h"

namespace lantern {

REGISTER_COMPONENT(MobUIClickButton);
REGISTER_COMPONENT(MobUIClickButtonSelect);
REGISTER_BIND_TYPE(MOBUICLICKBUTTON, MobUIClickButton);

// Call it once per object. The looks are appended and not cleared, so a second call would also
// record the present colours, perhaps the disabled ones, as originals.
void ClickRelay::Prepare() {
    for (const auto& sprite : sprites) {
        if (sprite) spriteLooks_.push_back({sprite, sprite->color});
    }
    for (const auto& label : labels) {
        if (label) labelLooks_.push_back({label, label->color, label->StyleIndex()});
    }
    // Has to follow the recording above: with clickEnabled false it paints the sprites in
    // unEnableColor, which would otherwise be remembered as their own colour.
    SetBttonColor(clickEnabled);
    ReloadClick();
}

void ClickRelay::SetBttonColor(bool isCanClick) {
    for (const auto& look : spriteLooks_) {
        if (look.widget) look.widget->color = isCanClick ? look.color : unEnableColor;
    }
    ShowLabels(isCanClick);
    if (boxCollider) boxCollider->SetEnabled(isCanClick);
}

// The style goes first: it brings a colour of its own, which is not the one that a script may have given.
void ClickRelay::RestoreLabels() const {
    for (const auto& look : labelLooks_) {
        if (!look.widget) continue;
        look.widget->SetStyleIndex(look.style);
        look.widget->color = look.color;
    }
}

void ClickRelay::SetClickEnabled(bool enable) {
    // std::exchange stores the new value and returns the old one, so asking for the present state
    // repaints nothing.
    if (std::exchange(clickEnabled, enable) != enable) SetBttonColor(enable);
}

void ClickRelay::ReloadClick() {
    const auto script = sendMessageObj ? sendMessageObj->Get<LuaPlusBehaviour>() : nullptr;
    if (script) onclick_ = script->GetFunction(messageHandler);
}

void ClickRelay::SetSendMessageObj(Ref<SceneObject> target) {
    sendMessageObj = std::move(target);
    if (!onclick_.luaObject) ReloadClick();
}

// An object without a widget, or a widget without a panel, counts as shown, so its clicks pass.
bool ClickRelay::IsHidden() const {
    const auto widget = Object().Get<Widget>();
    const auto panel = widget ? widget->FindPanel() : nullptr;
    return panel && !panel->IsVisible(widget);
}

void ClickRelay::PassClickOn() {
    const Ref<SceneObject> clicked = Object();
    if (onclick_.luaObject) {
        onclick_.CallIfDefined(clicked);
    } else if (sendMessageObj && !sending_) {
        // MobUIClickButton is already resting when such a message returns; for
        // MobUIClickButtonSelect this flag alone ends the loop.
        sending_ = true;  // the default message may lead back here
        sendMessageObj->SendMessage(std::string(messageHandler), clicked);
        sending_ = false;
    }
}

void MobUIClickButton::OnCreate() {
    boxCollider = Object().Get<BoxCollider>();
}

void MobUIClickButton::OnStart() {
    // Lists that were filled beforehand are kept; only an empty one is gathered from the children.
    if (sprites.empty()) sprites = List(Object().GetAllInChildren<SpriteWidget>());
    if (labels.empty()) labels = List(Object().GetAllInChildren<Label>());
    Prepare();
}

void MobUIClickButton::OnFrame() {
    if (!rested_) return;
    *rested_ += Time::Delta();
    // With maxtime 0.5 and frames of 0.2 seconds, the count goes 0.2, 0.4, 0.6, and the third
    // frame ends the rest.
    if (*rested_ >= maxtime) rested_.reset();
}

void MobUIClickButton::OnClick() {
    // Stands before the checks, so the guide also hears of clicks that are then dropped.
    TellGuide(GuidFinType::GuidFin_BtnPressOver, Object().name);
    if (IsHidden() || rested_) return;
    rested_ = 0;
    PassClickOn();
}

void MobUIClickButton::SetSendMessageObj(Ref<SceneObject> target) {
    // The base keeps a function once found, so without this a button whose target was taken away
    // would still call the old one.
    if (!target) onclick_ = {};
    ClickRelay::SetSendMessageObj(std::move(target));
}

void MobUIClickButton::ShowLabels(bool isCanClick) {
    if (isCanClick) RestoreLabels();
}

void MobUIClickButtonSelect::OnCreate() {
    sprites = List(Object().GetAllInChildren<SpriteWidget>());
    labels = List(Object().GetAllInChildren<Label>());
    boxCollider = Object().Get<BoxCollider>();
    // Labels below take their styles only after this step.
    for (const auto& label : labels) label->SetBaseLab();
    Prepare();
}

void MobUIClickButtonSelect::OnClick() {
    if (!IsHidden()) PassClickOn();
}

// The reverse of the sprites: while clicks are on, the labels take unEnableColor and the sprites
// their own colours; while they are off, it is the other way round.
void MobUIClickButtonSelect::ShowLabels(bool isCanClick) {
    if (!isCanClick) return RestoreLabels();
    for (const auto& label : labels) {
        if (label) label->color = unEnableColor;
    }
}

}  // namespace lantern
