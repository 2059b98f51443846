#pragma once

#include "platform/widgets/area.h"
#include "platform/widgets/layout/list_items.h"

namespace lantern {

/// Rows, columns, or each child to the cell nearest to where it is.
enum class Arrangement { Horizontal, Vertical, CellSnap };
BOOST_DESCRIBE_ENUM(Arrangement, Horizontal, Vertical, CellSnap)

/// Puts children into cells of one size, rightwards and downwards.
class Grid : public ItemList {
public:
    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    /// 0 is one endless line.
    int maxPerLine = 0;
    /// Which of the children's positions is the grid's own.
    Pivot pivot = Pivot::TopLeft;

    void Reposition() override;

    /// Takes an item from the `ItemPool` and puts it at the grid's origin.
    Ref<SceneObject> AddChildFromTemplatePool(Ref<SceneObject> source, std::optional<std::string> sname);
    /// Each added child goes back to the pool, or else is destroyed unless it is a window control.
    void ClearActivedChild(bool intoPool) { DropAll(intoPool); }
    /// The same for the first added child of that name, if there is one.
    void RemoveChild(const std::string& name, bool intoPool);
};
BOOST_DESCRIBE_STRUCT(Grid, (ItemList),
                      (arrangement, cellWidth, cellHeight, maxPerLine, pivot, AddChildFromTemplatePool,
                       ClearActivedChild, RemoveChild))

}  // namespace lantern
