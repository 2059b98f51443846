#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/render/image.h"
#include "platform/engine/render/revision.h"

namespace lantern {

class Archive;

enum class TextureFilter { Nearest, Linear, Mipmaps };
BOOST_DESCRIBE_ENUM(TextureFilter, Nearest, Linear, Mipmaps)

enum class TextureWrap { Clamp, Repeat };
BOOST_DESCRIBE_ENUM(TextureWrap, Clamp, Repeat)

struct Sampling {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;

    bool operator==(const Sampling&) const = default;
};
BOOST_DESCRIBE_STRUCT(Sampling, (), (filter, wrap))

/// A picture for materials. Texture coordinates run from its bottom left (0, 0) to its top right (1, 1).
class Texture {
public:
    /// A PNG or JPEG, named after its file; or the render texture of a ".target" file.
    static std::shared_ptr<Texture> Load(Archive& archive, const std::string& entry);

    explicit Texture(Image image);
    virtual ~Texture() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Throws for a render texture, whose pixels are on the graphics card.
    const Image& Pixels() const;
    /// Replaces a patch whose top left corner is `x` pixels from the left and `y` from the top.
    void Paste(int x, int y, const Image& patch);
    const Revision& Changes() const { return revision_; }

    std::string name;
    /// Unset, the shader chooses: widgets clamp, surfaces repeat and use mipmaps.
    std::optional<Sampling> sampling;

protected:
    Texture(int width, int height);

    Revision revision_;

private:
    int width_;
    int height_;
    std::optional<Image> pixels_;
};

}  // namespace lantern
