#pragma once

#include <string>

#include "base/list.h"
#include "platform/widgets/text/label.h"

namespace lantern {

struct FontColor {
    /// For whoever edits the table.
    std::string ColorName;
    /// Carries the look that labels copy.
    Ref<lantern::Label> Label;
};
BOOST_DESCRIBE_STRUCT(FontColor, (), (ColorName, Label))

/// A table of label styles. A label's `BaseLab` counts from 1, and a title's label type from 0.
struct FontColorManager : Component {
    List<FontColor> Labs;
};
BOOST_DESCRIBE_STRUCT(FontColorManager, (Component), (Labs))

namespace Global {

/// Fetches the shared table anew: the cached template "FontColor", or else the built-in "Font/FontColor".
void setFontColorManager();
Ref<FontColorManager> getFontColorManager();

}  // namespace Global

/// Lets labels find their `BaseLab` in the shared table. A number beyond it names no style.
void UseSharedLabelStyles();

}  // namespace lantern
