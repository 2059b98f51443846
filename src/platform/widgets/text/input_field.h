#pragma once

#include <functional>
#include <string>

#include "platform/engine/input/input_event.h"
#include "platform/widgets/text/label.h"
#include "platform/widgets/text/text_editor.h"

namespace lantern {

class TextMarks;

/// Auto-correct is the desktop's own affair, so that type works as the standard one does.
enum class InputType { Standard, AutoCorrect, Password };
BOOST_DESCRIBE_ENUM(InputType, Standard, AutoCorrect, Password)

/// By default the key submits, unless the label's `maxLines` is above 1.
enum class ReturnKey { Default, Submit, NewLine };
BOOST_DESCRIBE_ENUM(ReturnKey, Default, Submit, NewLine)

/// A text that the player edits in a label. A press on its object's collider gives it the keyboard.
class InputField : public Component {
public:
    /// By default the first on its object or below.
    Ref<Label> label;
    InputType inputType = InputType::Standard;
    /// 0 is none.
    int characterLimit = 0;
    ReturnKey returnKey = ReturnKey::Default;

    /// After every change of the value, whoever made it.
    std::function<void()> onChange;
    std::function<void()> onSubmit;

    void OnStart() override { Show(); }
    void OnLateStep() override;
    void OnDisable() override { SetFocused(false); }

    std::string Value() const;
    /// Cut to the limit.
    void SetValue(const std::string& text);
    /// Shown while the value is empty and the field is not being edited.
    const std::string& DefaultText() const { return defaultText_; }
    void SetDefaultText(std::string text);
    /// At most one field has the keyboard.
    bool IsFocused() const;
    void SetFocused(bool focus);
    /// Gives up the keyboard and calls `onSubmit`.
    void Submit();

    void OnPress(bool pressed);
    void OnDrag(Vec2 delta);
    /// A key, a text or a composition, while it has the keyboard.
    void Receive(const InputEvent& event);

    static constexpr Property value{&InputField::Value, &InputField::SetValue};
    static constexpr Property defaultText{&InputField::DefaultText, &InputField::SetDefaultText};

private:
    bool IsMultiline() const;
    void Type(std::string_view text);
    void Press(const KeyEvent& stroke);
    void UseClipboard(Key key);
    void MoveCaretTo(Vec2 point, bool selecting);
    void MoveCaretToPointer(bool selecting);
    /// Shows the text, and reports it if it is no longer `before`.
    void Settle(const std::u32string& before);

    void Show();
    void ShowMarks();
    /// In the label's text, which starts at `firstShown_`.
    size_t ShownIndex(size_t index) const { return std::max(index, firstShown_) - firstShown_; }
    Area CaretArea() const;
    void PlaceInputMethod();

    TextEditor editor_;
    std::u32string composition_;
    std::string defaultText_;
    size_t firstShown_ = 0;
    double blinkingSince_ = 0;
    Ref<TextMarks> marks_;
};
BOOST_DESCRIBE_STRUCT(InputField, (Component),
                      (label, inputType, characterLimit, returnKey, value, defaultText, IsFocused, SetFocused, Submit,
                       OnPress, OnDrag))

}  // namespace lantern
