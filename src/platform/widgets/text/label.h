#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/singleton.h"
#include "platform/widgets/text/text_layout.h"
#include "platform/widgets/widget.h"

namespace lantern {

/// What gives way when text and rectangle differ: the font size, the text's end, both sides, or the height.
enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
BOOST_DESCRIBE_ENUM(Overflow, ShrinkContent, ClampContent, ResizeFreely, ResizeHeight)

enum class TextEffect { None, Shadow, Outline };
BOOST_DESCRIBE_ENUM(TextEffect, None, Shadow, Outline)

enum class TextModifier { None, Uppercase, Lowercase };
BOOST_DESCRIBE_ENUM(TextModifier, None, Uppercase, Lowercase)

/// The settings of a label that a style hands on.
struct TextLook {
    /// None is the default font.
    std::shared_ptr<Font> font;
    int fontSize = 20;
    FontStyle fontStyle = FontStyle::Normal;
    TextModifier modifier = TextModifier::None;
    Overflow overflow = Overflow::ResizeFreely;
    TextAlignment alignment = TextAlignment::Automatic;
    /// Whether colour and link tags count: see `ParseMarkup`.
    bool markup = true;

    int spacingX = 0;
    int spacingY = 0;
    bool useFloatSpacing = false;
    float floatSpacingX = 0;
    float floatSpacingY = 0;

    TextEffect effect = TextEffect::None;
    Color effectColor = Color::black;
    Vec2 effectDistance{1};

    /// Runs over each line.
    bool gradient = false;
    Color gradientTop = Color::white;
    Color gradientBottom{0.7F, 0.7F, 0.7F, 1};

    bool operator==(const TextLook&) const = default;
};
BOOST_DESCRIBE_STRUCT(TextLook, (),
                      (font, fontSize, fontStyle, modifier, overflow, alignment, markup, spacingX, spacingY,
                       useFloatSpacing, floatSpacingX, floatSpacingY, effect, effectColor, effectDistance, gradient,
                       gradientTop, gradientBottom))

/// Shows a text. Its size is right as soon as the text or a setting has changed.
class Label : public Widget, public TextLook {
public:
    std::string text;
    /// Where a freely resizing label wraps; 0 is nowhere.
    int overflowWidth = 0;
    /// 0 is any number.
    int maxLines = 0;

    void OnCreate() override { SetBaseLab(); }
    /// Keeps the size that its text has given it, and makes room for one line at least.
    void MakePixelPerfect() override;

    /// The number of its style in `LabelStyles`; 0 or less is none.
    int StyleIndex() const { return styleIndex_; }
    /// Stores the number and applies the style.
    void SetStyleIndex(int index);
    /// Applies the stored style.
    void SetBaseLab();
    /// Takes another label's look, colour and aspect setting.
    void CopyStyle(const Label& style);

    /// The target of the link at a world position, if there is one.
    std::optional<std::string> LinkAt(Vec3 worldPosition) const;
    /// The places of its characters, counted without tags, from `TextOrigin`.
    const TextLayout& Layout() const { return Measured().layout; }
    /// The top left corner of its text, in the space of its object.
    Vec2 TextOrigin() const;

    static constexpr Property BaseLab{&Label::StyleIndex, &Label::SetStyleIndex};

private:
    /// Everything that the text's layout depends on, and that layout.
    struct Measure {
        std::tuple<std::string, TextLook, glm::ivec2, Pivot, int, int> settings;
        std::shared_ptr<Font> font;
        MarkedText marked;
        TextLayout layout;
        glm::ivec2 size{};
    };

    const Measure& Measured() const;
    MarkedText Marked() const;
    TextRules Rules() const;
    TextLayout Fitted(const MarkedText& marked, Font& face) const;
    TextAlignment ActualAlignment() const;

    glm::ivec2 PixelSize() const override { return Measured().size; }
    bool TakeChange() override;
    Drawing Draw(float density) override;
    /// Where glyphs are drawn: around what its panel shows, for a long text; none is everywhere.
    std::optional<Area> DrawnArea() const;
    std::vector<Quad> GlyphQuads(float density) const;
    std::vector<Vec2> EffectOffsets() const;

    int styleIndex_ = 0;
    mutable std::optional<Measure> measure_;
    mutable bool remeasured_ = false;
    int drawnGeneration_ = 0;
    std::optional<Area> drawnArea_;
};
BOOST_DESCRIBE_STRUCT(Label, (Widget, TextLook), (text, overflowWidth, maxLines, BaseLab, SetBaseLab))

/// Where labels find their styles. The game, which owns the table, sets `find`.
struct LabelStyles : Singleton<LabelStyles> {
    /// The label that carries style `index`, counted from 1; false when there is none.
    std::function<Ref<Label>(int index)> find;
};

}  // namespace lantern
