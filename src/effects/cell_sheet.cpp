/*
 * Turns a cell's column and row into a texture offset, using the share of the texture that one
 * cell covers.
 */
#include "effects/cell_sheet.h"

#include "effects/register_effect.h"

namespace lantern {

Vec2 CellSheet::CellSize() const {
    const Vec2 cells = counts;
    return {Quotient(1, cells.x), Quotient(1, cells.y)};
}

void CellSheet::SetTiling() const {
    material.SetTiling(property, CellSize());
}

void CellSheet::Show(Vec2 cell) const {
    material.SetOffset(property, CellSize() * cell);
}

void FixedCell::Pick(Material& material) const {
    const CellSheet sheet{material, mainTexture, {U_sum, v_sum}};
    sheet.SetTiling();
    // In a sheet of 4 by 2, a drawn cell of (2, 1) gives an offset of (0.5, 0.5).
    const Vec2 cell = Random::Ints({1, 1}, sheet.counts);
    sheet.Show({U_sum == 1 ? 0 : cell.x, v_sum == 1 ? 0 : cell.y});
}

}  // namespace lantern
