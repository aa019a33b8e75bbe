#include "platform/render/GlAntiAliasing.h"

#include <GL/glcorearb.h>

namespace platform {
namespace {

// One triangle that covers the screen, made from the vertex number alone.
constexpr const char* kVertexShader = R"(#version 330 core
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A pixel by an edge takes half its own colour and an eighth of each diagonal neighbour's:
// the stairs of the edge blend into what lies on either side. Five reads, unfiltered,
// which the software rasteriser makes the cheapest.
constexpr const char* kFragmentShader = R"(#version 330 core
uniform sampler2D uFrame;
out vec4 fragColor;
vec3 Near(ivec2 at, ivec2 offset) {
  return texelFetch(uFrame, clamp(at + offset, ivec2(0), textureSize(uFrame, 0) - 1), 0).rgb;
}
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  vec4 centre = texelFetch(uFrame, at, 0);
  vec3 corners = Near(at, ivec2(-1, 1)) + Near(at, ivec2(1, 1)) + Near(at, ivec2(-1, -1)) + Near(at, ivec2(1, -1));
  fragColor = vec4(centre.rgb * 0.5 + corners * 0.125, centre.a);
}
)";

// A memory copy (OpenGL 4.3) where the driver has one: a software rasteriser blits by
// drawing a textured rectangle over the whole frame.
bool HasPlainCopies() {
  GLint major = 0;
  GLint minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  return major > 4 || (major == 4 && minor >= 3);
}

}  // namespace

GlAntiAliasing::GlAntiAliasing()
    : program_("anti-aliasing", kVertexShader, kFragmentShader), plainCopies_(HasPlainCopies()) {
  glGenVertexArrays(1, &vao_);
  glGenTextures(1, &copy_);
  glGenFramebuffers(1, &copyFramebuffer_);
  if (program_.valid()) {
    program_.Use();
    glUniform1i(program_.Uniform("uFrame"), 0);
  }
}

GlAntiAliasing::~GlAntiAliasing() {
  glDeleteFramebuffers(1, &copyFramebuffer_);
  glDeleteTextures(1, &copy_);
  glDeleteVertexArrays(1, &vao_);
}

// Read texel for texel, never filtered.
void GlAntiAliasing::Resize(DrawableSize size) {
  size_ = size;
  glBindTexture(GL_TEXTURE_2D, copy_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, copyFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy_, 0);
}

void GlAntiAliasing::CopyFrame(unsigned frame, unsigned frameColour) const {
  if (plainCopies_) {
    glCopyImageSubData(frameColour, GL_RENDERBUFFER, 0, 0, 0, 0, copy_, GL_TEXTURE_2D, 0, 0, 0, 0, size_.width,
                       size_.height, 1);
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copyFramebuffer_);
  glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

// Only the pixels by an edge, marked in the stencil's edge bit as the scene was drawn, are
// worked out again, smoothed from the copy: the stencil test turns the rest away before
// any of the shader runs.
void GlAntiAliasing::Smooth(unsigned frame, unsigned frameColour, DrawableSize size) {
  if (!program_.valid() || size.IsEmpty()) return;
  if (size.width != size_.width || size.height != size_.height) Resize(size);
  CopyFrame(frame, frameColour);
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  program_.Use();
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, kEdgeStencilBit, kEdgeStencilBit);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, copy_);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_STENCIL_TEST);
}

}  // namespace platform
