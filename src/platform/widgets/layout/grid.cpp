/*
 * Puts the active children of an object into cells of one size, and adds or removes items that
 * come from the pool. Reposition derives each place from the child's index, or from its old
 * position when snapping, and leaves z alone. Adding or removing does not call Reposition.
 */
#include "platform/widgets/layout/grid.h"

#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(Grid);

namespace {

float Snapped(float position, float cell) {
    // With a cell of 200, 290 becomes 1.45 cells, then 1, then 200. A cell of zero or less leaves
    // the position alone.
    return cell > 0 ? std::round(position / cell) * cell : position;
}

}  // namespace

void Grid::Reposition() {
    const auto children = ActiveChildren();
    const int count = static_cast<int>(children.size());
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    const auto cellAt = [&](int along, int line) {
        const Vec2 cell = arrangement == Arrangement::Vertical ? Vec2(line, along) : Vec2(along, line);
        return cell * Vec2(cellWidth, -cellHeight);
    };
    for (int i = 0; i < count; ++i) {
        const Vec3 old = children[i]->LocalPosition();
        const Vec2 last = cellAt(perLine - 1, (count - 1) / perLine);
        const Vec2 origin = Area{{0, last.y}, {last.x, 0}}.At(PivotShare(pivot));
        const Vec2 place = arrangement == Arrangement::CellSnap
                               ? Vec2(Snapped(old.x, cellWidth), Snapped(old.y, cellHeight))
                               : cellAt(i % perLine, i / perLine) - origin;
        children[i]->SetLocalPosition({place, old.z});
    }
}

Ref<SceneObject> Grid::AddChildFromTemplatePool(Ref<SceneObject> source, std::optional<std::string> sname) {
    return Adopt(ItemPool::Instance().take(source), sname);
}

void Grid::RemoveChild(const std::string& name, bool intoPool) {
    const auto found = std::ranges::find_if(added_, [&](const auto& item) { return item && item->name == name; });
    if (found == added_.end()) return;
    // Copied before the erase, which invalidates `found`. The item leaves the list before Drop,
    // which may run a script that changes the list.
    const Ref<SceneObject> item = *found;
    added_.erase(found);
    Drop(item, intoPool);
}

}  // namespace lantern
