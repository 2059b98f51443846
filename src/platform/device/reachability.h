#pragma once

#include <optional>
#include <string_view>

#include "base/singleton.h"

namespace lantern {

class Reachability : public Singleton<Reachability> {
public:
    /// Whether the device has a network on which `host` might be found; nothing is sent. A host on this very
    /// machine needs none.
    bool CanReach(std::string_view host) const;

    /// Fixes the answer; nothing asks the system again.
    void Override(std::optional<bool> reachable) { override_ = reachable; }

private:
    std::optional<bool> override_;
};

}  // namespace lantern
