#pragma once

#include "platform/widgets/area.h"
#include "platform/widgets/layout/list_items.h"

namespace lantern {

enum class TableDirection { Down, Up };
BOOST_DESCRIBE_ENUM(TableDirection, Down, Up)

/// Puts children into rows and columns that are as large as their widgets need.
class Table : public ItemList {
public:
    /// 0 is one endless row.
    int columns = 0;
    /// On each side of every cell.
    Vec2 padding{};
    /// The point of the whole table that lies at its object's position.
    Pivot pivot = Pivot::TopLeft;
    Pivot cellAlignment = Pivot::TopLeft;
    TableDirection direction = TableDirection::Down;

    void Reposition() override;

    /// Puts a new copy at the table's origin.
    Ref<SceneObject> AddChildFromTemplatePool(Ref<SceneObject> source, std::optional<std::string> sname);
    /// Destroys the added children that are not window controls, and forgets all.
    void ClearActivedChild() { DropAll(false); }
    /// Destroys an added child, window control or not. Throws for an index outside the list.
    void RemoveChild(int index);
};
BOOST_DESCRIBE_STRUCT(Table, (ItemList),
                      (columns, padding, pivot, cellAlignment, direction, AddChildFromTemplatePool, ClearActivedChild,
                       RemoveChild))

}  // namespace lantern
