/*
 * Keeps a multisampled framebuffer with colour and depth for drawing, and a single-sampled one
 * with colour only to average it into. A frame runs from Begin to End, and Resolve may come
 * between them when the picture so far has to be read while drawing goes on.
 */
#include "platform/desktop/gl/Multisampler.h"

namespace platform::gl {
namespace {

constexpr GLsizei SAMPLES = 4;  // Every OpenGL ES 3.0 device has this many.

// Works on the framebuffer bound at the time. Zero samples makes an ordinary renderbuffer.
void Attach(GLenum attachment, GLuint buffer, GLenum format, GLsizei samples, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Copy(GLuint from, GLuint to, glm::ivec2 size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

void Multisampler::Begin(const Pixels& picture) {
  // Measured from the window's origin, so pixel positions are the same in both: an 800 by 600
  // picture at (100, 50) needs 900 by 650.
  const glm::ivec2 needed(picture.x + picture.width, picture.y + picture.height);
  // The new size is stored before Resize reads it.
  if (std::exchange(size, needed) != needed) Resize();
  glBindFramebuffer(GL_FRAMEBUFFER, samples);
}

void Multisampler::Resize() {
  glBindFramebuffer(GL_FRAMEBUFFER, resolved);
  Attach(GL_COLOR_ATTACHMENT0, resolvedColors, GL_RGBA8, 0, size);
  glBindFramebuffer(GL_FRAMEBUFFER, samples);
  Attach(GL_COLOR_ATTACHMENT0, sampleColors, GL_RGBA8, SAMPLES, size);
  Attach(GL_DEPTH_ATTACHMENT, sampleDepths, GL_DEPTH_COMPONENT24, SAMPLES, size);
}

void Multisampler::Resolve() {
  Copy(samples, resolved, size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, samples);
}

void Multisampler::End() {
  Copy(samples, resolved, size);
  Copy(resolved, 0, size);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace platform::gl
