#pragma once

#include "platform/engine/render/drawable.h"

namespace lantern {

using Materials = std::vector<std::shared_ptr<Material>>;

/// A drawable with a list of materials. Each is a shared asset, until the renderer takes its own copy and draws with
/// that. The single forms mean the first of the list, and answer null when there is none.
class Renderer : public Drawable {
public:
    /// Writes to it show on every renderer that draws with it.
    std::shared_ptr<Material> SharedMaterial() const;
    /// These give up the own copies of what they replace.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    void SetSharedMaterials(Materials list);

    /// Copied from the shared one on first use; writes to it show on this renderer alone.
    std::shared_ptr<Material> OwnMaterial();
    Materials OwnMaterials();
    /// Makes `material`, usually a clone, the own copy.
    void SetOwnMaterial(std::shared_ptr<Material> material);
    /// Replaces the own copy by a clone of it, and answers the clone.
    std::shared_ptr<Material> CloneMaterial();

    /// What it draws with.
    Materials CurrentMaterials() const;

    static constexpr Property materials{&Renderer::CurrentMaterials, &Renderer::SetSharedMaterials};

    /// In place of its materials' queues, for all that it draws.
    std::optional<int> queue;
    /// Its place within a sorting order and queue: see `DrawItem::rank`.
    int rank = 0;

protected:
    /// Appends `item` once for each material, with the mesh part of the same index; spare materials repeat the last.
    void SubmitParts(DrawItem item, std::vector<DrawItem>& items) const;

private:
    struct Slot {
        std::shared_ptr<Material> shared;
        std::shared_ptr<Material> own;

        const std::shared_ptr<Material>& Own();
    };

    Slot& FirstSlot();

    std::vector<Slot> slots_;
};
BOOST_DESCRIBE_STRUCT(Renderer, (Drawable), (materials))

}  // namespace lantern
