#pragma once

#include "platform/widgets/pointer/scroll_view.h"
#include "ui/controls/item_lists.h"

namespace lantern {

/// Shows a list of any length with a handful of items, inside a scroll view. For each item's length that the view
/// moves, the item that has left it goes to the other end and is refilled.
class GUIScrollGrid : public GridControl {
public:
    /// Gets the items in the order in which they are shown, the place among them of the one to refill, and 1 if it went
    /// to the end or 0 if to the front. Its entry follows from that of its neighbour.
    using ScrollGridSetItem = std::function<void(Items trans, int start, int end)>;
    using ScrollGridMessage = std::function<void(int index)>;

    GUIScrollGrid() : GridControl(GUIType::GUI_SCROLLGRID) {}

    /// How many items fit in the view, and how many are recycled.
    int defaultShowMaxLine = 0;
    int defaultMaxLine = 0;
    /// The gap between two items.
    int space = 0;
    /// Of an item, and of the view.
    Vec3 size{};
    Vec3 vSize{};
    /// For scripts; nothing else reads it.
    float autoVelocity = 8;
    /// Whether a list that is shorter than the view can be dragged.
    bool moveScrollViewLessMaxLine = true;
    /// The end of a drag brings an item's edge to the edge of the view.
    bool centerScrollViewOnChild = false;

    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClear() override;
    void OnLateStep() override;

    /// Starts a list of `imax` entries at its beginning, with the first children as its items. The caller fills these.
    void SetGrid(int imax, ScrollGridSetItem sc);
    /// Keeps `sm`, which nothing calls.
    void SetGrid(int imax, ScrollGridSetItem sc, ScrollGridMessage sm);
    /// Scrolls so that this entry is the first; not if that would leave part of the view empty.
    void GotoIndex(int index);
    void NextIndex() { GotoIndex(ShownIndex() + 1); }
    void PreIndex() { GotoIndex(ShownIndex() - 1); }
    /// An entry's height in the grid; for a horizontal list, its distance to the left.
    float GetPositionByIndex(int index) const;
    /// How far the panel has moved when that entry is the first.
    float GetPanelPositionByIndex(int index) const;
    /// Destroys every child.
    void ClearChild();

private:
    bool IsVertical() const { return movement_ == ScrollMovement::Vertical; }
    bool IsHorizontal() const { return movement_ == ScrollMovement::Horizontal; }
    /// The part of a vector that lies along the list; 0 for a view that moves in any other way.
    float Along(Vec2 vector) const { return IsVertical() ? vector.y : IsHorizontal() ? vector.x : 0; }
    /// The way in which the list grows.
    Vec3 Onward() const { return {IsHorizontal() ? 1 : 0, IsVertical() ? -1 : 0, 0}; }
    float Stride() const { return Along(size) + static_cast<float>(space); }
    bool IsTracking() const { return view_ && Onward() != Vec3(0) && Stride() != 0; }
    bool Owns(const Ref<SceneObject>& item) const { return item && item->Parent().Get() == &Object(); }

    void StopTracking();
    void TakeItems(int entries);
    void Watch(ScrollView& view);
    void PlaceItems();
    void ScrollTo(int index) const;
    int ShownIndex() const;
    void EndDrag();
    void SwitchItem(int step);
    void Rotate(bool forward);

    /// What `SetGrid` has set up, and done to other objects.
    struct Setup {
        Items items;
        ScrollGridSetItem setItem;
        Items hidden;
        bool viewDisabled = false;
        /// `defaultMaxLine` before a short list lowered it.
        std::optional<int> fullMaxLine;
        int indexMax = 0;
        /// The first entry that has an item, and the same at the last rotation.
        int indexStar = 0;
        int lastIndex = 0;
        int stepIndex = 0;
    };

    Setup list_;
    ScrollGridMessage scrollGridMessage_;
    Ref<ScrollView> view_;
    ScrollMovement movement_ = ScrollMovement::Horizontal;
    int timesSetUp_ = 0;
};
BOOST_DESCRIBE_STRUCT(GUIScrollGrid, (GridControl),
                      (defaultShowMaxLine, defaultMaxLine, space, size, vSize, autoVelocity, moveScrollViewLessMaxLine,
                       centerScrollViewOnChild, GotoIndex, NextIndex, PreIndex, GetPositionByIndex,
                       GetPanelPositionByIndex, ClearChild))

}  // namespace lantern
