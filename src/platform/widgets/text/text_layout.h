#pragma once

#include <limits>
#include <span>
#include <vector>

#include "platform/widgets/text/font.h"
#include "platform/widgets/text/markup.h"

namespace lantern {

/// A label turns `Automatic` into the side of its pivot.
enum class TextAlignment { Automatic, Left, Center, Right, Justified };
BOOST_DESCRIBE_ENUM(TextAlignment, Automatic, Left, Center, Right, Justified)

inline constexpr float unbounded = std::numeric_limits<float>::infinity();

struct TextRules {
    float fontSize = 0;
    FontStyle style = FontStyle::Normal;
    /// Between characters, and between lines.
    Vec2 spacing{};
    /// Lines wrap at this width, and those below this height are left out; the first line always stays.
    Vec2 room{unbounded};
    /// 0 is any number.
    int maxLines = 0;
};

/// The places of a text's characters, from its top left corner with y up.
class TextLayout {
public:
    TextLayout() = default;
    /// Breaks lines at spaces and between Chinese characters, but never before closing punctuation or after opening.
    TextLayout(std::span<const MarkedCharacter> text, Font& font, const TextRules& rules);

    /// Moves the lines within `width`. Call it once.
    void Align(TextAlignment alignment, float width);

    Vec2 Size() const { return size_; }
    float FontSize() const { return fontSize_; }
    /// From one baseline to the next.
    float LineStep() const { return lineStep_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    /// One for each character that found room; the text's last ones may have none.
    const std::vector<Area>& Cells() const { return cells_; }
    /// The first and the end of the cells on the lines that reach between these heights.
    std::pair<size_t, size_t> CellsBetween(float bottom, float top) const;
    /// The line, without width, before the character at `index` or after the last.
    Area Caret(size_t index) const;
    /// The caret index that is nearest to a point.
    size_t IndexAt(Vec2 point) const;

private:
    struct Line {
        size_t begin, end;
        float top;
        /// Without the spaces at its end.
        float width;
        float indent = 0;
        bool wrapped = false;
    };

    std::vector<Area> cells_;
    std::vector<Line> lines_;
    Vec2 size_{};
    float fontSize_ = 0;
    float lineStep_ = 0;
};

}  // namespace lantern
