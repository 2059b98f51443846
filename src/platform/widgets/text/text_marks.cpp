/*
 * Turns each mark into one quad in the widget's tint, faded by the mark's own opacity, in the
 * list's order.
 */
#include "platform/widgets/text/text_marks.h"

#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(TextMarks);

Drawing TextMarks::Draw(float /*density*/) {
    Drawing drawing;
    for (const Mark& mark : marks) {
        const Vec4 shade = Tint() * Vec4(1, 1, 1, mark.opacity);
        drawing.quads.push_back(MakeQuad(mark.area, unitArea, shade, shade));
    }
    return drawing;
}

}  // namespace lantern
