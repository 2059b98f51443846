/*
 * Keeps windows in slots that are emptied and refilled but never erased, so the indexes in
 * `vacated_` stay valid and the other windows keep their places.
 */
#include "ui/window_registry.h"

#include <algorithm>

namespace lantern {

WindowPtr WindowRegistry::Find(const std::string& name) const {
    const auto slot = std::ranges::find(slots_, name, &Slot::name);
    return slot == slots_.end() ? nullptr : slot->window;
}

void WindowRegistry::Add(std::string name, WindowPtr window) {
    Slot entry{std::move(name), std::move(window)};
    if (vacated_.empty()) return slots_.push_back(std::move(entry));
    // With A, B and C in slots 0 to 2, removing A and then B puts the next window in slot 1, the
    // one after in 0, and a third in 3.
    slots_[vacated_.back()] = std::move(entry);
    vacated_.pop_back();
}

void WindowRegistry::Remove(const WindowPtr& window) {
    const auto slot = std::ranges::find(slots_, window, &Slot::window);
    if (slot == slots_.end()) return;
    vacated_.push_back(slot - slots_.begin());
    *slot = {};
}

OrderedMap<std::string, WindowPtr> WindowRegistry::Entries() const {
    OrderedMap<std::string, WindowPtr> entries;
    for (const Slot& slot : slots_) {
        if (slot.window) entries.Set(slot.name, slot.window);
    }
    return entries;
}

}  // namespace lantern
