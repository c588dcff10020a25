/*
 * Compiles and links a pair of shaders, then lists the uniforms that the linked program really
 * uses. Set finds a uniform in that list by name and chooses the GL call by the type the shader
 * declared. The value goes to the program in use, so Use has to come before Set.
 */
#include "platform/desktop/gl/Program.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform::gl {
namespace {

// GLSL wants the version line first, so this goes ahead of the defines. Fragment shaders in ES
// have no default precision for floats.
constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\n";

using Text = std::array<char, 2048>;

/// Answers what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  // Joined into one string, which also ends in the null that GL looks for when it is given no
  // lengths.
  const std::string source = std::string(PREAMBLE).append(defines).append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  Text log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // An attached shader is only marked here, and goes when the program is deleted.
  glDeleteShader(shader);
  return log.data();
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
  std::string complaints = Attach(name, GL_VERTEX_SHADER, defines, vertexSource);
  complaints += Attach(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  // A shader that failed to compile cannot be linked, so this one check covers both stages, and
  // their logs go into the message.
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    Text log{};
    glGetProgramInfoLog(name, log.size(), nullptr, log.data());
    // The destructor does not run for an object whose constructor throws, so the program is
    // deleted by hand.
    glDeleteProgram(name);
    throw std::runtime_error("The graphics driver refused a shader: " + complaints + log.data());
  }
  ListUniforms();
}

Program::~Program() { glDeleteProgram(name); }

void Program::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
  for (GLuint i = 0; i < static_cast<GLuint>(count); ++i) {
    Text text{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(name, i, text.size(), nullptr, &size, &type, text.data());
    uniforms.push_back({text.data(), glGetUniformLocation(name, text.data()), type});
  }
}

const Program::Uniform* Program::Find(std::string_view uniform) const {
  const auto found = std::ranges::find(uniforms, uniform, &Uniform::name);
  return found == uniforms.end() ? nullptr : &*found;
}

// GL reads only as many floats as the declared type has, so a vec2 uniform takes x and y. Uniforms
// of other types, such as samplers, are left alone.
void Program::Set(std::string_view uniform, const rt::Vec4& value) const {
  const Uniform* found = Find(uniform);
  if (!found) return;
  switch (found->type) {
    case GL_FLOAT: return glUniform1fv(found->location, 1, &value.x);
    case GL_FLOAT_VEC2: return glUniform2fv(found->location, 1, &value.x);
    case GL_FLOAT_VEC3: return glUniform3fv(found->location, 1, &value.x);
    case GL_FLOAT_VEC4: return glUniform4fv(found->location, 1, &value.x);
    default: return;
  }
}

void Program::Set(std::string_view uniform, const rt::Mat4& value) const {
  if (const Uniform* found = Find(uniform)) glUniformMatrix4fv(found->location, 1, GL_FALSE, &value[0].x);
}

}  // namespace platform::gl
