#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/shader.h"

namespace lantern::gl {

/// What a pass is compiled for, besides its own macros.
struct Variant {
    size_t pass = 0;
    bool skinned = false;
    size_t clips = 0;

    auto operator<=>(const Variant&) const = default;
};

/// One compiled pass of a shader. Setting a uniform that it does not use does nothing.
class Program {
public:
    /// Throws with the compiler's words.
    Program(const Shader& shader, Variant variant);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }
    /// The material properties that it reads: its uniforms whose names begin with an underscore.
    const std::vector<std::string>& Values() const { return values_; }
    const std::vector<std::string>& Textures() const { return textures_; }
    bool ReadsHullNormals() const { return readsHullNormals_; }

    /// As many of the numbers as the uniform takes.
    void Set(std::string_view uniform, Vec4 value) const;
    void Set(std::string_view uniform, Vec3 value) const { Set(uniform, Vec4(value, 0)); }
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, const Mat4& value) const { Set(uniform, std::span(&value, 1)); }
    void Set(std::string_view uniform, std::span<const Mat4> values) const;
    void Set(std::string_view uniform, std::span<const Vec2> values) const;

private:
    struct Uniform {
        GLint location = -1;
        GLenum type = GL_NONE;
    };

    void ListUniforms();
    Uniform Find(std::string_view uniform) const;

    GLuint name_;
    std::map<std::string, Uniform, std::less<>> uniforms_;
    std::vector<std::string> values_;
    std::vector<std::string> textures_;
    bool readsHullNormals_ = false;
};

/// After a texture property's name: the uniform that gets its tiling and offset.
inline constexpr const char* placementSuffix = "Placement";

}  // namespace lantern::gl
