/*
 * Makes render targets from JSON descriptions or lends them from a shared pool. The pool holds one
 * pointer to each of its targets, so a use count of 1 means that no borrower is left. `Borrow`
 * marks what it lends, and `TrimPool` goes by these marks.
 */
#include "platform/engine/render/render_texture.h"

#include "base/json_reader.h"
#include "base/singleton.h"
#include "platform/engine/archive/archive.h"

namespace lantern {
namespace {

struct TargetPool : Singleton<TargetPool> {
    struct Entry {
        std::shared_ptr<RenderTexture> target;
        bool borrowedLately = true;

        bool IsFree() const { return target.use_count() == 1; }
    };

    std::vector<Entry> entries;
};

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Load(Archive& archive, const std::string& entry) {
    const Json json = archive.ParseJson(entry);
    const auto shape = JsonAs<TargetShape>(json);
    try {
        return std::make_shared<RenderTexture>(shape);
    } catch (const Error& error) {
        json.Fail(error.what());
    }
}

std::shared_ptr<RenderTexture> RenderTexture::Borrow(TargetShape shape) {
    // Clamped before the search, so that a request for 0 by 64 matches a pooled target of 1 by 64.
    shape.width = std::max(shape.width, 1);
    shape.height = std::max(shape.height, 1);
    auto& entries = TargetPool::Instance().entries;
    for (auto& entry : entries) {
        if (!entry.IsFree() || entry.target->Shape() != shape) continue;
        entry.borrowedLately = true;
        return entry.target;
    }
    entries.push_back({std::make_shared<RenderTexture>(shape)});
    return entries.back().target;
}

void RenderTexture::TrimPool() {
    auto& entries = TargetPool::Instance().entries;
    // A target lent and given back between two calls survives the first, which clears its mark,
    // and goes at the second unless it is lent again. One still in use stays, marked or not.
    std::erase_if(entries, [](const auto& entry) { return entry.IsFree() && !entry.borrowedLately; });
    for (auto& entry : entries) entry.borrowedLately = false;
}

RenderTexture::RenderTexture(TargetShape shape) : Texture(shape.width, shape.height), shape_(shape) {
    sampling = Sampling{};
}

}  // namespace lantern
