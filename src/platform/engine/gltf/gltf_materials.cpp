/*
 * Builds materials and textures from a glTF document on first use and keeps them by their index
 * there. OfMesh looks up each primitive's material, MakeMaterial chooses its shader, tint and
 * cutoff, and TextureAt decodes the picture. Primitives that name the same material, and materials
 * that name the same texture, therefore share one object.
 */
#include "platform/engine/gltf/gltf_materials.h"

#include <tiny_gltf.h>

#include "base/checked.h"
#include "platform/engine/gltf/gltf_geometry.h"

namespace lantern {
namespace {

// The first match wins: a shader named in the extras beats all else, and an unlit material that
// blends is still transparent. A name from the extras is a view into the document, so it must be
// used while the model lives.
std::string_view ShaderFor(const tinygltf::Material& source) {
    if (source.extras.Has("shader")) return source.extras.Get("shader").Get<std::string>();
    if (source.alphaMode == "BLEND") return ShaderName::transparent;
    if (source.alphaMode == "MASK") return ShaderName::cutout;
    if (source.extensions.contains("KHR_materials_unlit")) return ShaderName::unlit;
    return source.doubleSided ? ShaderName::cutout : ShaderName::lit;
}

Sampling SamplingOf(const tinygltf::Sampler& sampler) {
    // The magnifying filter alone decides the filtering, and wrapS stands for both directions.
    // Mirrored repeat becomes plain repeat.
    const bool blocky = sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST;
    const bool clamped = sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    return {blocky ? TextureFilter::Nearest : TextureFilter::Mipmaps,
            clamped ? TextureWrap::Clamp : TextureWrap::Repeat};
}

}  // namespace

Materials GltfMaterials::OfMesh(int mesh) {
    Materials list;
    for (const auto& primitive : At(model_.Document().meshes, mesh).primitives) {
        // Primitives without a material have index -1, which is a key like the others, so they
        // share one lit material.
        auto& material = materials_[primitive.material];
        if (!material) material = MakeMaterial(primitive.material);
        list.push_back(material);
    }
    return list;
}

std::shared_ptr<Material> GltfMaterials::MakeMaterial(int index) {
    if (index < 0) return Material::Create(ShaderName::lit);
    const auto& source = At(model_.Document().materials, index);
    const auto& surface = source.pbrMetallicRoughness;
    const auto& tint = surface.baseColorFactor;
    auto material = Material::Create(ShaderFor(source), TextureAt(surface.baseColorTexture.index));
    material->name = source.name;
    material->SetColor(mainColor, FromLinear({At(tint, 0), At(tint, 1), At(tint, 2), At(tint, 3)}));
    // Double-sided opaque materials use the cutout shader too, and get a cutoff of 0.
    material->SetFloat("_Cutoff", source.alphaMode == "MASK" ? static_cast<float>(source.alphaCutoff) : 0);
    return material;
}

std::shared_ptr<Texture> GltfMaterials::TextureAt(int index) {
    if (index < 0) return nullptr;
    auto& texture = textures_[index];
    if (texture) return texture;
    const auto& source = At(model_.Document().textures, index);
    const std::string name = fmt::format("image {}", source.source);
    texture = std::make_shared<Texture>(Image::Decode(model_.ImageFile(source.source), name));
    if (source.sampler >= 0) texture->sampling = SamplingOf(At(model_.Document().samplers, source.sampler));
    return texture;
}

}  // namespace lantern
