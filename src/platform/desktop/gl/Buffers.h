#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

namespace platform::gl {

/// GL takes an offset into the bound buffer in the guise of a pointer.
inline const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// Binds a buffer and replaces what it holds.
template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// Feeds a shader input from the bound buffer of `Record`s. Bytes are read as fractions.
template <class Record>
void Feed(GLuint input, GLint components, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(input);
  glVertexAttribPointer(input, components, type, type == GL_UNSIGNED_BYTE, sizeof(Record),
                        BufferOffset(offset));
}

}  // namespace platform::gl
