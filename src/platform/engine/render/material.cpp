/*
 * Reads materials from JSON and keeps the values that override a shader's defaults. `Load` parses
 * a file into a `MaterialFile` and then fills a new material from it. Setters store under any name
 * without asking the shader, and getters fall back to a default for names that were never set.
 */
#include "platform/engine/render/material.h"

#include <algorithm>

#include "base/json_reader.h"
#include "platform/engine/archive/archive.h"

namespace lantern {
namespace {

struct MaterialFile {
    std::shared_ptr<const Shader> shader;
    std::optional<int> queue;
    OrderedMap<std::string, ShaderValue> values;
    OrderedMap<std::string, TextureSlot> textures;
};
BOOST_DESCRIBE_STRUCT(MaterialFile, (), (shader, queue, values, textures))

/// Lets a slot be written as its texture alone.
struct MaterialReader : AssetReader {
    using AssetReader::Read;

    // An object is read member by member, through the plain `AssetReader`. Other JSON is taken as
    // the texture itself, and the slot keeps its offset of 0 and tiling of 1.
    void Read(const Json& json, TextureSlot& slot) {
        if (json.IsObject()) return ReadJson(json, slot, static_cast<AssetReader&>(*this));
        Read(json, slot.texture);
    }
};

}  // namespace

std::shared_ptr<Material> Material::Load(Archive& archive, const std::string& entry) {
    const Json json = archive.ParseJson(entry);
    const auto file = JsonAs<MaterialFile>(json, MaterialReader{{archive}});
    // Reported here against the JSON, before the constructor would reject the null shader.
    if (!file.shader) json.Fail("a material needs a shader");
    auto material = std::make_shared<Material>(file.shader);
    // The entry "walls/brick.json" gives the name "brick".
    material->name = std::filesystem::path(entry).stem();
    material->queue = file.queue;
    for (const auto& [property, value] : file.values) material->SetVector(property, value.vector);
    for (const auto& [property, slot] : file.textures) material->Slot(property) = slot;
    return material;
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::shared_ptr<Texture> texture) {
    auto material = std::make_shared<Material>(Shader::Named(shaderName));
    // Sets the slot even for a null texture, so it appears among `Slots`.
    material->SetTexture(mainTexture, std::move(texture));
    return material;
}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
    // Checked before the move, so a null leaves the old shader in place.
    Required(shader, "the material's shader");
    shader_ = std::move(shader);
}

// Asks the shader alone: a value set under a name that it does not list does not count.
bool Material::Has(std::string_view property) const {
    return shader_->values.Find(std::string(property)) || std::ranges::count(shader_->textures, property) > 0;
}

Vec4 Material::GetVector(std::string_view property) const {
    const auto found = values_.find(property);
    return found != values_.end() ? found->second : shader_->DefaultOf(property);
}

void Material::SetVector(std::string_view property, Vec4 value) {
    values_.insert_or_assign(std::string(property), value);
}

TextureSlot Material::GetSlot(std::string_view property) const {
    // Looks up without `Slot`, which would add an entry for a missing name.
    const auto found = slots_.find(property);
    return found != slots_.end() ? found->second : TextureSlot{};
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // Replaces the texture but keeps the slot's offset and tiling.
    Slot(property).texture = std::move(texture);
}

}  // namespace lantern
