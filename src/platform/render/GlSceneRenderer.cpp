#include "platform/render/GlSceneRenderer.h"

#include <GL/glcorearb.h>

#include <cstddef>

#include "engine/render/RenderDevice.h"
#include "platform/render/MeshBuilder.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aPosition;  // w: the capsule half
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iNormal0;  // w: the capsule stretch
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iEmission;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;
void main() {
  vec3 local = aPosition.xyz + vec3(0.0, aPosition.w * iNormal0.w, 0.0);
  vec4 world = iModel * vec4(local, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(iNormal0.xyz, iNormal1, iNormal2) * aNormal;
  vColor = iColor;
  vEmission = iEmission.rgb;
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
const int kMaxLights = 8;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
uniform vec3 uCameraPosition;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[kMaxLights];   // w: 0 point, 1 spot, 2 directional
uniform vec4 uLightColor[kMaxLights];      // w: range
uniform vec4 uLightDirection[kMaxLights];  // w: cosine of the spot's half angle
uniform bool uUnlit;
out vec4 fragColor;
void main() {
  if (uUnlit) {
    fragColor = vec4(vEmission, 1.0);
    return;
  }
  vec3 normal = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
  vec3 toEye = normalize(uCameraPosition - vWorld);
  vec3 light = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5);
  vec3 shine = vec3(0.0);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight;
    float reach = 1.0;
    if (uLightPosition[i].w > 1.5) {
      toLight = -uLightDirection[i].xyz;
    } else {
      vec3 offset = uLightPosition[i].xyz - vWorld;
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
    light += uLightColor[i].rgb * facing * reach;
    float highlight = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), 32.0);
    shine += uLightColor[i].rgb * highlight * reach * 0.18;
  }
  fragColor = vec4(vColor.rgb * light + shine + vEmission, vColor.a);
}
)";

}  // namespace

GlSceneRenderer::GlSceneRenderer() : program_("scene", kVertexShader, kFragmentShader) {
  glGenBuffers(1, &instanceBuffer_);
  for (int mesh = 0; mesh < kMeshCount; ++mesh) {
    const MeshData data = mesh < kMeshShapeCount ? BuildMesh(MeshShape(mesh)) : BuildMesh(BuiltinMesh::Arrow);
    Mesh& gpu = meshes_[std::size_t(mesh)];
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &gpu.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    gpu.indexCount = int(data.indices.size());
    gpu.closed = data.closed;
    for (GLuint attribute = 2; attribute <= 10; ++attribute) {
      glEnableVertexAttribArray(attribute);
      glVertexAttribDivisor(attribute, 1);
    }
  }
  glBindVertexArray(0);
  uniforms_ = {program_.Uniform("uViewProjection"), program_.Uniform("uCameraPosition"),
               program_.Uniform("uSkyAmbient"),     program_.Uniform("uGroundAmbient"),
               program_.Uniform("uLightCount"),     program_.Uniform("uLightPosition"),
               program_.Uniform("uLightColor"),     program_.Uniform("uLightDirection"),
               program_.Uniform("uUnlit")};
}

GlSceneRenderer::~GlSceneRenderer() {
  for (Mesh& mesh : meshes_) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  }
  glDeleteBuffers(1, &instanceBuffer_);
}

void GlSceneRenderer::Draw(const SceneFrame& frame, const CameraView& view, const AmbientLight& ambient) {
  if (!program_.valid()) return;
  Upload(frame);
  program_.Use();
  SetCamera(view, ambient, frame.lights);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The view flips z to a right-handed space, so outward faces wind clockwise on screen.
  glFrontFace(GL_CW);
  DrawOpaque();
  DrawOutlines();
  DrawTransparent();
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

int GlSceneRenderer::Append(const MeshInstance* instances, std::size_t count) {
  const int first = int(instances_.size());
  instances_.insert(instances_.end(), instances, instances + count);
  return first;
}

// Every instance of the frame goes into the buffer at once; batches point into it.
void GlSceneRenderer::Upload(const SceneFrame& frame) {
  instances_.clear();
  opaque_.clear();
  transparent_.clear();
  outlines_.clear();
  for (int mesh = 0; mesh < kMeshCount; ++mesh) {
    const auto& list = frame.opaque[std::size_t(mesh)];
    if (!list.empty()) opaque_.push_back({mesh, Append(list.data(), list.size()), int(list.size())});
  }
  const auto runs = [this](const std::vector<PlacedInstance>& placed, std::vector<Batch>& into) {
    for (const PlacedInstance& item : placed) {
      const int at = Append(&item.instance, 1);
      if (!into.empty() && into.back().mesh == item.mesh) ++into.back().count;
      else into.push_back({item.mesh, at, 1});
    }
  };
  runs(frame.transparent, transparent_);
  for (const OutlineGroup& group : frame.outlines) {
    OutlineBatches& batches = outlines_.emplace_back();
    runs(group.parts, batches.parts);
    runs(group.shells, batches.shells);
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const std::size_t bytes = instances_.size() * sizeof(MeshInstance);
  if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
  // A fresh store each frame, so the driver never waits for the last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instances_.data());
}

void GlSceneRenderer::SetCamera(const CameraView& view, const AmbientLight& ambient,
                                const std::vector<SceneLight>& lights) {
  const Matrix4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
  // Where the inverse view puts the origin of view space.
  const Vector3 eye = Vector3(glm::inverse(view.view)[3]);
  glUniform3fv(uniforms_.cameraPosition, 1, &eye[0]);
  glUniform3f(uniforms_.skyAmbient, ambient.sky.r, ambient.sky.g, ambient.sky.b);
  glUniform3f(uniforms_.groundAmbient, ambient.ground.r, ambient.ground.g, ambient.ground.b);
  std::array<Vector4, kMaxLights> positions{}, colors{}, directions{};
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

void GlSceneRenderer::DrawBatch(const Batch& batch) {
  const Mesh& mesh = meshes_[std::size_t(batch.mesh)];
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto base = std::size_t(batch.first) * sizeof(MeshInstance);
  const auto at = [base](std::size_t offset) { return reinterpret_cast<void*>(base + offset); };
  constexpr GLsizei stride = sizeof(MeshInstance);
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(MeshInstance, model) + column * sizeof(Vector4)));
  }
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, normal0)));
  glVertexAttribPointer(7, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, normal1)));
  glVertexAttribPointer(8, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, normal2)));
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, color)));
  glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, emission)));
  if (mesh.closed) glEnable(GL_CULL_FACE);
  else glDisable(GL_CULL_FACE);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, batch.count);
}

void GlSceneRenderer::DrawOpaque() {
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Batch& batch : opaque_) DrawBatch(batch);
}

// Each outlined object: its silhouette marked 1 in the stencil (depth-tested, so what
// stands in front still hides it), then its grown shell painted where the mark is not.
void GlSceneRenderer::DrawOutlines() {
  if (outlines_.empty()) return;
  glEnable(GL_STENCIL_TEST);
  glDepthMask(GL_FALSE);
  for (const OutlineBatches& outline : outlines_) {
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (const Batch& batch : outline.parts) DrawBatch(batch);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glUniform1i(uniforms_.unlit, 1);
    for (const Batch& batch : outline.shells) DrawBatch(batch);
    glUniform1i(uniforms_.unlit, 0);
  }
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_TRUE);
}

void GlSceneRenderer::DrawTransparent() {
  if (transparent_.empty()) return;
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Batch& batch : transparent_) DrawBatch(batch);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine
