/*
 * Puts the field's text into its label and draws the caret, the selection and the composition's
 * underline over it. `Show` runs after a change and chooses `firstShown_`, the first character in
 * view. While the field is focused, each late step rebuilds the marks from the label's layout and
 * reports the caret's place on the screen. Marks count from `firstShown_`, so the label's text and
 * that index must change together.
 */
#include "base/utf8.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/time.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/text/input_field.h"
#include "platform/widgets/text/text_marks.h"

namespace lantern {
namespace {

constexpr double blinkPeriod = 1;
constexpr float strokeWidth = 2;
constexpr float selectionOpacity = 0.35F;

}  // namespace

void InputField::OnLateStep() {
    if (!label || !IsFocused()) return;
    ShowMarks();
    PlaceInputMethod();
}

// The label shows as much as it has room for, starting late enough for the caret to be in it.
void InputField::Show() {
    if (!label && Object().IsActiveInHierarchy()) label = Object().GetInChildren<Label>(Search::WithInactive);
    if (!label) return;
    // Restarts the blinking, so that the caret is visible right after an edit or a move.
    blinkingSince_ = Time::UnscaledNow();
    if (label->maxLines <= 1) label->maxLines = IsMultiline() ? 0 : 1;
    // Brackets that the player types must stay characters, or the label's cells would not match
    // the editor's indices.
    label->markup = false;

    std::u32string shown = editor_.Text();
    shown.insert(editor_.Caret(), composition_);
    // One star for each character keeps the indices valid.
    if (inputType == InputType::Password) shown.assign(shown.size(), U'*');
    if (!IsFocused()) {
        firstShown_ = 0;
        label->text = shown.empty() ? defaultText_ : EncodeUtf8(shown);
        return;
    }
    // Changes the label's text as it measures, and returns the index after the last character that
    // fits.
    const auto roomFrom = [&](size_t first) {
        label->text = EncodeUtf8(std::u32string_view(shown).substr(first));
        return first + label->Layout().Cells().size();
    };
    const size_t caret = editor_.Caret() + composition_.size();
    firstShown_ = std::min(firstShown_, caret);
    while (firstShown_ > 0 && roomFrom(firstShown_ - 1) == shown.size()) --firstShown_;
    // With room for 10 and the caret at 12, the start moves on by 2; wider characters may need
    // another round. The last call always uses the final start, which leaves the right text in the
    // label.
    for (size_t end = roomFrom(firstShown_); end < caret; end = roomFrom(firstShown_)) firstShown_ += caret - end;
}

Area InputField::CaretArea() const {
    const size_t index = ShownIndex(editor_.Caret() + composition_.size());
    return label->Layout().Caret(index).Moved(label->TextOrigin()).Grown({strokeWidth / 2, 0});
}

void InputField::ShowMarks() {
    if (!marks_) marks_ = SceneObject::Create("caret", label->Object())->Add<TextMarks>();
    marks_->Object().SetLayer(label->Object().Layer());
    marks_->Object().SetActive(true);
    marks_->SetSize(0, 0);
    marks_->depth = label->depth + 1;
    marks_->color = {label->color.r, label->color.g, label->color.b, 1};

    const std::vector<Area>& cells = label->Layout().Cells();
    // With `firstShown_` at 4, a range from 2 to 7 marks cells 0 to 2.
    const auto markCells = [&](size_t begin, size_t end, const Area& part, float opacity) {
        for (size_t i = ShownIndex(begin); i < std::min(ShownIndex(end), cells.size()); ++i) {
            marks_->marks.push_back({cells[i].Part(part).Moved(label->TextOrigin()), opacity});
        }
    };
    marks_->marks.clear();
    if (composition_.empty()) markCells(editor_.SelectionBegin(), editor_.SelectionEnd(), unitArea, selectionOpacity);
    // In shares of a cell, which is one em high: at font size 20, the line reaches 0.1 below it.
    const Area underline{{0, -strokeWidth / label->Layout().FontSize()}, {1, 0}};
    markCells(editor_.Caret(), editor_.Caret() + composition_.size(), underline, 1);
    if (std::fmod(Time::UnscaledNow() - blinkingSince_, blinkPeriod) < blinkPeriod / 2) {
        marks_->marks.push_back({CaretArea()});
    }
}

// Repeated each late step, so the place follows a label that moves or scrolls.
void InputField::PlaceInputMethod() {
    const Ref<Camera> camera = Camera::ForLayer(ShownLayer(label->Object()));
    if (!camera) return;
    std::array<Vec3, 4> corners = CaretArea().Corners(label->Object().LocalToWorld());
    for (Vec3& corner : corners) corner = camera->WorldToScreen(corner);
    const Area caret = Area::Around(corners);
    Input::Instance().BeginTextEntry({caret.low.x, caret.low.y, caret.Size().x, caret.Size().y});
}

}  // namespace lantern
