#include "platform/render/GlSceneRenderer.h"

#include <GL/glcorearb.h>

#include <cstddef>

#include "engine/render/RenderDevice.h"

namespace platform {
namespace {

// Lit per vertex: a software rasteriser pays for every instruction of a fragment shader at
// every pixel, so the light is worked out at the vertices (large faces come tessellated, so
// lamps still leave pools of light) and the pixels only blend the result.
constexpr const char* kVertexShader = R"(#version 330 core
const int kMaxLights = 8;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aEmission;
uniform mat4 uViewProjection;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[kMaxLights];   // w: 0 point, 1 spot, 2 directional
uniform vec4 uLightColor[kMaxLights];      // w: range
uniform vec4 uLightDirection[kMaxLights];  // w: cosine of the spot's half angle
uniform bool uUnlit;
out vec4 vColor;

vec3 LightFrom(int i, vec3 normal) {
  vec3 toLight;
  float reach = 1.0;
  if (uLightPosition[i].w > 1.5) {
    toLight = -uLightDirection[i].xyz;
  } else {
    vec3 offset = uLightPosition[i].xyz - aPosition;
    float distance = length(offset);
    toLight = offset / max(distance, 1e-4);
    float share = distance / uLightColor[i].w;
    reach = clamp(1.0 - share * share, 0.0, 1.0);
    reach *= reach;
    if (uLightPosition[i].w > 0.5) {
      float cosine = dot(-toLight, uLightDirection[i].xyz);
      reach *= smoothstep(uLightDirection[i].w, mix(uLightDirection[i].w, 1.0, 0.25), cosine);
    }
  }
  float facing = clamp((dot(normal, toLight) + 0.2) / 1.2, 0.0, 1.0);
  return uLightColor[i].rgb * facing * reach;
}

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  if (uUnlit) {
    vColor = vec4(aEmission, 1.0);
    return;
  }
  vec3 light = mix(uGroundAmbient, uSkyAmbient, aNormal.y * 0.5 + 0.5);
  for (int i = 0; i < uLightCount; ++i) light += LightFrom(i, aNormal);
  vColor = vec4(aColor.rgb * light + aEmission, aColor.a);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace

void GlSceneRenderer::Pass::clear() {
  solids.clear();
  flats.clear();
}

GlSceneRenderer::GlSceneRenderer() : program_("scene", kVertexShader, kFragmentShader) {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  constexpr GLsizei stride = sizeof(SceneVertex);
  const auto field = [](std::size_t offset) { return reinterpret_cast<void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, field(offsetof(SceneVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, field(offsetof(SceneVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, field(offsetof(SceneVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, field(offsetof(SceneVertex, emission)));
  glBindVertexArray(0);
  uniforms_ = {program_.Uniform("uViewProjection"),
               program_.Uniform("uSkyAmbient"),     program_.Uniform("uGroundAmbient"),
               program_.Uniform("uLightCount"),     program_.Uniform("uLightPosition"),
               program_.Uniform("uLightColor"),     program_.Uniform("uLightDirection"),
               program_.Uniform("uUnlit")};
}

GlSceneRenderer::~GlSceneRenderer() {
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

void GlSceneRenderer::Draw(const SceneFrame& frame, const engine::CameraView& view,
                           const AmbientLight& ambient) {
  if (!program_.valid()) return;
  Build(frame);
  program_.Use();
  SetCamera(view, ambient, frame.lights);
  glBindVertexArray(vao_);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The view flips z to a right-handed space, so outward faces wind clockwise on screen.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  DrawPass(opaque_);
  DrawOutlines();
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // Transparent solids and flats are mixed in one stream, farthest first, so culling is off.
  DrawStream(transparent_.solids, false);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void GlSceneRenderer::Add(int mesh, const MeshInstance& instance, Pass& pass) const {
  geometry_.Append(mesh, instance, geometry_.IsClosed(mesh) ? pass.solids : pass.flats);
}

void GlSceneRenderer::Build(const SceneFrame& frame) {
  opaque_.clear();
  transparent_.clear();
  for (const PlacedInstance& item : frame.opaque) Add(item.mesh, item.instance, opaque_);
  for (const PlacedInstance& item : frame.transparent) geometry_.Append(item.mesh, item.instance, transparent_.solids);
  outlineCount_ = frame.outlines.size();
  if (outlines_.size() < outlineCount_) outlines_.resize(outlineCount_);
  for (std::size_t group = 0; group < outlineCount_; ++group) {
    OutlinePasses& passes = outlines_[group];
    passes.parts.clear();
    passes.shells.clear();
    for (const PlacedInstance& part : frame.outlines[group].parts) Add(part.mesh, part.instance, passes.parts);
    for (const PlacedInstance& shell : frame.outlines[group].shells) Add(shell.mesh, shell.instance, passes.shells);
  }
}

void GlSceneRenderer::SetCamera(const engine::CameraView& view, const AmbientLight& ambient,
                                const std::vector<SceneLight>& lights) {
  const engine::Matrix4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
  glUniform3f(uniforms_.skyAmbient, ambient.sky.r, ambient.sky.g, ambient.sky.b);
  glUniform3f(uniforms_.groundAmbient, ambient.ground.r, ambient.ground.g, ambient.ground.b);
  std::array<engine::Vector4, kMaxLights> positions{}, colors{}, directions{};
  for (std::size_t i = 0; i < lights.size() && i < std::size_t(kMaxLights); ++i) {
    positions[i] = lights[i].position;
    colors[i] = lights[i].color;
    directions[i] = lights[i].direction;
  }
  glUniform1i(uniforms_.lightCount, int(std::min(lights.size(), std::size_t(kMaxLights))));
  glUniform4fv(uniforms_.lightPosition, kMaxLights, &positions[0][0]);
  glUniform4fv(uniforms_.lightColor, kMaxLights, &colors[0][0]);
  glUniform4fv(uniforms_.lightDirection, kMaxLights, &directions[0][0]);
  glUniform1i(uniforms_.unlit, 0);
}

void GlSceneRenderer::DrawStream(const SceneStream& stream, bool cull) {
  if (stream.empty()) return;
  // A fresh store each time, so the driver never waits for the draws still using the last.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(stream.vertices.size() * sizeof(SceneVertex)), stream.vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(stream.indices.size() * sizeof(std::uint32_t)),
               stream.indices.data(), GL_STREAM_DRAW);
  if (cull) glEnable(GL_CULL_FACE);
  else glDisable(GL_CULL_FACE);
  glDrawElements(GL_TRIANGLES, GLsizei(stream.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void GlSceneRenderer::DrawPass(const Pass& pass) {
  DrawStream(pass.solids, true);
  DrawStream(pass.flats, false);
}

// Each outlined object: its silhouette marked 1 in the stencil (depth-tested, so what
// stands in front still hides it), then its grown shell painted where the mark is not.
void GlSceneRenderer::DrawOutlines() {
  if (outlineCount_ == 0) return;
  glEnable(GL_STENCIL_TEST);
  glDepthMask(GL_FALSE);
  for (std::size_t group = 0; group < outlineCount_; ++group) {
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawPass(outlines_[group].parts);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glUniform1i(uniforms_.unlit, 1);
    DrawPass(outlines_[group].shells);
    glUniform1i(uniforms_.unlit, 0);
  }
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_TRUE);
}

}  // namespace platform
