/*
 * Keeps a text with two positions, the caret and the anchor where a selection began; equal
 * positions mean no selection. Both typing and erasing end in `Insert`.
 */
#include "platform/widgets/text/text_editor.h"

namespace lantern {

void TextEditor::MoveTo(size_t index, bool selecting) {
    caret_ = std::min(index, text_.size());
    if (!selecting) anchor_ = caret_;
}

void TextEditor::MoveBy(int step, bool selecting) {
    if (!selecting && caret_ != anchor_) return MoveTo(step < 0 ? SelectionBegin() : SelectionEnd(), false);
    MoveTo(step < 0 ? std::max<size_t>(caret_, 1) - 1 : caret_ + 1, selecting);
}

void TextEditor::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TextEditor::Insert(std::u32string_view characters, int limit) {
    const size_t at = SelectionBegin();
    text_.erase(at, SelectionEnd() - at);
    // Limit 5 with 3 characters left takes 2 more; a text already over its limit takes none.
    if (limit > 0) characters = characters.substr(0, std::max<size_t>(limit, text_.size()) - text_.size());
    text_.insert(at, characters);
    MoveTo(at + characters.size(), false);
}

void TextEditor::Erase(int step) {
    // Selects the neighbour first; at the text's edge nothing is selected or erased.
    if (caret_ == anchor_) MoveBy(step, true);
    Insert({}, 0);
}

}  // namespace lantern
