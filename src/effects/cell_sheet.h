#pragma once

#include <string_view>

#include "base/math.h"

namespace lantern {

class Material;

/// A texture of equal cells, of which a material shows one.
struct CellSheet {
    Material& material;
    std::string_view property;
    /// Columns and rows.
    glm::ivec2 counts;

    Vec2 CellSize() const;
    void SetTiling() const;
    /// A column or row beyond the last is the first again, since the texture repeats.
    void Show(Vec2 cell) const;
};

/// The settings of the behaviours that pick one cell of the main texture for good.
struct FixedCell {
    int U_sum = 1;
    int v_sum = 1;

    /// Never the first column or row, unless it is the only one.
    void Pick(Material& material) const;
};
BOOST_DESCRIBE_STRUCT(FixedCell, (), (U_sum, v_sum))

}  // namespace lantern
