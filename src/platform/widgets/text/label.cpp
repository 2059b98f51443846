/*
 * Measures a label's text on demand. `Measured` parses the text, fits it into lines, aligns it and
 * keeps the result beside a copy of the settings that it came from. Size, layout, text origin and
 * link search all go through it, so the public fields can be written directly without telling the
 * label. A new measurement also sets `remeasured_`, which the drawing side takes as its sign to
 * draw again.
 */
#include "platform/widgets/text/label.h"

#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(Label);

namespace {

constexpr int largestFontSize = 1000;
/// Shrinking goes no further, and cuts the rest as clamping does: smaller glyphs cannot be read, and a text that a
/// server sends would put a glyph on the screen for each of its characters.
constexpr float leastShrunkFontSize = 8;

// Changes only the letters A to Z, one for one, so the number of characters stays the same.
char32_t Modified(char32_t character, TextModifier modifier) {
    constexpr char32_t caseDistance = U'a' - U'A';
    if (modifier == TextModifier::Uppercase && character >= U'a' && character <= U'z') return character - caseDistance;
    if (modifier == TextModifier::Lowercase && character >= U'A' && character <= U'Z') return character + caseDistance;
    return character;
}

}  // namespace

void Label::MakePixelPerfect() {
    SetSize(Width(), std::max(Height(), fontSize));
}

void Label::SetStyleIndex(int index) {
    styleIndex_ = index;
    SetBaseLab();
}

// Without a number, a finder or a matching style, the label keeps its look.
void Label::SetBaseLab() {
    const auto find = LabelStyles::Instance().find;
    if (styleIndex_ <= 0 || !find) return;
    if (const Ref<Label> style = find(styleIndex_)) CopyStyle(*style);
}

void Label::CopyStyle(const Label& style) {
    // The cast limits the copy to the look: `text`, `overflowWidth` and `maxLines` stay the
    // label's own.
    static_cast<TextLook&>(*this) = style;
    keepAspect = style.keepAspect;
    color = style.color;
    MakePixelPerfect();
}

std::optional<std::string> Label::LinkAt(Vec3 worldPosition) const {
    const Vec2 point = Vec2(Object().PointToLocal(worldPosition)) - TextOrigin();
    const Measure& measure = Measured();
    const std::vector<Area>& cells = measure.layout.Cells();
    // Half of the spacing on each side closes the gaps within a link: a spacing of 4 adds 2.
    // Negative spacing adds nothing.
    const Vec2 gaps = glm::max(Rules().spacing, Vec2(0)) / 2.0F;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string* link = measure.marked.LinkOf(measure.marked.characters[i]);
        if (link && cells[i].Grown(gaps).Contains(point)) return *link;
    }
    return {};
}

Vec2 Label::TextOrigin() const {
    const Area area = LocalArea();
    const float spareHeight = area.Size().y - Layout().Size().y;
    // With 40 units to spare, a vertical share of 1 starts at the top, 0.5 starts 20 lower and 0
    // starts 40 lower.
    return glm::round(Vec2(area.low.x, area.high.y - spareHeight * (1 - PivotShare(pivot).y)));
}

const Label::Measure& Label::Measured() const {
    const glm::ivec2 given = GivenSize();
    // A new field of `Label` that affects the layout must be added here and to
    // `Measure::settings`; one in `TextLook` is compared already.
    const auto settings = std::tie(text, static_cast<const TextLook&>(*this), given, pivot, overflowWidth, maxLines);
    if (measure_ && measure_->settings == settings) return *measure_;

    Measure measure{settings, font ? font : Font::Default(), Marked()};
    measure.layout = Fitted(measure.marked, *measure.font);
    measure.size = given;
    if (overflow == Overflow::ResizeFreely) measure.size.x = CeilToInt(measure.layout.Size().x);
    // Relies on the order of `Overflow`, whose last two values let the height follow the text.
    if (overflow >= Overflow::ResizeFreely) measure.size.y = CeilToInt(measure.layout.Size().y);
    measure.layout.Align(ActualAlignment(), static_cast<float>(measure.size.x));
    remeasured_ = true;
    // Replaces the old measure, so references into that one end here.
    return measure_.emplace(std::move(measure));
}

MarkedText Label::Marked() const {
    MarkedText marked = markup ? ParseMarkup(text) : PlainText(text);
    // Runs after parsing, so tags and link targets keep their case.
    for (MarkedCharacter& character : marked.characters) character.code = Modified(character.code, modifier);
    return marked;
}

TextRules Label::Rules() const {
    TextRules rules{.fontSize = static_cast<float>(std::clamp(fontSize, 1, largestFontSize)),
                    .style = fontStyle,
                    .spacing = useFloatSpacing ? Vec2(floatSpacingX, floatSpacingY) : Vec2(spacingX, spacingY),
                    .room = GivenSize(),
                    .maxLines = maxLines};
    if (overflow == Overflow::ResizeFreely)
        rules.room.x = overflowWidth > 0 ? static_cast<float>(overflowWidth) : unbounded;
    if (overflow >= Overflow::ResizeFreely) rules.room.y = unbounded;
    return rules;
}

TextLayout Label::Fitted(const MarkedText& marked, Font& face) const {
    // Only shrinking goes round again, one unit smaller each time. A layout with fewer cells than
    // characters has been cut and does not fit.
    for (TextRules rules = Rules();; rules.fontSize -= 1) {
        TextLayout layout(marked.characters, face, rules);
        const bool fits = layout.Cells().size() == marked.characters.size() && layout.Size().y <= rules.room.y;
        if (fits || overflow != Overflow::ShrinkContent || rules.fontSize <= leastShrunkFontSize) return layout;
    }
}

TextAlignment Label::ActualAlignment() const {
    if (alignment != TextAlignment::Automatic) return alignment;
    const float side = PivotShare(pivot).x;
    if (side == 0) return TextAlignment::Left;
    return side == 1 ? TextAlignment::Right : TextAlignment::Center;
}

}  // namespace lantern
