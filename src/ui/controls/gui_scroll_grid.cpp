/*
 * Shows a long list with a few child objects that are used again and again. SetGrid finds the
 * scroll view around the grid, takes and places the children, and scrolls to the start. From then
 * on OnLateStep turns the scroll position into steps, and each step moves the item at one end to
 * the other and has the script refill it. All that belongs to one list is kept in list_ and view_;
 * StopTracking undoes it, and runs before each new list and on clearing.
 */
#include "ui/controls/gui_scroll_grid.h"

#include "base/checked.h"
#include "core/global.h"
#include "data/session.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/panel.h"

namespace lantern {
namespace {

int LowestVerticalIndex() {
    // The lowest index at which the first item of a vertical list may stand; 0 without a session.
    return Database::HasSession() ? Session()->UpCout : 0;
}

}  // namespace

REGISTER_COMPONENT(GUIScrollGrid);

void GUIScrollGrid::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GridControl::OnLoad(info, root);
    info.Read(Keys::FLOATINDEX, autoVelocity);
    info.Read(Keys::INDEX1, defaultShowMaxLine);
    info.Read(Keys::INDEX2, defaultMaxLine);
    info.Read(Keys::INDEX3, space);
    info.Read(Keys::VECTOR3_1, size);
    info.Read(Keys::VECTOR3_2, vSize);
    info.Read(Keys::SHOW1, moveScrollViewLessMaxLine);
    info.Read(Keys::SHOW2, centerScrollViewOnChild);
}

CtrlInfo GUIScrollGrid::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GridControl::OnSave(root, preloads);
    info.Put(Keys::INDEX1, defaultShowMaxLine);
    info.Put(Keys::INDEX2, defaultMaxLine);
    info.Put(Keys::INDEX3, space);
    info.Put(Keys::VECTOR3_1, size);
    info.Put(Keys::VECTOR3_2, vSize);
    info.Put(Keys::FLOATINDEX, autoVelocity);
    info.Put(Keys::SHOW1, moveScrollViewLessMaxLine);
    info.Put(Keys::SHOW2, centerScrollViewOnChild);
    return info;
}

void GUIScrollGrid::OnClear() {
    StopTracking();
    scrollGridMessage_ = nullptr;
    GridControl::OnClear();
}

void GUIScrollGrid::ClearChild() {
    for (const auto& child : Object().Children()) ItemPool::Discard(*child);
}

void GUIScrollGrid::StopTracking() {
    // Lets OnLateStep notice that a refill has replaced or ended the list it was working on.
    ++timesSetUp_;
    const Setup old = std::exchange(list_, {});
    // Takes back the reduction made by TakeItems, unless the limit has been changed since. A limit
    // of 10 lowered to 4 for four entries returns to 10, but one that a script has meanwhile set
    // to 6 stays.
    if (old.fullMaxLine && defaultMaxLine == old.indexMax) defaultMaxLine = *old.fullMaxLine;
    for (const auto& child : old.hidden) {
        if (Owns(child)) child->SetActive(true);
    }
    const Ref<ScrollView> view = std::exchange(view_, nullptr);
    if (!view) return;
    // A view that was already disabled when the list was set up stays so.
    if (old.viewDisabled) view->SetEnabled(true);
    view->ForgetHandlers();
}

void GUIScrollGrid::SetGrid(int imax, ScrollGridSetItem sc, ScrollGridMessage sm) {
    scrollGridMessage_ = std::move(sm);
    SetGrid(imax, std::move(sc));
}

void GUIScrollGrid::SetGrid(int imax, ScrollGridSetItem sc) {
    const auto view = Object().GetInParents<ScrollView>(Search::WithInactive);
    // Checked before StopTracking, so that a failure here leaves the items and view of the
    // previous list as they were.
    if (!view) throw Error("{} lies in no scroll view", Object().Path());
    StopTracking();
    // The order matters from here on: Watch and TakeItems depend on the number of entries,
    // PlaceItems on the items taken, and ScrollTo on the view.
    list_.indexMax = imax;
    list_.setItem = std::move(sc);
    Watch(*view);
    TakeItems(imax);
    PlaceItems();
    if (Onward() != Vec3(0)) ScrollTo(0);
}

void GUIScrollGrid::Watch(ScrollView& view) {
    view_ = view;
    movement_ = view.movement;
    // With 3 entries and room for 5 there is nothing to scroll, so the view is switched off unless
    // the layout wants it movable.
    if (!moveScrollViewLessMaxLine && list_.indexMax < defaultShowMaxLine && view.IsEnabled()) {
        view.SetEnabled(false);
        list_.viewDisabled = true;
    }
    view.onDragStarted = [] { Global::DebugLog("onDragStarted"); };
    view.onMomentumMove = [] { Global::DebugLog("onMomentumMove"); };
    view.onStoppedMoving = [] { Global::DebugLog("onStoppedMoving"); };
    view.onDragBottom = [] { Global::DebugLog("onDragBottom"); };
    view.onDragFinished = [self = Ref(this)] {
        // The view may call this after the grid has gone, hence the check.
        if (self) self->EndDrag();
    };
}

void GUIScrollGrid::TakeItems(int entries) {
    // Fewer entries than items lower the limit, and the old limit is kept for StopTracking.
    // Children are not created here, so enough of them must exist beforehand.
    if (entries < defaultMaxLine) list_.fullMaxLine = std::exchange(defaultMaxLine, entries);
    for (const auto& child : Object().Children()) {
        if (list_.items.Count() < defaultMaxLine) {
            list_.items.Add(child);
        } else if (child->IsActive()) {
            child->SetActive(false);
            // Only children that were active are noted, so that StopTracking does not show those
            // hidden by someone else.
            list_.hidden.Add(child);
        }
    }
}

