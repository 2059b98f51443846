#pragma once

#include "platform/engine/render/texture.h"

namespace lantern {

/// `R8` has a red channel only.
enum class TargetFormat { Rgba8, R8 };
BOOST_DESCRIBE_ENUM(TargetFormat, Rgba8, R8)

struct TargetShape {
    int width = 0;
    int height = 0;
    TargetFormat format = TargetFormat::Rgba8;
    bool hasDepth = false;

    bool operator==(const TargetShape&) const = default;
};
BOOST_DESCRIBE_STRUCT(TargetShape, (), (width, height, format, hasDepth))

/// A texture that cameras and image effects draw into. It is transparent black until they have.
class RenderTexture : public Texture {
public:
    /// A ".target" file: a `TargetShape` in JSON.
    static std::shared_ptr<RenderTexture> Load(Archive& archive, const std::string& entry);
    /// One from a pool, with whatever was last drawn into it. Dropping the pointer gives it back. A side of 0 is 1.
    static std::shared_ptr<RenderTexture> Borrow(TargetShape shape);
    /// Frees the pooled targets that nobody has borrowed since the last call.
    static void TrimPool();

    explicit RenderTexture(TargetShape shape);

    const TargetShape& Shape() const { return shape_; }
    /// Frees its memory until it is next used.
    void Release() { revision_.Abandon(); }

private:
    TargetShape shape_;
};

}  // namespace lantern
