/*
 * Writes down what the cameras of a frame are about to draw, so that two frames can be compared
 * before drawing. Take makes a draw list for each camera, copies from it what shapes the picture,
 * and keeps the list itself for ListFor. Meshes and textures are noted by pointer and revision,
 * since their contents may change behind the same pointer.
 */
#include "platform/engine/render/frame_record.h"

#include "platform/engine/render/camera_drawing.h"
#include "platform/engine/render/camera_effect.h"
#include "platform/engine/render/environment.h"
#include "platform/engine/render/projector.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {
namespace {

template <typename T>
bool AnyRunning(const Camera& camera) {
    return std::ranges::any_of(camera.Object().GetAll<T>(),
                               [](const Ref<T>& part) { return part && part->IsRunning(); });
}

/// Whether all that the camera draws comes from its list.
bool DrawsOnlyItsList(const Camera& camera) {
    return !camera.target && !AnyRunning<CameraHook>(camera) && !AnyRunning<ImageEffect>(camera);
}

bool UsesDepth(const Shader& shader) {
    return std::ranges::any_of(shader.passes, [](const ShaderPass& pass) { return pass.depthTest || pass.depthWrite; });
}

}  // namespace

std::optional<FrameRecord> FrameRecord::Take(const std::vector<Camera*>& cameras) {
    // All cameras are checked before the first list is made, so a frame without a record has not
    // asked its drawables for items in vain.
    for (const Camera* camera : cameras) {
        if (!DrawsOnlyItsList(*camera)) return std::nullopt;
    }
    FrameRecord record;
    // Must come before Add, which clears the flag on meeting a render texture; set afterwards, it
    // would undo that.
    record.followed_ = Projector::AllRunning().empty();
    for (const Camera* camera : cameras) record.Add(*camera, DrawList::For(*camera));
    return record;
}

bool FrameRecord::NeedsDepth() const {
    if (!Projector::AllRunning().empty()) return true;
    return std::ranges::any_of(cameras_, [](const CameraLook& camera) {
        return std::ranges::any_of(camera.items, [&](const Item& item) {
            return UsesDepth(camera.replacementShader ? *camera.replacementShader : *item.material.GetShader());
        });
    });
}

const DrawList* FrameRecord::ListFor(size_t index) const {
    const auto& items = cameras_.at(index).items;
    // If a mesh had revision 5 when this list was made and a later camera's Submit took it to 6,
    // the list no longer fits the mesh and null is returned.
    const bool current =
        std::ranges::all_of(items, [](const Item& item) { return item.mesh->Changes().Number() == item.meshRevision; });
    return current ? &lists_.at(index) : nullptr;
}

void FrameRecord::AddLook(const std::shared_ptr<Texture>& texture, std::vector<Look>& looks) {
    if (!texture) return;
    // Masks and the sky's textures pass through here too, so a render texture in any of them keeps
    // the frame from equalling another.
    if (dynamic_cast<const RenderTexture*>(texture.get())) followed_ = false;
    looks.push_back({texture, texture->Changes().Number(), texture->sampling});
}

void FrameRecord::AddLooks(const Material& material, std::vector<Look>& looks) {
    for (const auto& [_, slot] : material.Slots()) AddLook(slot.texture, looks);
}

// The material is copied by value, so a later change to the shared one shows up as a difference
// between frames.
FrameRecord::Item FrameRecord::ItemOf(const VisibleItem& drawn) {
    Item item{.mesh = drawn.mesh,
              .meshRevision = drawn.mesh->Changes().Number(),
              .material = *drawn.material,
              .localToWorld = drawn.localToWorld,
              .part = drawn.part,
              .bones = drawn.bones};
    AddLooks(item.material, item.looks);
    for (const ClipRegion& clip : drawn.clips) {
        item.clips.emplace_back(clip.worldToRegion, clip.softness);
        AddLook(clip.mask, item.looks);
    }
    return item;
}

void FrameRecord::Add(const Camera& camera, DrawList list) {
    CameraLook look{.view = ViewOf(camera),
                    .clearMode = camera.clearMode,
                    .background = camera.background,
                    .replacementShader = camera.replacementShader};
    const auto& sky = Environment::Current().sky;
    // The sky is noted only for cameras that clear to it; for others a change of sky makes no
    // difference.
    if (sky && camera.clearMode == ClearMode::Sky) {
        look.sky = *sky;
        AddLooks(*sky, look.skyLooks);
    }
    for (const auto* items : {&list.opaque, &list.transparent}) {
        for (const VisibleItem& drawn : *items) look.items.push_back(ItemOf(drawn));
    }
    // Both vectors grow together, so one index names the same camera in each.
    cameras_.push_back(std::move(look));
    lists_.push_back(std::move(list));
}

}  // namespace lantern
