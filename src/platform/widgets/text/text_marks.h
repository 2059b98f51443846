#pragma once

#include "platform/widgets/widget.h"

namespace lantern {

/// The caret, the selection and the input method's underline of the field that is being edited.
class TextMarks : public Widget {
public:
    struct Mark {
        Area area;
        float opacity = 1;
        bool operator==(const Mark&) const = default;
    };

    std::vector<Mark> marks;

private:
    bool TakeChange() override { return Remember(drawn_, marks); }
    Drawing Draw(float density) override;

    std::vector<Mark> drawn_;
};
BOOST_DESCRIBE_STRUCT(TextMarks, (Widget), ())

}  // namespace lantern
