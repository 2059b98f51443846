/*
 * Loads, saves and runs two text controls: a plain label, and one whose links can be clicked. Both
 * go through the same helpers, which pair each layout key with a label property and must agree
 * between loading and saving. The plain label takes spacing and alignment from the layout only
 * when a flag asks for it, while the link label takes its spacing regardless. The link label also
 * keeps its collider fitted to the text, and finds the clicked link from the last pointer
 * position.
 */
#include "ui/controls/gui_label.h"

#include "platform/device/web_address.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/pointer/pointers.h"
#include "ui/controls/widget_keys.h"

namespace lantern {
namespace {

void LoadLabel(const CtrlInfo& info, int& textId, Label& label) {
    LoadText(info, textId, label);
    info.Read(Keys::UILABELDEPTH, label.depth);
    LoadStyle(info, Keys::UILABELBASEINDEX, label);
    LoadPivot(info, Keys::UILABELPIVOT, label);
    LoadPosition(info, Keys::VECTOR3_1, label);
    info.Read(Keys::UILABELMAXWIDTH, label.overflowWidth);
}

// Called after LoadLabel has applied the style, so the layout's spacing is what the label ends up
// with.
void LoadSpacing(const CtrlInfo& info, Label& label) {
    info.Read(Keys::INDEX1, label.spacingX);
    info.Read(Keys::INDEX2, label.spacingY);
}

void SaveLabel(CtrlInfo& info, int textId, const Label& label) {
    info.Put(Keys::INDEX, textId);
    info.Put(Keys::UILABELDEPTH, label.depth);
    info.Put(Keys::UILABELBASEINDEX, label.StyleIndex());
    info.Put(Keys::UILABELPIVOT, label.pivot);
    info.Put(Keys::VECTOR3_1, label.Object().LocalPosition());
    info.Put(Keys::UILABELMAXWIDTH, label.overflowWidth);
    info.Put(Keys::INDEX1, label.spacingX);
    info.Put(Keys::INDEX2, label.spacingY);
}

}  // namespace

REGISTER_COMPONENT(GUILabel);
REGISTER_COMPONENT(GUIUrlLabel);
REGISTER_BIND_TYPE(GUILABEL, GUILabel);
REGISTER_BIND_TYPE(GUIURLLABEL, GUIUrlLabel);

void GUILabel::OnCreate() {
    if (!label) label = Object().Get<Label>();
}

void GUILabel::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    LoadLabel(info, labBContent, *label);
    // A layout without the key counts as false. The spacing and alignment keys are saved either
    // way, so this flag alone decides whether they are read back.
    spacing = info.Find(Keys::APPLYGRA).value_or(false);
    if (!spacing) return;
    LoadSpacing(info, *label);
    info.Read(Keys::INDEX3, label->alignment);
}

CtrlInfo GUILabel::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    SaveLabel(info, labBContent, *label);
    info.Put(Keys::INDEX3, label->alignment);
    if (spacing) info.Put(Keys::APPLYGRA, true);
    return info;
}

void GUIUrlLabel::OnCreate() {
    if (!label) label = Object().Get<Label>();
    if (!collider) collider = Object().Get<BoxCollider>();
    // Comes last because it uses both the label and the collider.
    ChangeColliderSize();
}

void GUIUrlLabel::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    LoadLabel(info, labBContent, *label);
    LoadSpacing(info, *label);
}

CtrlInfo GUIUrlLabel::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    SaveLabel(info, labBContent, *label);
    return info;
}

void GUIUrlLabel::OnClick() {
    const auto link = label->LinkAt(Pointers::Instance().LastWorldPosition());
    // A click beside the links, or on a link with an empty target, opens nothing.
    if (link && !link->empty()) OpenInBrowser(*link);
}

void GUIUrlLabel::setText(const std::string& text) {
    label->text = text;
    // The label's size follows its text. Code that sets the label's text directly has to refit the
    // collider itself.
    ChangeColliderSize();
}

void GUIUrlLabel::ChangeColliderSize() {
    collider->size = {label->Size(), 0};
    // Moves the box from the pivot to the middle of the text, in whole units. With a share of 0
    // and a size of 101 by 30 the centre is (50, 15); with a share of 0.5 it is (0, 0).
    collider->center = {glm::trunc((0.5F - PivotShare(label->pivot)) * label->Size()), 0};
}

}  // namespace lantern
