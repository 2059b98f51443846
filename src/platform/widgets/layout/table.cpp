/*
 * Lays out children in columns and rows that fit what their widgets cover. Reposition first
 * measures all active children to find the widest in each column and the highest in each row, then
 * places them between the resulting edges. Rows count from the bottom, because y grows upwards.
 */
#include "platform/widgets/layout/table.h"

#include <numeric>

#include "platform/engine/scene/register_component.h"
#include "platform/widgets/hierarchy.h"

namespace lantern {

REGISTER_COMPONENT(Table);

namespace {

/// What a child covers in the table's space, measured from its own position.
Area Extent(SceneObject& child) {
    // A child without shown widgets still takes a cell, with an empty area.
    const Area own = WidgetBounds(child).value_or(Area{});
    // Taking off the child's position makes the extent independent of where an earlier layout put
    // it.
    return Area::Around(own.Corners(ToAncestor(child, child.Parent().Get()))).Moved(-child.LocalPosition());
}

/// Where each length starts when they lie end to end, and then where the last one ends.
std::vector<float> Edges(const std::vector<float>& lengths) {
    // One element more than the lengths, and the first stays 0: 50 and 30 give 0, 50, 80.
    std::vector<float> edges(lengths.size() + 1);
    std::partial_sum(lengths.begin(), lengths.end(), edges.begin() + 1);
    return edges;
}

}  // namespace

void Table::Reposition() {
    const auto children = ActiveChildren();
    if (children.empty()) return;
    const size_t perRow = columns > 0 ? std::min<size_t>(columns, children.size()) : children.size();
    // Rounds up: 7 children at 3 per row give 6 / 3 + 1 = 3 rows. The early return above keeps the
    // subtraction from wrapping around.
    const size_t rows = (children.size() - 1) / perRow + 1;
    const auto rowFromBottom = [&](size_t i) {
        return direction == TableDirection::Up ? i / perRow : rows - 1 - i / perRow;
    };

    std::vector<Area> extents;
    std::vector<float> widths(perRow), heights(rows);
    for (size_t i = 0; i < children.size(); ++i) {
        // Padding counts on both sides, so a widget 40 wide with a padding of 5 needs a column of
        // 50.
        const Vec2 size = extents.emplace_back(Extent(*children[i])).Grown(padding).Size();
        widths[i % perRow] = std::max(widths[i % perRow], size.x);
        heights[rowFromBottom(i)] = std::max(heights[rowFromBottom(i)], size.y);
    }

    const std::vector<float> xs = Edges(widths), ys = Edges(heights);
    const Vec2 origin = Vec2(xs.back(), ys.back()) * PivotShare(pivot);
    const Vec2 alignment = PivotShare(cellAlignment);
    for (size_t i = 0; i < children.size(); ++i) {
        const size_t column = i % perRow, row = rowFromBottom(i);
        const Area cell = Area{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}.Grown(-padding);
        // Brings the same point of cell and extent together. In a column from 0 to 50 with a
        // padding of 5, left alignment puts an extent from -20 to 20 at 5 + 20 = 25.
        const Vec2 place = cell.At(alignment) - extents[i].At(alignment) - origin;
        children[i]->SetLocalPosition({place, children[i]->LocalPosition().z});
    }
}

Ref<SceneObject> Table::AddChildFromTemplatePool(Ref<SceneObject> source, std::optional<std::string> sname) {
    return Adopt(source->Copy(), sname);
}

void Table::RemoveChild(int index) {
    // `At` throws for a bad index before the erase can use it.
    const Ref<SceneObject> item = At(added_, index);
    added_.erase(added_.begin() + index);
    if (item) ItemPool::Discard(*item);
}

}  // namespace lantern
