#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// A text with a caret and a selection, counted in characters.
class TextEditor {
public:
    const std::u32string& Text() const { return text_; }
    size_t Caret() const { return caret_; }
    size_t SelectionBegin() const { return std::min(caret_, anchor_); }
    size_t SelectionEnd() const { return std::max(caret_, anchor_); }
    std::u32string Selected() const { return text_.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()); }

    /// With `selecting`, the selection runs from where it began to the new place.
    void MoveTo(size_t index, bool selecting);
    /// One character back or on; out of a selection, to that end of it.
    void MoveBy(int step, bool selecting);
    void SelectAll();
    /// Takes the selection's place, as far as a `limit` above 0 allows.
    void Insert(std::u32string_view characters, int limit);
    /// The selection, or else the character before (-1) or after (1) the caret.
    void Erase(int step);

private:
    std::u32string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
};

}  // namespace lantern
