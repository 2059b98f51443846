#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/engine/render/gl/handle.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/render_texture.h"

namespace lantern::gl {

class MeshTwin {
public:
    void Upload(const Mesh& mesh);
    /// Only outlines need them, so they are worked out on demand.
    void AddHullNormals(const Mesh& mesh);
    void Draw(MeshPart part) const;
    bool HasOpaqueColors() const { return opaqueColors_; }

private:
    VertexArrayHandle layout_;
    BufferHandle vertices_;
    BufferHandle skin_;
    BufferHandle indices_;
    std::optional<BufferHandle> hullNormals_;
    bool filled_ = false;
    bool opaqueColors_ = false;
};

class TextureTwin {
public:
    void Upload(const Texture& texture);
    /// To the active texture unit.
    void Bind(Sampling sampling);
    /// That of a render texture, for the caller to read or change.
    GLuint Framebuffer();
    /// Every pixel's alpha is 1; never so for a render texture, whose pixels the graphics card makes.
    bool IsOpaque() const { return opaque_; }

private:
    void MakeTarget(const TargetShape& shape);

    TextureHandle texture_;
    std::optional<FramebufferHandle> framebuffer_;
    std::optional<RenderbufferHandle> depths_;
    bool hasMipmaps_ = false;
    bool opaque_ = false;
};

/// The twins on the graphics card of the assets that have been drawn.
template <class Twin>
class Twins {
public:
    /// Up to date with the asset.
    template <class Asset>
    Twin& Of(const Asset& asset) {
        Entry& entry = entries_[asset.Changes().Watch()];
        if (entry.revision != asset.Changes().Number()) entry.twin.Upload(asset);
        entry.revision = asset.Changes().Number();
        return entry.twin;
    }

    void DropOrphans() {
        std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    struct Entry {
        Twin twin;
        uint64_t revision = 0;
    };

    std::map<std::weak_ptr<const uint64_t>, Entry, std::owner_less<>> entries_;
};

}  // namespace lantern::gl
