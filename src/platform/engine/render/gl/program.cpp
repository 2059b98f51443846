/*
 * Builds the OpenGL program for one pass of a shader in one variant, and sets its uniforms by
 * name. The constructor puts together the text of both stages, compiles and links them, and after
 * a good link asks OpenGL which uniforms are active. The setters look up locations and types in
 * that list. They write to whichever program is in use, so `Use` has to come first.
 */
#include "platform/engine/render/gl/program.h"

#include <array>

#include <glm/gtc/type_ptr.hpp>

#include "base/error.h"
#include "platform/engine/render/shader_files.h"

namespace lantern::gl {
namespace {

using TextBuffer = std::array<char, 1024>;

std::string SourceOf(const Shader& shader, Variant variant, GLenum stage) {
    // The version must be the first line, and the macros must stand before common.glsl and the
    // shader's code for either to test them. With two clips the text holds "#define CLIPS 2".
    std::string source = fmt::format("#version 300 es\n#define {}\n#define CLIPS {}\n",
                                     stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", variant.clips);
    if (variant.skinned) source += "#define SKINNED\n";
    for (const std::string& macro : shader.passes.at(variant.pass).defines)
        source += fmt::format("#define {}\n", macro);
    // Restarting the count at 1 makes line numbers in the compiler's remarks match the shader's
    // own code, not the joined text.
    return fmt::format("{}{}\n#line 1\n{}", source, BuiltInShaderFile("common.glsl"), shader.code);
}

/// Answers the compiler's remarks.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint compiled = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(compiled, 1, &text, nullptr);
    glCompileShader(compiled);
    TextBuffer remarks{};
    glGetShaderInfoLog(compiled, remarks.size(), nullptr, remarks.data());
    glAttachShader(program, compiled);
    // An attached stage lives on until its program is deleted, so this only gives up our hold on
    // it. A stage that failed to compile shows up later, when linking fails.
    glDeleteShader(compiled);
    return remarks.data();
}

}  // namespace

Program::Program(const Shader& shader, Variant variant) : name_(glCreateProgram()) {
    std::string remarks;
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        remarks += AttachStage(name_, stage, SourceOf(shader, variant, stage));
    }
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        TextBuffer linkerRemarks{};
        glGetProgramInfoLog(name_, linkerRemarks.size(), nullptr, linkerRemarks.data());
        // The destructor does not run when the constructor throws, so the program is freed here.
        glDeleteProgram(name_);
        throw Error("pass {} does not compile: {}{}", variant.pass, remarks, linkerRemarks.data());
    }
    ListUniforms();
    readsHullNormals_ = glGetAttribLocation(name_, "inHullNormal") >= 0;
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        TextBuffer text{};
        GLint length = 0;
        GLenum type = GL_NONE;
        glGetActiveUniform(name_, i, text.size(), nullptr, &length, &type, text.data());
        const std::string_view listed = text.data();
        // OpenGL lists an array under its first element, as in "name[0]". Cutting at the bracket
        // lets callers use the bare name; without a bracket the whole name stays.
        const std::string name(listed.substr(0, listed.find('[')));
        uniforms_.emplace(name, Uniform{glGetUniformLocation(name_, name.c_str()), type});
        if (name.starts_with('_') && !name.ends_with(placementSuffix)) {
            (type == GL_SAMPLER_2D ? textures_ : values_).push_back(name);
        }
    }
}

Program::Uniform Program::Find(std::string_view uniform) const {
    const auto found = uniforms_.find(uniform);
    return found != uniforms_.end() ? found->second : Uniform{};
}

// The uniform's declared type picks the call, since OpenGL rejects one of another size. From (1,
// 2, 3, 4) a vec2 gets 1 and 2. An unknown name has the type GL_NONE and falls to the default.
void Program::Set(std::string_view uniform, Vec4 value) const {
    const auto [location, type] = Find(uniform);
    switch (type) {
        case GL_FLOAT: return glUniform1f(location, value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(location, 1, glm::value_ptr(value));
        case GL_FLOAT_VEC3: return glUniform3fv(location, 1, glm::value_ptr(value));
        case GL_FLOAT_VEC4: return glUniform4fv(location, 1, glm::value_ptr(value));
        default: return;
    }
}

void Program::Set(std::string_view uniform, int value) const {
    glUniform1i(Find(uniform).location, value);
}

// There must be at least one matrix, because the address is taken from the first.
void Program::Set(std::string_view uniform, std::span<const Mat4> values) const {
    glUniformMatrix4fv(Find(uniform).location, static_cast<GLsizei>(values.size()), GL_FALSE,
                       glm::value_ptr(values.front()));
}

void Program::Set(std::string_view uniform, std::span<const Vec2> values) const {
    glUniform2fv(Find(uniform).location, static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}

}  // namespace lantern::gl
