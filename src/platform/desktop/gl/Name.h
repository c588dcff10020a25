#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace platform::gl {

/// Owns one GL object of the kind that the two functions make and delete.
template <auto Generate, auto Delete>
class Name {
 public:
  Name() { Generate(1, &name); }
  Name(Name&& other) noexcept : name(std::exchange(other.name, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~Name() { Delete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace platform::gl
