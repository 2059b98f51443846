#pragma once

#include <cstdint>
#include <memory>

namespace lantern {

/// Counts the changes of an asset that has a twin on the graphics card. The twin is made when the asset is first
/// drawn, renewed when the count has moved, and dropped when the revision is gone.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) = delete;
    Revision& operator=(const Revision&) = delete;

    uint64_t Number() const { return *number_; }
    void Advance() { ++*number_; }
    /// Lets go of the twin.
    void Abandon() { number_ = std::make_shared<uint64_t>(1); }
    std::weak_ptr<const uint64_t> Watch() const { return number_; }

private:
    std::shared_ptr<uint64_t> number_ = std::make_shared<uint64_t>(1);
};

}  // namespace lantern
