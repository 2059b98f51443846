/*
 * Turns presses, drags, keys, typed text and compositions into edits of a `TextEditor`. `Receive`
 * copies the text, applies one event and ends in `Settle`, which shows the result and reports a
 * change. Text still being composed stays in `composition_`, outside the value, until a text event
 * arrives. Focus is not a flag of the field but the one reference in `Pointers`, which all fields
 * share.
 */
#include "platform/widgets/text/input_field.h"

#include "base/utf8.h"
#include "platform/device/clipboard.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/notify.h"
#include "platform/widgets/pointer/pointers.h"
#include "platform/widgets/text/text_marks.h"

namespace lantern {

REGISTER_COMPONENT(InputField);

std::string InputField::Value() const {
    return EncodeUtf8(editor_.Text());
}

// Inserting over a full selection replaces everything, so a limit of 3 turns "abcde" into "abc".
// Setting an equal text reports nothing.
void InputField::SetValue(const std::string& text) {
    const std::u32string before = editor_.Text();
    editor_.SelectAll();
    editor_.Insert(DecodeUtf8(text), characterLimit);
    composition_.clear();
    Settle(before);
}

void InputField::SetDefaultText(std::string text) {
    defaultText_ = std::move(text);
    Show();
}

bool InputField::IsFocused() const {
    const Pointers* pointers = Pointers::Existing();
    return pointers && pointers->focus.Get() == this;
}

void InputField::SetFocused(bool focus) {
    if (focus == IsFocused() || (focus && !IsRunning())) return;
    Ref<InputField>& focused = Pointers::Instance().focus;
    // The old field must let go while it still counts as focused: otherwise its own call would
    // return early and leave its caret showing.
    if (focus && focused) focused->SetFocused(false);
    focused = focus ? this : nullptr;
    composition_.clear();
    editor_.MoveTo(editor_.Text().size(), false);
    // Follows the change of focus, since `Show` asks `IsFocused` whether the default text may
    // appear.
    Show();
    if (focus) return;
    Input::Instance().EndTextEntry();
    if (marks_) marks_->Object().SetActive(false);
}

// Focus goes first, so a handler that focuses the field again keeps it so.
void InputField::Submit() {
    SetFocused(false);
    Notify(onSubmit);
}

void InputField::OnPress(bool pressed) {
    if (!pressed) return;
    SetFocused(true);
    MoveCaretToPointer(false);
}

// The selection's other end stays where the press put it.
void InputField::OnDrag(Vec2 /*delta*/) {
    MoveCaretToPointer(true);
}

void InputField::Receive(const InputEvent& event) {
    const std::u32string before = editor_.Text();
    if (const auto* typed = std::get_if<TextEvent>(&event)) {
        composition_.clear();
        Type(typed->text);
    } else if (const auto* composed = std::get_if<CompositionEvent>(&event)) {
        composition_ = DecodeUtf8(composed->text);
    } else if (const auto* stroke = std::get_if<KeyEvent>(&event); stroke && composition_.empty()) {
        // While the player composes, the keys are the input method's.
        if (stroke->key == Key::Return && (returnKey == ReturnKey::Submit || !IsMultiline())) return Submit();
        Press(*stroke);
    }
    Settle(before);
}

bool InputField::IsMultiline() const {
    return returnKey == ReturnKey::NewLine || (label && label->maxLines > 1);
}

// Drops control characters before the limit counts them. On a single line, a pasted "a\nb" becomes
// "ab".
void InputField::Type(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [this](char32_t code) { return code < U' ' && !(code == U'\n' && IsMultiline()); });
    editor_.Insert(characters, characterLimit);
}

void InputField::Press(const KeyEvent& stroke) {
    const auto moveByLines = [&](float lines) {
        if (!label) return;
        // Aims from the middle of the caret, so that one line step lands in the middle of the next
        // line. Heights grow upwards, hence 1 for Up.
        const Area caret = CaretArea();
        MoveCaretTo(caret.At(Vec2(0.5F)) + Vec2(0, lines * label->Layout().LineStep()), stroke.shift);
    };
    switch (stroke.key) {
        case Key::Return: return Type("\n");
        case Key::Escape: return SetFocused(false);
        case Key::Backspace: return editor_.Erase(-1);
        case Key::Delete: return editor_.Erase(1);
        case Key::Left: return editor_.MoveBy(-1, stroke.shift);
        case Key::Right: return editor_.MoveBy(1, stroke.shift);
        case Key::Up: return moveByLines(1);
        case Key::Down: return moveByLines(-1);
        case Key::Home: return editor_.MoveTo(0, stroke.shift);
        case Key::End: return editor_.MoveTo(editor_.Text().size(), stroke.shift);
        default:
            if (stroke.control) UseClipboard(stroke.key);
    }
}

void InputField::UseClipboard(Key key) {
    if (key == Key::A) editor_.SelectAll();
    if (key == Key::V) Type(Clipboard::Instance().Text());
    // A password can be pasted into, but neither copied nor cut.
    if (inputType == InputType::Password || editor_.Selected().empty()) return;
    if (key == Key::C || key == Key::X) Clipboard::Instance().SetText(EncodeUtf8(editor_.Selected()));
    if (key == Key::X) editor_.Erase(1);
}

// Needs a label. The layout counts from `firstShown_`: with 10 characters scrolled off, place 3 is
// index 13.
void InputField::MoveCaretTo(Vec2 point, bool selecting) {
    editor_.MoveTo(firstShown_ + label->Layout().IndexAt(point - label->TextOrigin()), selecting);
}

void InputField::MoveCaretToPointer(bool selecting) {
    // While composing, the label holds characters that the editor does not count, so its indices
    // would not fit.
    if (!label || !IsFocused() || !composition_.empty()) return;
    MoveCaretTo(label->Object().PointToLocal(Pointers::Instance().LastWorldPosition()), selecting);
    Show();
}

void InputField::Settle(const std::u32string& before) {
    Show();
    if (editor_.Text() != before) Notify(onChange);
}

}  // namespace lantern
