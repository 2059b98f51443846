/*
 * Copies meshes and textures to the graphics card and binds them for drawing. `Twins::Of` calls
 * `Upload` when an asset's revision has changed, and `Draw`, `Bind` or `Framebuffer` then use what
 * it left there. Data derived from an asset, namely hull normals and mipmaps, is made on demand
 * and given up once its source changes. The functions work through OpenGL's current bindings, so
 * the order of their calls matters.
 */
#include "platform/engine/render/gl/twins.h"

#include <array>

#include "base/checked.h"

namespace lantern::gl {
namespace {

/// The locations that common.glsl gives to a vertex's inputs.
enum Input : GLuint { position, uv, color, normal, bones, weights, hullNormal };

const void* AsOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the form that OpenGL takes
}

// Leaves the buffer bound, which `Feed` relies on: an attribute remembers the array buffer bound
// at the time it is described.
template <class Item>
void Fill(GLenum kind, GLuint buffer, const std::vector<Item>& items, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(), usage);
}

template <class Item>
void Feed(Input input, int count, size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(input);
    glVertexAttribPointer(input, count, type, GL_FALSE, sizeof(Item), AsOffset(offset));
}

// Vertices at one place get the same normal, the normalized sum of theirs, so an edge whose sides
// have separate vertices does not split open. Normals (1, 0, 0) and (0, 1, 0) both become about
// (0.71, 0.71, 0).
std::vector<Vec3> HullNormals(const Mesh& mesh) {
    // Vertices count as one when they fall into the same cell of a fine grid over the mesh.
    constexpr float cellsAcross = 4096;
    // A mesh whose bounds have a diagonal of 4096 gets cells of size 1. The lower limit prevents a
    // division by zero when the bounds have no extent.
    const float cell =
        std::max(glm::length(mesh.LocalBounds().Size()) / cellsAcross, std::numeric_limits<float>::min());
    const auto place = [&](const Vertex& vertex) {
        const Vec3 cells = (vertex.position - mesh.LocalBounds().low) / cell;
        return std::array{RoundToInt(cells.x), RoundToInt(cells.y), RoundToInt(cells.z)};
    };
    const auto& vertices = mesh.Data().vertices;
    std::map<std::array<int, 3>, Vec3> sums;
    // `try_emplace` starts a sum at zero for a new cell and leaves an existing one alone, so
    // either way the normal is added to the running sum.
    for (const Vertex& vertex : vertices) sums.try_emplace(place(vertex), 0).first->second += vertex.normal;
    std::vector<Vec3> normals;
    normals.reserve(vertices.size());
    for (const Vertex& vertex : vertices) normals.push_back(Normalized(sums.at(place(vertex))));
    return normals;
}

}  // namespace

void MeshTwin::Upload(const Mesh& mesh) {
    // `std::exchange` answers the old flag: the first upload counts as static, and a mesh that
    // comes again is expected to keep changing.
    const GLenum usage = std::exchange(filled_, true) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // Must come first: the index buffer and the attributes below are recorded in the bound vertex
    // array, and would otherwise change another mesh's layout.
    glBindVertexArray(layout_);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, mesh.Data().indices, usage);
    Fill(GL_ARRAY_BUFFER, vertices_, mesh.Data().vertices, usage);
    Feed<Vertex>(position, 3, offsetof(Vertex, position));
    Feed<Vertex>(uv, 2, offsetof(Vertex, uv));
    Feed<Vertex>(color, 4, offsetof(Vertex, color));
    Feed<Vertex>(normal, 3, offsetof(Vertex, normal));
    opaqueColors_ = std::ranges::all_of(mesh.Data().vertices, [](const Vertex& vertex) { return vertex.color.a >= 1; });
    // The old hull normals belong to the old vertices. Without them `AddHullNormals` works them
    // out anew.
    glDisableVertexAttribArray(hullNormal);
    hullNormals_.reset();
    // An earlier upload may have had a skin, so its inputs are switched off explicitly.
    if (mesh.Data().skin.empty()) {
        glDisableVertexAttribArray(bones);
        glDisableVertexAttribArray(weights);
        return;
    }
    Fill(GL_ARRAY_BUFFER, skin_, mesh.Data().skin, usage);
    // The bytes are not normalized, so bone 7 reaches the shader as 7.0 and not as 7/255.
    Feed<BoneWeights>(bones, 4, offsetof(BoneWeights, bones), GL_UNSIGNED_BYTE);
    Feed<BoneWeights>(weights, 4, offsetof(BoneWeights, weights));
}

void MeshTwin::AddHullNormals(const Mesh& mesh) {
    // Repeated calls cost nothing until the next `Upload` drops the normals.
    if (hullNormals_) return;
    glBindVertexArray(layout_);
    Fill(GL_ARRAY_BUFFER, hullNormals_.emplace(), HullNormals(mesh), GL_STATIC_DRAW);
    Feed<Vec3>(hullNormal, 3, 0);
}

// A part counts in indices while OpenGL wants bytes: a part that starts at index 6 begins at byte
// 24.
void MeshTwin::Draw(MeshPart part) const {
    glBindVertexArray(layout_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.count), GL_UNSIGNED_INT,
                   AsOffset(part.first * sizeof(uint32_t)));
}

void TextureTwin::Upload(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    hasMipmaps_ = false;
    opaque_ = false;
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) return MakeTarget(target->Shape());
    opaque_ = texture.Pixels().IsOpaque();
    // OpenGL takes the bottom row first, whereas an image starts with its top row.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().UpsideDown().Bytes());
}

// Gives storage to the texture that `Upload` has just bound, and attaches it to a new framebuffer.
void TextureTwin::MakeTarget(const TargetShape& shape) {
    // This may happen in the middle of a camera's drawing, when a material first reads the texture.
    GLint inUse = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &inUse);

    const bool redOnly = shape.format == TargetFormat::R8;
    glTexImage2D(GL_TEXTURE_2D, 0, redOnly ? GL_R8 : GL_RGBA8, shape.width, shape.height, 0, redOnly ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.emplace());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (shape.hasDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, depths_.emplace());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, shape.width, shape.height);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depths_);
    }
    const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glClearColor(0, 0, 0, 0);
    // `glClear` leaves depths alone while depth writes are off, as an earlier pass may have left
    // them.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The binding is restored before the throw, so a refused target does not disturb the drawing
    // under way.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, inUse);
    if (!complete) throw Error("the graphics card refuses a target of {} by {} pixels", shape.width, shape.height);
}

void TextureTwin::Bind(Sampling sampling) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    const bool mipmaps = sampling.filter == TextureFilter::Mipmaps;
    // Made at most once for the same contents; `Upload` and `Framebuffer` clear the flag when
    // these may change.
    if (mipmaps && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint filter = sampling.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Filter and wrap belong to the texture object, so they are set at each bind, as the last user
    // may have wanted others. Enlarging knows no mipmaps and uses plain linear filtering instead.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GLuint TextureTwin::Framebuffer() {
    // The caller may draw into the framebuffer, which would leave the mipmaps out of date.
    hasMipmaps_ = false;
    return Required(framebuffer_, "the texture's framebuffer");
}

}  // namespace lantern::gl
