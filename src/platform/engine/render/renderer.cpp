/*
 * Keeps a slot for each material, with the shared asset and perhaps an own copy that is drawn in
 * its place. Own copies are made only when asked for, and setting shared materials replaces whole
 * slots, which drops the copies. `SubmitParts` pairs the current materials with the mesh's parts.
 */
#include "platform/engine/render/renderer.h"

namespace lantern {

const std::shared_ptr<Material>& Renderer::Slot::Own() {
    // An own copy that exists is kept, so later calls answer the same one; an empty slot stays
    // null.
    if (!own && shared) own = shared->Clone();
    return own;
}

Renderer::Slot& Renderer::FirstSlot() {
    return slots_.empty() ? slots_.emplace_back() : slots_.front();
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    if (slots_.empty()) return nullptr;
    // A slot filled by `SetOwnMaterial` alone has no shared material, and its own one stands in.
    return slots_.front().shared ? slots_.front().shared : slots_.front().own;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    FirstSlot() = {.shared = std::move(material)};
}

void Renderer::SetSharedMaterials(Materials list) {
    slots_.clear();
    for (auto& material : list) slots_.push_back({.shared = std::move(material)});
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    return slots_.empty() ? nullptr : slots_.front().Own();
}

Materials Renderer::OwnMaterials() {
    Materials list;
    for (Slot& slot : slots_) list.push_back(slot.Own());
    return list;
}

void Renderer::SetOwnMaterial(std::shared_ptr<Material> material) {
    FirstSlot().own = std::move(material);
}

std::shared_ptr<Material> Renderer::CloneMaterial() {
    if (const auto own = OwnMaterial()) SetOwnMaterial(own->Clone());
    return OwnMaterial();
}

Materials Renderer::CurrentMaterials() const {
    Materials list;
    for (const Slot& slot : slots_) list.push_back(slot.own ? slot.own : slot.shared);
    return list;
}

void Renderer::SubmitParts(DrawItem item, std::vector<DrawItem>& items) const {
    if (!item.mesh) return;
    item.queue = queue;
    item.rank = rank;
    for (const auto& material : CurrentMaterials()) {
        item.material = material;
        items.push_back(item);
        // Stops at the last part: 2 parts and 3 materials draw parts 0, 1 and 1.
        if (item.part + 1 < item.mesh->Data().parts.size()) ++item.part;
    }
}

}  // namespace lantern
