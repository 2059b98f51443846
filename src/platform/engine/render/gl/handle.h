/*
 * Ties the name of an OpenGL object to the life of a C++ one, which converts to that name in
 * OpenGL calls. Making and destroying it both need a current context.
 */
#pragma once

#include <GLES3/gl3.h>

namespace lantern::gl {

/// Owns one object of OpenGL.
template <void (*generate)(GLsizei, GLuint*), void (*destroy)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { generate(1, &name_); }
    ~Handle() { destroy(1, &name_); }
    // A copy would delete the same name twice; moving is ruled out as well.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace lantern::gl
