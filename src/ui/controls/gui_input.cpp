/*
 * Drives a text field made of a frame sprite, a label, the toolkit's input and a collider.
 * OnCreate finds the parts, OnLoad sets them from a layout record and then fits the label into the
 * frame, and OnSave writes the record again. Since the same control serves one window after
 * another, OnInit and OnClear both empty it, and OnClear also cuts the ties to the script that
 * listened.
 */
#include "ui/controls/gui_input.h"

#include "platform/engine/scene/register_component.h"
#include "ui/controls/parts.h"
#include "ui/controls/widget_keys.h"

namespace lantern {
namespace {

/// Between the text and each side of the frame.
constexpr int textMargin = 14;

}  // namespace

REGISTER_COMPONENT(GUIInput);
REGISTER_BIND_TYPE(GUIINPUT, GUIInput);

void GUIInput::OnCreate() {
    // Hidden parts are found too. The other methods use all four without a check, so the object
    // must have each of them.
    FindPart(sprite, Object(), Search::WithInactive);
    FindPart(label, Object(), Search::WithInactive);
    FindPart(input, Object(), Search::WithInactive);
    FindPart(boxCollider, Object(), Search::WithInactive);
}

void GUIInput::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    LoadAtlas(info, Keys::UIATLASNAME, *sprite);
    info.Read(Keys::UISPRITENAME, sprite->spriteName);
    info.Read(Keys::UISPRITETYPE, sprite->type);
    LoadSize(info, Keys::MOVE, *sprite);
    info.Read(Keys::UISPRITEDEPTH, sprite->depth);
    LoadPosition(info, Keys::VECTOR3_1, *sprite);
    LoadAngles(info, Keys::VECTOR3_2, *sprite);

    info.Read(Keys::UILABELDEPTH, label->depth);
    LoadStyle(info, Keys::UILABELBASEINDEX, *label);
    info.Read(Keys::UILABELMAXWIDTH, label->overflowWidth);
    LoadPosition(info, Keys::VECTOR3_3, *label);
    LoadAngles(info, Keys::VECTOR3_4, *label);
    LoadPivot(info, Keys::UILABELPIVOT, *label);

    LoadBox(info, *boxCollider);
    info.Read(Keys::INDEX, input->inputType);
    info.Read(Keys::INDEX1, input->characterLimit);
    info.Read(Keys::INDEX2, input->returnKey);
    // Must come last: it works from the frame's size, the label's style and width limit, and the
    // return key, all read above.
    KeepTextInFrame();
}

// A label that neither wraps nor ends would grow over the frame. In one of fixed size the text follows the caret.
void GUIInput::KeepTextInFrame() const {
    // A width limit above 0 already bounds the label, and any overflow other than ResizeFreely is
    // left as the style or template chose it.
    if (label->overflow != Overflow::ResizeFreely || label->overflowWidth > 0) return;
    // Only a field whose return key starts a new line gets a height from its frame. In a frame of
    // 200 by 100 its label becomes 172 by 86: the margin comes off the width twice and off the
    // height once. A field of one line asks for height 0.
    const int height = input->returnKey == ReturnKey::NewLine ? sprite->Height() - textMargin : 0;
    // Goes before SetSize, because a label that resizes freely takes its size from its text and
    // would not keep the one given.
    label->overflow = Overflow::ClampContent;
    label->SetSize(sprite->Width() - 2 * textMargin, height);
    label->MakePixelPerfect();
}

CtrlInfo GUIInput::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    SaveAtlas(info, Keys::UIATLASNAME, *sprite, preloads);
    info.Put(Keys::UISPRITENAME, sprite->spriteName);
    info.Put(Keys::UISPRITETYPE, sprite->type);
    info.Put(Keys::UISPRITEDEPTH, sprite->depth);
    info.Put(Keys::MOVE, sprite->Size());
    info.Put(Keys::UILABELDEPTH, label->depth);
    // The overflow and the size that KeepTextInFrame gives the label are not stored; the next load
    // works them out from the frame.
    info.Put(Keys::UILABELBASEINDEX, label->StyleIndex());
    SaveBox(info, *boxCollider);
    info.Put(Keys::INDEX, input->inputType);
    info.Put(Keys::INDEX1, input->characterLimit);
    info.Put(Keys::UILABELMAXWIDTH, label->overflowWidth);
    info.Put(Keys::VECTOR3_1, sprite->Object().LocalPosition());
    info.Put(Keys::VECTOR3_2, sprite->Object().LocalEuler());
    info.Put(Keys::VECTOR3_3, label->Object().LocalPosition());
    info.Put(Keys::VECTOR3_4, label->Object().LocalEuler());
    info.Put(Keys::UILABELPIVOT, label->pivot);
    info.Put(Keys::INDEX2, input->returnKey);
    return info;
}

void GUIInput::OnInit(SceneObject& root) {
    GUIControl::OnInit(root);
    // The label is emptied directly as well, so that no sample text of a template or layout
    // remains in it.
    label->text.clear();
    EmptyField();
}

void GUIInput::OnClear() {
    GUIControl::OnClear();
    // Or this window's script would hear what is typed into the next one, a password included.
    input->onChange = nullptr;
    input->onSubmit = nullptr;
    // Comes after the callbacks are gone, so that emptying the field cannot reach the old script
    // as a change of its text.
    EmptyField();
}

void GUIInput::EmptyField() const {
    // The default text has to go as well as the value, or the emptied field would show the hint of
    // the window before.
    input->SetDefaultText("");
    input->SetValue("");
}

}  // namespace lantern
