#pragma once

#include <unordered_set>
#include <vector>

#include "platform/engine/render/drawable.h"

namespace lantern {

struct DetailLevel {
    /// The least share of the view's height that the object must fill.
    float minHeight = 0;
    std::vector<Ref<Drawable>> renderers;
};
BOOST_DESCRIBE_STRUCT(DetailLevel, (), (minHeight, renderers))

/// Shows each camera the first level that the object is large enough for, or none. Disabled, it shows the first.
struct LevelOfDetail : Component {
    /// The renderers of all levels that `camera` is not to see.
    static std::unordered_set<const Drawable*> HiddenFrom(const Camera& camera);

    /// The object's height before scaling.
    float size = 1;
    /// From the finest to the coarsest.
    std::vector<DetailLevel> levels;

    void OnCreate() override;

private:
    const DetailLevel* LevelFor(const Camera& camera) const;
};
BOOST_DESCRIBE_STRUCT(LevelOfDetail, (Component), (size, levels))

}  // namespace lantern
