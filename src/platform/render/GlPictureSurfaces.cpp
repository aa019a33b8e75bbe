/*
 * Draws pictures from the render targets onto flat quads in the scene. The constructor makes one
 * shared quad; Draw builds the program the first time there is a surface to show, then places,
 * tints and textures that quad for each surface. It tests against the depth already in the bound
 * framebuffer, and leaves depth testing off once it has drawn.
 */
#include "platform/render/GlPictureSurfaces.h"

#include <GL/glcorearb.h>

#include "engine/render/RenderDevice.h"
#include "platform/render/GlRenderTarget.h"

namespace platform {
namespace {

// The unit quad facing +Z. Seen from its front, +X runs to the left, so the picture's left
// edge is at +X.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform mat4 uModelViewProjection;
out vec2 vUv;
void main() {
  vUv = vec2(0.5 - aCorner.x, aCorner.y + 0.5);
  gl_Position = uModelViewProjection * vec4(aCorner, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec3 uTint;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uPicture, vUv).rgb * uTint, 1.0); }
)";

// A unit square centred on the origin, its corners in the order the triangle fan takes them:
// around the edge, giving triangles 0-1-2 and 0-2-3. The corner at -0.5, -0.5 gets the picture
// coordinate 1, 0.
constexpr float kCorners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};

}  // namespace

GlPictureSurfaces::GlPictureSurfaces() {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &corners_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
}

void GlPictureSurfaces::BuildProgram() {
  program_ = std::make_unique<GlProgram>("picture surface", kVertexShader, kFragmentShader);
  modelViewProjection_ = program_->Uniform("uModelViewProjection");
  tint_ = program_->Uniform("uTint");
  picture_ = program_->Uniform("uPicture");
}

GlPictureSurfaces::~GlPictureSurfaces() {
  glDeleteBuffers(1, &corners_);
  glDeleteVertexArrays(1, &vao_);
}

void GlPictureSurfaces::Draw(const std::vector<PictureSurface>& surfaces, const engine::CameraView& view,
                             const GlRenderTargets& pictures, std::string_view drawingInto) {
  if (surfaces.empty()) return;
  if (!program_) BuildProgram();
  if (!program_->valid()) return;
  program_->Use();
  glBindVertexArray(vao_);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both sides are drawn; from behind, the picture appears mirrored.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(picture_, 0);
  const engine::Matrix4 viewProjection = view.projection * view.view;
  for (const PictureSurface& surface : surfaces) {
    // Reading a texture while drawing into it is undefined in OpenGL, so a surface that shows the
    // picture being drawn is left out of it.
    if (surface.texture == drawingInto) continue;
    const engine::Matrix4 modelViewProjection = viewProjection * surface.model;
    glUniformMatrix4fv(modelViewProjection_, 1, GL_FALSE, &modelViewProjection[0][0]);
    glUniform3f(tint_, surface.tint.r, surface.tint.g, surface.tint.b);
    glBindTexture(GL_TEXTURE_2D, pictures.TextureOf(surface.texture));
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace platform
