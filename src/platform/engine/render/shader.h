#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "platform/engine/render/texture.h"

namespace lantern {

class Json;

/// Lower queues are drawn first.
namespace RenderQueue {
inline constexpr int opaque = 2000;
/// Queues above this one are drawn after the projectors, from far to near.
inline constexpr int lastOpaque = 2500;
inline constexpr int transparent = 3000;
}  // namespace RenderQueue

/// The built-in shaders that code asks for. docs/rendering.md lists them all.
namespace ShaderName {
/// Texture times vertex colour times "_Color", blended, on both sides and whatever the depth.
inline constexpr std::string_view widget = "Lantern/Widget";
inline constexpr std::string_view lit = "Lantern/Lit";
inline constexpr std::string_view unlit = "Lantern/Unlit";
inline constexpr std::string_view cutout = "Lantern/Cutout";
inline constexpr std::string_view transparent = "Lantern/Transparent";
inline constexpr std::string_view alpha = "Lantern/Alpha";
inline constexpr std::string_view additive = "Lantern/Additive";
}  // namespace ShaderName

enum class Blending { None, Alpha, Additive, Multiply };
BOOST_DESCRIBE_ENUM(Blending, None, Alpha, Additive, Multiply)

enum class Faces { Front, Back, Both };
BOOST_DESCRIBE_ENUM(Faces, Front, Back, Both)

struct ShaderPass {
    /// Macros that the source is compiled with.
    std::vector<std::string> defines;
    Blending blending = Blending::None;
    Faces faces = Faces::Front;
    bool depthTest = true;
    bool depthWrite = true;
    /// The alpha is that of "_MainTex" times the vertex colour's times "_Color"'s, outside clip regions; so where all
    /// three are opaque, alpha blending gives the colour itself, and the pass is drawn without it, which is faster.
    bool alphaOfInputs = false;
};
BOOST_DESCRIBE_STRUCT(ShaderPass, (), (defines, blending, faces, depthTest, depthWrite, alphaOfInputs))

/// A number, vector or colour, in the first places of a `Vec4`.
struct ShaderValue {
    Vec4 vector{};
};
void FromJson(const Json& json, ShaderValue& value);

/// A way to draw: GLSL code, its passes and the properties that it offers to materials.
struct Shader {
    /// A built-in shader, or the resource "Shaders/<name>.json"; null when there is neither.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    /// As `Find`, but throws.
    static std::shared_ptr<const Shader> Named(std::string_view name);
    /// In files a shader goes by its name.
    static std::shared_ptr<const Shader> Load(Archive&, const std::string& name) { return Named(name); }
    static std::vector<std::string> BuiltInNames();

    /// Zero for a property that it does not offer.
    Vec4 DefaultOf(std::string_view property) const;

    std::string name;
    std::string code;
    int queue = RenderQueue::opaque;
    Sampling sampling{TextureFilter::Mipmaps, TextureWrap::Repeat};
    /// With their defaults.
    OrderedMap<std::string, ShaderValue> values;
    /// An empty slot reads white.
    std::vector<std::string> textures;
    std::vector<ShaderPass> passes{{}};
};
BOOST_DESCRIBE_STRUCT(Shader, (), (queue, sampling, values, textures, passes))

}  // namespace lantern
