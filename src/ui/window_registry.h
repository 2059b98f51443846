#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "ui/gui_window.h"

namespace lantern {

/// Windows by name, in slots: a new window takes the slot that was vacated last, or else one at the end. That order
/// decides which windows `CloseAllUI` closes first, and which it spares.
class WindowRegistry {
public:
    /// Null when there is none.
    WindowPtr Find(const std::string& name) const;
    void Add(std::string name, WindowPtr window);
    void Remove(const WindowPtr& window);
    /// A snapshot, in the order of the slots.
    OrderedMap<std::string, WindowPtr> Entries() const;

private:
    struct Slot {
        std::string name;
        WindowPtr window;
    };

    std::vector<Slot> slots_;
    std::vector<size_t> vacated_;
};

}  // namespace lantern
