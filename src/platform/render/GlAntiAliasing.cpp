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

// The corners' brightness tells whether the pixel is on an edge and which way it runs;
// two and then four reads along it blend the step away, the wider blend kept only while
// it stays within the brightness round the pixel (else it crossed another edge).
constexpr const char* kFragmentShader = R"(#version 330 core
uniform sampler2D uFrame;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec2 uv = gl_FragCoord.xy * uTexel;
  vec4 centre = texture(uFrame, uv);
  float lumaM = Luma(centre.rgb);
  float lumaNW = Luma(textureOffset(uFrame, uv, ivec2(-1, 1)).rgb);
  float lumaNE = Luma(textureOffset(uFrame, uv, ivec2(1, 1)).rgb);
  float lumaSW = Luma(textureOffset(uFrame, uv, ivec2(-1, -1)).rgb);
  float lumaSE = Luma(textureOffset(uFrame, uv, ivec2(1, -1)).rgb);
  float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
  float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
  if (lumaMax - lumaMin < max(0.05, lumaMax * 0.125)) {
    fragColor = centre;
    return;
  }
  // Along the edge: across the brightness's slope.
  vec2 direction = vec2((lumaSW + lumaSE) - (lumaNW + lumaNE), (lumaNE + lumaSE) - (lumaNW + lumaSW));
  float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
  direction = clamp(direction * scale, -8.0, 8.0) * uTexel;
  vec3 near = 0.5 * (texture(uFrame, uv - direction / 6.0).rgb + texture(uFrame, uv + direction / 6.0).rgb);
  vec3 wide = near * 0.5 + 0.25 * (texture(uFrame, uv - direction * 0.5).rgb +
                                   texture(uFrame, uv + direction * 0.5).rgb);
  float lumaWide = Luma(wide);
  fragColor = vec4(lumaWide < lumaMin || lumaWide > lumaMax ? near : wide, centre.a);
}
)";

}  // namespace

GlAntiAliasing::GlAntiAliasing() : program_("anti-aliasing", kVertexShader, kFragmentShader) {
  glGenVertexArrays(1, &vao_);
  glGenFramebuffers(1, &framebuffer_);
  glGenFramebuffers(1, &output_);
  glGenTextures(1, &colorTexture_);
  glGenRenderbuffers(1, &depthStencilBuffer_);
  if (program_.valid()) {
    program_.Use();
    glUniform1i(program_.Uniform("uFrame"), 0);
    texelUniform_ = program_.Uniform("uTexel");
  }
}

GlAntiAliasing::~GlAntiAliasing() {
  glDeleteRenderbuffers(1, &depthStencilBuffer_);
  glDeleteTextures(1, &colorTexture_);
  glDeleteFramebuffers(1, &output_);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteVertexArrays(1, &vao_);
}

unsigned GlAntiAliasing::SceneTarget(DrawableSize size) {
  if (size.width == size_.width && size.height == size_.height) return framebuffer_;
  size_ = size;
  glBindTexture(GL_TEXTURE_2D, colorTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.width, size.height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer_);
  return framebuffer_;
}

// The scene is copied over whole, then only the pixels by an edge, marked in the
// stencil's edge bit as the scene was drawn, are worked out again smoothed: the stencil
// test turns the rest away before any of the shader runs.
void GlAntiAliasing::Resolve(unsigned outputColour) {
  if (!program_.valid() || size_.IsEmpty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, output_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, outputColour);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  program_.Use();
  glUniform2f(texelUniform_, 1.0f / float(size_.width), 1.0f / float(size_.height));
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, kEdgeStencilBit, kEdgeStencilBit);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colorTexture_);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_STENCIL_TEST);
}

}  // namespace platform
