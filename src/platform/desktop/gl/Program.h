#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/math/Math.h"

namespace platform::gl {

/// A linked pair of shaders. Setting a uniform that it lacks does nothing.
class Program {
 public:
  /// `defines` is put before both sources. Throws `std::runtime_error` with the driver's complaint.
  Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(name); }

  /// Sets a uniform of one to four floats from as many components of `value`.
  void Set(std::string_view uniform, const rt::Vec4& value) const;
  void Set(std::string_view uniform, const rt::Vec3& value) const { Set(uniform, rt::Vec4(value, 0)); }
  void Set(std::string_view uniform, const rt::Vec2& value) const { Set(uniform, rt::Vec4(value, 0, 0)); }
  void Set(std::string_view uniform, float value) const { Set(uniform, rt::Vec4(value)); }
  void Set(std::string_view uniform, const rt::Mat4& value) const;

 private:
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
  };

  void ListUniforms();
  const Uniform* Find(std::string_view uniform) const;

  GLuint name = glCreateProgram();
  std::vector<Uniform> uniforms;
};

}  // namespace platform::gl
