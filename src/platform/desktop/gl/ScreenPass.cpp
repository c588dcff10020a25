/*
 * Draws the sky and the picture effect, each as one triangle that covers the viewport and is made
 * in the vertex shader without any vertex data. Both set their own program, uniforms and depth
 * state, then call Cover, which sets the rest and draws. DrawEffect first copies the picture into
 * a texture, since the shader reads it while its output replaces it.
 */
#include "platform/desktop/gl/ScreenPass.h"

#include "platform/desktop/gl/ShaderSources.h"
#include "platform/desktop/gl/Textures.h"
#include "runtime/render/Material.h"

namespace platform::gl {

ScreenPass::ScreenPass(Textures& textures)
    : textures(textures),
      plainSky(shaders::SCREEN_VERTEX, shaders::SKY_FRAGMENT),
      texturedSky(shaders::SCREEN_VERTEX, shaders::SKY_FRAGMENT, "#define TEXTURED\n"),
      crt(shaders::SCREEN_VERTEX, shaders::CRT_FRAGMENT) {
  glBindTexture(GL_TEXTURE_2D, picture);
  // The default filter expects mipmaps, and without them this single-level texture would be
  // incomplete and read as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void ScreenPass::DrawSky(const rt::View& view, float time) {
  const rt::Material& material = *view.sky;
  const Program& program = material.texture ? texturedSky : plainSky;
  program.Use();
  if (material.texture) textures.Bind(*material.texture, Textures::Edge::Repeat);
  // Cutting the matrix to 3 by 3 drops the camera's position, so the sky turns with the view but
  // never comes nearer.
  program.Set("clipToRay", glm::inverse(view.projection * rt::Mat4(glm::mat3(view.worldToCamera))));
  program.Set("uvPlace", material.TexturePlace(time));
  program.Set("topColor", rt::ToVector(material.sky.top));
  program.Set("horizonColor", rt::ToVector(material.sky.horizon));
  program.Set("bottomColor", rt::ToVector(material.sky.bottom));
  program.Set("sunColor", rt::ToVector(material.sky.sun));
  program.Set("toLight", -view.atmosphere.lightDirection);
  glEnable(GL_DEPTH_TEST);
  // The sky lies on the far plane, tested against the depth already drawn, and leaves that depth
  // unchanged.
  glDepthMask(GL_FALSE);
  Cover();
}

void ScreenPass::DrawEffect(const rt::Material& effect, const Pixels& pixels, float time) {
  if (effect.kind() != rt::Shader::Kind::Crt) return;
  glBindTexture(GL_TEXTURE_2D, picture);
  // Reads from the bound read framebuffer, which must be single-sampled, as it is after
  // Multisampler::Resolve.
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, pixels.x, pixels.y, pixels.width, pixels.height, 0);
  crt.Use();
  crt.Set("time", time);
  // Properties reach the shader under their own names, such as _NoiseX.
  for (const rt::Material::Property& property : effect.properties()) crt.Set(property.name, property.value);
  glDisable(GL_DEPTH_TEST);
  Cover();
}

void ScreenPass::Cover() const {
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(noInputs);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace platform::gl