void GUIScrollGrid::PlaceItems() {
    int index = list_.indexStar;
    for (const auto& item : list_.items) {
        if (Owns(item)) item->SetLocalPosition(-Onward() * GetPositionByIndex(index));
        ++index;
    }
}

float GUIScrollGrid::GetPositionByIndex(int index) const {
    const float edge = Along(vSize) / 2;
    // Starts half an item inside the edge and falls by one stride per entry. With a view of 400,
    // an item of 100 and a stride of 110, entry 0 is at 150 and entry 2 at -70.
    return std::min(edge, edge - Along(size) / 2) - Stride() * static_cast<float>(index);
}

float GUIScrollGrid::GetPanelPositionByIndex(int index) const {
    return Onward() == Vec3(0) ? 0 : Stride() * static_cast<float>(index);
}

// The entry's edge lies just inside the strip in which the panel fades.
void GUIScrollGrid::ScrollTo(int index) const {
    Panel& panel = *view_->GetPanel();
    // With a softness of 4 and a stride of 110, entry 2 puts the panel at 4 - 220 = -216 along the
    // direction of the list.
    const Vec3 moved = Onward() * (Along(panel.clipSoftness) - GetPanelPositionByIndex(index));
    const Vec3 old = panel.Object().LocalPosition();
    panel.Object().SetLocalPosition(IsVertical() ? Vec3(old.x, moved.y, 0) : Vec3(moved.x, old.y, 0));
    // The clip area moves against the panel, so the visible window stays in place while the
    // content shifts.
    panel.clipOffset = -moved;
    // Left-over momentum would carry the panel away from the entry.
    view_->StopMoving();
}

void GUIScrollGrid::GotoIndex(int index) {
    // An index out of range is ignored, not clamped. With 20 entries and 5 shown, 15 is the last
    // one allowed, so that the end of the list fills the view.
    if (IsTracking() && index >= 0 && index <= list_.indexMax - defaultShowMaxLine) ScrollTo(index);
}

int GUIScrollGrid::ShownIndex() const {
    if (!IsTracking()) return list_.indexStar;
    const Panel& panel = *view_->GetPanel();
    // Reverses ScrollTo: at -216 with a softness of 4 the panel has scrolled 220, which is entry 2
    // at a stride of 110. Positions before the start count as entry 0.
    const float scrolled = Along(panel.clipSoftness) - glm::dot(Onward(), panel.Object().LocalPosition());
    return std::max(Truncate(scrolled / Stride()), 0);
}

void GUIScrollGrid::EndDrag() {
    Global::DebugLog("onDragFinished");
    PlaceItems();
    if (centerScrollViewOnChild) GotoIndex(ShownIndex());
}

// Step by step, so that a fling does what a slow drag does. A refill may set the list up anew, or close the window.
void GUIScrollGrid::OnLateStep() {
    if (!IsTracking()) return;
    const int step = Truncate(Along(view_->Object().LocalPosition()) / Stride());
    const int setUp = timesSetUp_;
    // A fling from step 2 to step 5 passes 3, 4 and 5, so three items are moved and refilled. The
    // body also runs when the step has not changed, and SwitchItem then finds nothing new.
    do {
        if (step != list_.stepIndex) list_.stepIndex += step > list_.stepIndex ? 1 : -1;
        SwitchItem(list_.stepIndex);
    } while (setUp == timesSetUp_ && step != list_.stepIndex);
}

void GUIScrollGrid::SwitchItem(int step) {
    const int index = IsVertical() ? step : -step;  // a horizontal panel moves left as the list advances
    const int lowest = IsVertical() ? LowestVerticalIndex() : 0;
    const int highest = IsVertical() ? list_.indexMax : list_.indexMax - defaultMaxLine;
    // Where the highest index lies below the lowest, the lowest wins; std::clamp does not permit
    // such bounds. In a horizontal list of 20 entries and 8 items the first item goes no further
    // than 12.
    list_.indexStar = index < lowest ? lowest : std::min(index, highest);
    // Beyond either end, or at an index already handled, the items stay where they are.
    if (index != list_.indexStar || index == list_.lastIndex) return;
    Rotate(/*forward=*/index > std::exchange(list_.lastIndex, index));
}

void GUIScrollGrid::Rotate(bool forward) {
    Items items = list_.items;
    // Items that a script has dropped since may serve another list by now.
    if (items.Count() < 2 || !std::ranges::all_of(items, [this](const auto& item) { return Owns(item); })) return;
    Global::DebugLog(forward ? "-----------------------------------------下往上滑"
                             : "-----------------------------------------上往下滑");
    // Forward, A B C D becomes B C D A, and A is placed one stride after D. Backward it becomes D
    // A B C, and D is placed one stride before A.
    std::ranges::rotate(items, forward ? items.begin() + 1 : items.end() - 1);
    const int place = forward ? items.Count() - 1 : 0;
    const Vec3 neighbour = items[forward ? place - 1 : 1]->LocalPosition();
    const Vec3 beyond = neighbour + Onward() * (forward ? Stride() : -Stride());
    // Takes the new position only on the axis of the list and keeps the item's own on the others.
    items[place]->SetLocalPosition(glm::mix(items[place]->LocalPosition(), beyond, glm::notEqual(Onward(), Vec3(0))));
    // The function is copied before the call, because a refill that sets the list up anew would
    // otherwise destroy it while it runs.
    if (const ScrollGridSetItem refill = list_.setItem) refill(items, place, forward ? 1 : 0);
}

}  // namespace lantern
