/*
 * Builds the vertices of the simple shapes out of quads. The flat shapes are one face through the
 * origin, the cube is six faces pushed half a unit outwards, and the sphere is a grid of quads
 * wrapped around the centre. A name picks the builder, and a geometry left empty means that the
 * name is unknown.
 */
#include "platform/engine/render/shapes.h"

namespace lantern {
namespace {

/// A unit square that faces -z at `distance` from the origin, and is then turned.
void AddFace(Geometry& geometry, Vec3 degrees, float distance) {
    const Quat turn = FromEuler(degrees);
    const auto corner = [&](float u, float v) {
        return Vertex{.position = turn * Vec3(u - 0.5F, v - 0.5F, -distance), .uv{u, v}, .normal = turn * -axisForward};
    };
    geometry.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void AddCube(Geometry& geometry) {
    for (const float yaw : {0, 90, 180, 270}) AddFace(geometry, {0, yaw, 0}, 0.5F);
    for (const float pitch : {90, -90}) AddFace(geometry, {pitch, 0, 0}, 0.5F);
}

void AddSphere(Geometry& geometry) {
    constexpr int columns = 32;
    constexpr int rows = 16;
    const auto at = [](int column, int row) {
        const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
        // Pitch falls from 90 to -90 degrees over the rows and yaw makes one full turn over the
        // columns: column 8 and row 8 give uv (0.25, 0.5), so pitch 0 and yaw -90.
        const Vec3 normal = FromEuler({90 - 180 * uv.y, -360 * uv.x, 0}) * axisForward;
        return Vertex{.position = normal / 2.0F, .uv = uv, .normal = normal};
    };
    for (int y = 0; y < rows; ++y) {
        // Column 32 lies on column 0 but has u = 1 instead of 0, so the texture does not run
        // backwards across the seam.
        for (int x = 0; x < columns; ++x) geometry.AddQuad(at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x + 1, y));
    }
}

}  // namespace

std::optional<Geometry> ShapeNamed(std::string_view name) {
    Geometry geometry;
    if (name == "quad") AddFace(geometry, {0, 0, 0}, 0);
    if (name == "plane") AddFace(geometry, {90, 0, 0}, 0);
    if (name == "cube") AddCube(geometry);
    if (name == "sphere") AddSphere(geometry);
    return geometry.vertices.empty() ? std::nullopt : std::optional(std::move(geometry));
}

}  // namespace lantern
