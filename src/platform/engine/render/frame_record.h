#pragma once

#include <optional>
#include <vector>

#include "platform/engine/render/camera.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/gl/painter.h"

namespace lantern {

/// What the cameras of a frame are to draw, in enough detail to tell whether it is just what the last frame drew; then
/// the picture stands and need not be drawn again. It holds on to the meshes and textures that it names, so that no
/// new one can take the place of an old one.
class FrameRecord {
public:
    /// Draws up the lists of the cameras, in their order. There is none when a camera draws into a target or has hooks
    /// or image effects, since those may change what the next camera's list would be.
    static std::optional<FrameRecord> Take(const std::vector<Camera*>& cameras);

    /// Never for a frame with projectors or render textures, whose pixels change without a revision.
    bool operator==(const FrameRecord& other) const {
        return followed_ && other.followed_ && cameras_ == other.cameras_;
    }

    /// Whether any item is drawn by a pass that tests or writes depth, or a projector may cast onto one.
    bool NeedsDepth() const;

    /// The list of the camera at `index`, unless a later camera has since set one of its meshes anew for itself.
    const DrawList* ListFor(size_t index) const;

private:
    struct Look {
        std::shared_ptr<const Texture> texture;
        uint64_t revision = 0;
        std::optional<Sampling> sampling;
        bool operator==(const Look&) const = default;
    };
    struct Item {
        std::shared_ptr<const Mesh> mesh;
        uint64_t meshRevision = 0;
        Material material;
        std::vector<Look> looks;
        Mat4 localToWorld;
        size_t part = 0;
        std::vector<Mat4> bones;
        std::vector<std::pair<Mat4, Vec2>> clips;
        bool operator==(const Item&) const = default;
    };
    struct CameraLook {
        gl::View view;
        ClearMode clearMode = ClearMode::Sky;
        Color background;
        std::shared_ptr<const Shader> replacementShader;
        std::optional<Material> sky;
        std::vector<Look> skyLooks;
        std::vector<Item> items;
        bool operator==(const CameraLook&) const = default;
    };

    void AddLook(const std::shared_ptr<Texture>& texture, std::vector<Look>& looks);
    void AddLooks(const Material& material, std::vector<Look>& looks);
    Item ItemOf(const VisibleItem& drawn);
    void Add(const Camera& camera, DrawList list);

    bool followed_ = true;
    std::vector<CameraLook> cameras_;
    std::vector<DrawList> lists_;
};

}  // namespace lantern
