#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/render/shader.h"

namespace lantern {

inline constexpr std::string_view mainTexture = "_MainTex";
inline constexpr std::string_view mainColor = "_Color";

struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vec2 offset{0};
    Vec2 tiling{1};

    bool operator==(const TextureSlot&) const = default;
};
BOOST_DESCRIBE_STRUCT(TextureSlot, (), (texture, offset, tiling))

/// A shader with values for its properties. Any name can be set and stays through a change of shader; one that was
/// never set reads as the shader's default, or else as zero.
class Material {
public:
    /// A JSON file; the material is named after it.
    static std::shared_ptr<Material> Load(Archive& archive, const std::string& entry);
    /// Throws when there is no shader of that name.
    static std::shared_ptr<Material> Create(std::string_view shaderName, std::shared_ptr<Texture> texture = {});

    explicit Material(std::shared_ptr<const Shader> shader) { SetShader(std::move(shader)); }
    /// Textures stay shared.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<const Shader>& GetShader() const { return shader_; }
    /// Throws for null.
    void SetShader(std::shared_ptr<const Shader> shader);
    int Queue() const { return queue.value_or(shader_->queue); }
    /// Whether the shader offers the property.
    bool Has(std::string_view property) const;

    Vec4 GetVector(std::string_view property) const;
    Color GetColor(std::string_view property) const { return Color::FromVec4(GetVector(property)); }
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    void SetVector(std::string_view property, Vec4 value);
    void SetColor(std::string_view property, Color value) { SetVector(property, value.ToVec4()); }
    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }

    TextureSlot GetSlot(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const { return GetSlot(property).texture; }
    Vec2 GetOffset(std::string_view property) const { return GetSlot(property).offset; }
    Vec2 GetTiling(std::string_view property) const { return GetSlot(property).tiling; }
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    void SetOffset(std::string_view property, Vec2 offset) { Slot(property).offset = offset; }
    void SetTiling(std::string_view property, Vec2 tiling) { Slot(property).tiling = tiling; }
    /// Those that have been set, by property.
    const std::map<std::string, TextureSlot, std::less<>>& Slots() const { return slots_; }

    /// The same shader, values and textures; the textures' pixels are not compared.
    bool operator==(const Material&) const = default;

    std::string name;
    /// In place of the shader's.
    std::optional<int> queue;

private:
    TextureSlot& Slot(std::string_view property) { return slots_[std::string(property)]; }

    std::shared_ptr<const Shader> shader_;
    std::map<std::string, Vec4, std::less<>> values_;
    std::map<std::string, TextureSlot, std::less<>> slots_;
};

}  // namespace lantern
