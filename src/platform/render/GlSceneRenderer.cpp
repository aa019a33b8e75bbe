/*
 * Draws one collected scene into whatever framebuffer and viewport the caller has bound. Draw
 * first turns the frame into vertex streams (Build), then sets the uniforms (SetCamera), then
 * sends the streams one after another through a single vertex array and pair of buffers. The order
 * is opaque meshes, edge marks, sky, outlines, transparent meshes, halos, and each step relies on
 * the depth and stencil left by those before it. Surface textures and the sky's shape are made
 * once, in the constructor, which therefore needs a current context.
 */
#include "platform/render/GlSceneRenderer.h"

#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "platform/render/GlAntiAliasing.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/SurfaceTextures.h"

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
layout(location = 4) in vec2 aUv;
layout(location = 5) in float aTexture;
layout(location = 6) in vec4 aBaked;
layout(location = 7) in float aTexelsPerMetre;
uniform mat4 uViewProjection;
uniform float uPixelsPerMetre;  // on a surface facing the eye one metre off
uniform float uLastLevel;       // the smallest mipmap's
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[kMaxLights];   // w: 0 point, 1 spot, 2 directional; 4 more when baked
uniform vec4 uLightColor[kMaxLights];      // w: range
uniform vec4 uLightDirection[kMaxLights];  // w: cosine of the spot's half angle
uniform vec3 uEye;
uniform vec3 uFog;  // where it starts and where it is thickest, in metres; how thick it gets there
uniform vec3 uFogColor;
// The fog is folded in here: the pixel's colour is vLit times the texture plus vAdded.
out vec4 vLit;
out vec3 vAdded;
out vec2 vUv;
out float vLevel;
flat out float vTexture;

vec3 LightFrom(int i, vec3 normal) {
  float type = mod(uLightPosition[i].w, 4.0);
  vec3 toLight;
  float reach = 1.0;
  if (type > 1.5) {
    toLight = -uLightDirection[i].xyz;
  } else {
    vec3 offset = uLightPosition[i].xyz - aPosition;
    float distance = length(offset);
    toLight = offset / max(distance, 1e-4);
    float share = distance / uLightColor[i].w;
    reach = clamp(1.0 - share * share, 0.0, 1.0);
    reach *= reach;
    if (type > 0.5) {
      float cosine = dot(-toLight, uLightDirection[i].xyz);
      reach *= smoothstep(uLightDirection[i].w, mix(uLightDirection[i].w, 1.0, 0.25), cosine);
    }
  }
  float facing = clamp((dot(normal, toLight) + 0.2) / 1.2, 0.0, 1.0);
  return uLightColor[i].rgb * facing * reach;
}

// The mipmap whose texels come nearest to one a pixel: finer far off and where the surface
// turns away from the eye, as the texture unit would choose it (rounded to the nearest).
float MipLevel() {
  vec3 toEye = uEye - aPosition;
  float distance = max(length(toEye), 1e-3);
  float facing = max(abs(dot(aNormal, toEye)) / distance, 0.05);
  float texelsPerPixel = aTexelsPerMetre * distance / (uPixelsPerMetre * facing);
  return clamp(log2(max(texelsPerPixel, 1e-6)) + 0.5, 0.0, uLastLevel + 0.5);
}

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vTexture = aTexture;
  vLevel = MipLevel();
  // A baked vertex has its ambient light and its baked lamps already, shadows and all.
  bool baked = aBaked.w > 0.5;
  vec3 light = baked ? aBaked.rgb : mix(uGroundAmbient, uSkyAmbient, aNormal.y * 0.5 + 0.5);
  for (int i = 0; i < uLightCount; ++i) {
    if (baked && uLightPosition[i].w > 3.5) continue;
    light += LightFrom(i, aNormal);
  }
  float fog = uFog.z * smoothstep(uFog.x, uFog.y, distance(aPosition, uEye));
  vLit = vec4(aColor.rgb * light * (1.0 - fog), aColor.a);
  vAdded = mix(aEmission, uFogColor, fog);
}
)";

// One texel read a pixel, fetched straight from the mipmap the vertices chose: the software
// rasteriser's own sampling, even unfiltered, costs a good share of the frame. The grain is
// stored around mid grey, so doubling it leaves the colour as it was on average.
constexpr const char* kFragmentShader = R"(#version 330 core
uniform sampler2DArray uTextures;
uniform int uTextureTexels;  // along a side of the largest mipmap
in vec4 vLit;
in vec3 vAdded;
in vec2 vUv;
in float vLevel;
flat in float vTexture;
out vec4 fragColor;
void main() {
  int level = int(vLevel);
  int texels = uTextureTexels >> level;
  ivec2 texel = ivec2(floor(vUv * float(texels))) & (texels - 1);
  vec3 grain = texelFetch(uTextures, ivec3(texel, int(vTexture)), level).rgb * 2.0;
  fragColor = vec4(vLit.rgb * grain + vAdded, vLit.a);
}
)";

// What shows only its own colour (the sky, halos, outlines) or nothing at all (the marks in
// the stencil): a program of its own, far quicker to build and to run than the lit one.
constexpr const char* kUnlitVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec3 aEmission;
uniform mat4 uViewProjection;
out vec3 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vColor = aEmission;
}
)";

constexpr const char* kUnlitFragmentShader = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// The night sky's colours, from the zenith down to the horizon and below it.
constexpr engine::Vector3 kZenith{0.015f, 0.02f, 0.07f};
constexpr engine::Vector3 kHorizon{0.13f, 0.10f, 0.24f};
constexpr engine::Vector3 kBelowHorizon{0.04f, 0.04f, 0.09f};
// In metres from the eye. A camera's far plane has to lie beyond it for the dome to be drawn whole
// (see FillsTheFrame).
constexpr float kSkyRadius = 80;
// A little haze far off: none in the shop, some down the street.
constexpr float kFogStarts = 7;
constexpr float kFogThickest = 40;
// The share of the fog's colour at kFogThickest and beyond. Halfway, at 23.5 m, smoothstep gives
// 0.5, so the share there is 0.275.
constexpr float kFogMost = 0.55f;
constexpr int kHaloSegments = 16;
// The stencil bits without the edge mark: with the top bit 0x80 taken out, 0x7F is left.
constexpr unsigned kOutlineBits = 0xFF & ~kEdgeStencilBit;

// `up` is the y of a unit direction, from -1 to 1; both branches give kHorizon at 0, so there is
// no seam.
engine::Vector3 SkyColour(float up) {
  // Full kBelowHorizon is reached at -0.25, and -0.1 is 0.4 of the way. Taking negatives here also
  // keeps them from std::pow, which gives NaN for a negative base with a fractional exponent.
  if (up < 0) return glm::mix(kHorizon, kBelowHorizon, std::min(-up * 4, 1.0f));
  // The exponent below 1 makes the horizon's glow fade quickly at first: at 0.5 the colour is
  // already about 0.66 of the way to the zenith's.
  return glm::mix(kHorizon, kZenith, std::pow(up, 0.6f));
}

// A vertex for the unlit program, which reads only position and emission; the other fields are
// fillers that keep the layout shared with the lit meshes.
SceneVertex Unlit(const engine::Vector3& position, const engine::Vector3& emission) {
  return {position, engine::Vectors::up, {0, 0, 0, 1}, emission, {0, 0}, 0, {0, 0, 0, 0}};
}

}  // namespace

void GlSceneRenderer::Pass::clear() {
  solids.clear();
  flats.clear();
}

GlSceneRenderer::GlSceneRenderer()
    : program_("scene", kVertexShader, kFragmentShader),
      unlit_("scene unlit", kUnlitVertexShader, kUnlitFragmentShader),
      unlitViewProjection_(unlit_.Uniform("uViewProjection")) {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The vertex array records this index buffer binding, but not the GL_ARRAY_BUFFER one. That is
  // why DrawStream binds the vertex buffer again and not this one, and why vao_ must be bound
  // whenever indices are uploaded.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  constexpr GLsizei stride = sizeof(SceneVertex);
  // With a buffer bound, GL takes the pointer argument as a byte offset into it.
  const auto field = [](std::size_t offset) { return reinterpret_cast<void*>(offset); };
  // The attribute numbers here and below must match the layout locations in the shaders; the unlit
  // program uses just 0 and 3.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, field(offsetof(SceneVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, field(offsetof(SceneVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, field(offsetof(SceneVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, field(offsetof(SceneVertex, emission)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, field(offsetof(SceneVertex, uv)));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, stride, field(offsetof(SceneVertex, texture)));
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, field(offsetof(SceneVertex, baked)));
  glEnableVertexAttribArray(7);
  glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, stride, field(offsetof(SceneVertex, texelsPerMetre)));
  glBindVertexArray(0);
  // The values are matched by position, so their order must follow the fields of uniforms_.
  uniforms_ = {program_.Uniform("uViewProjection"),
               program_.Uniform("uSkyAmbient"),     program_.Uniform("uGroundAmbient"),
               program_.Uniform("uLightCount"),     program_.Uniform("uLightPosition"),
               program_.Uniform("uLightColor"),     program_.Uniform("uLightDirection"),
               program_.Uniform("uEye"),
               program_.Uniform("uFog"),            program_.Uniform("uFogColor"),
               program_.Uniform("uPixelsPerMetre")};
  if (program_.valid()) {
    // glUniform writes to the program in use, so it has to be bound before these constants are
    // set. They stay with the program and are not set again per frame.
    program_.Use();
    glUniform1i(program_.Uniform("uTextures"), 0);
    // Must be a power of two: the fragment shader wraps coordinates with `& (texels - 1)`. With
    // 256 texels, 257 wraps to 1 and -1 to 255.
    glUniform1i(program_.Uniform("uTextureTexels"), kSurfaceTextureSize);
    // The number of halvings down to a single texel; a side of 256 would give level 8.
    glUniform1f(program_.Uniform("uLastLevel"), std::log2(float(kSurfaceTextureSize)));
  }
  UploadTextures();
  BuildSky();
}

// Every surface texture in one array, so one draw still covers every material.
void GlSceneRenderer::UploadTextures() {
  glGenTextures(1, &textures_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, textures_);
  for (int texture = 0; texture < engine::kTextureCount; ++texture) {
    // Each texture must give a chain of the same length and sizes, as the first one's decides the
    // storage of the whole array.
    const MipChain chain = BuildMipChain(GenerateSurfaceTexture(engine::Texture(texture)));
    if (texture == 0) {
      for (std::size_t level = 0; level < chain.size(); ++level) {
        // Reserves this level for every layer at once, without pixels; the loop below fills one
        // layer for each texture.
        glTexImage3D(GL_TEXTURE_2D_ARRAY, GLint(level), GL_RGBA8, chain[level].size, chain[level].size,
                     engine::kTextureCount, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      }
    }
    for (std::size_t level = 0; level < chain.size(); ++level) {
      // The layer is the engine::Texture value itself, the number the fragment shader uses to pick
      // from the array.
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, GLint(level), 0, 0, texture, chain[level].size, chain[level].size, 1,
                      GL_RGBA, GL_UNSIGNED_BYTE, chain[level].rgba.data());
    }
  }
  // Read texel by texel (see the fragment shader), never filtered.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

// A dome round the eye, coloured by how high each point stands, drawn where nothing else is.
void GlSceneRenderer::BuildSky() {
  const MeshData sphere = BuildMesh(engine::MeshShape::Sphere);
  skyShape_.clear();
  for (const MeshVertex& vertex : sphere.vertices) {
    // Normalised so that neither the mesh's own size nor rounding matters: the direction alone
    // gives both the place on the dome and the colour.
    const engine::Vector3 direction = glm::normalize(vertex.position);
    skyShape_.vertices.push_back(Unlit(direction * kSkyRadius, SkyColour(direction.y)));
  }
  // Widened from 16 to 32 bits, as DrawStream draws with GL_UNSIGNED_INT.
  for (const std::uint16_t index : sphere.indices) skyShape_.indices.push_back(index);
}

// Starts from the untouched shape each time, since adding the eye to already moved vertices would
// pile up the offsets from draw to draw. The colours need no change, as they depend on direction
// alone.
void GlSceneRenderer::PlaceSky(const engine::Vector3& eye) {
  sky_.indices = skyShape_.indices;
  sky_.vertices = skyShape_.vertices;
  for (SceneVertex& vertex : sky_.vertices) vertex.position += eye;
}

// Each halo a fan from its bright middle out to a rim that adds nothing.
void GlSceneRenderer::BuildHalos(const SceneFrame& frame) {
  halos_.clear();
  // The eye's own right and up axes span the disc, so each halo stands parallel to the picture
  // plane however the camera is turned.
  const engine::Vector3 right = frame.eyeRotation * engine::Vectors::right;
  const engine::Vector3 up = frame.eyeRotation * engine::Vectors::up;
  for (const Halo& halo : frame.halos) {
    // Indices count from the start of the shared stream. A halo takes 17 vertices, so the first
    // has its middle at 0 and its rim at 1 to 16, the second its middle at 17.
    const auto centre = std::uint32_t(halos_.vertices.size());
    halos_.vertices.push_back(Unlit(halo.centre, {halo.color.r, halo.color.g, halo.color.b}));
    for (int segment = 0; segment < kHaloSegments; ++segment) {
      const float angle = 6.28318530718f * float(segment) / kHaloSegments;
      const engine::Vector3 rim = halo.centre + (right * std::cos(angle) + up * std::sin(angle)) * halo.radius;
      halos_.vertices.push_back(Unlit(rim, {0, 0, 0}));
      // The modulo closes the fan: after segment 15 comes rim vertex 0 again, so the first halo's
      // last triangle is 0, 16, 1.
      const auto next = std::uint32_t(centre + 1 + (segment + 1) % kHaloSegments);
      halos_.indices.insert(halos_.indices.end(), {centre, centre + 1 + std::uint32_t(segment), next});
    }
  }
}

// With a far plane at 80 or nearer the dome would be clipped straight ahead and show what was
// there before, so such a camera does not count as covering the ones drawn earlier.
bool GlSceneRenderer::FillsTheFrame(const engine::Camera& camera) { return camera.farClipPlane > kSkyRadius; }

// The context has to be current still. The two programs are members and delete themselves after
// this body.
GlSceneRenderer::~GlSceneRenderer() {
  glDeleteTextures(1, &textures_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

// The caller binds the framebuffer, sets the viewport and clears depth and stencil beforehand. An
// invalid renderer returns before touching any GL state, which leaves the cleared background.
void GlSceneRenderer::Draw(const SceneFrame& frame, const engine::CameraView& view,
                           const AmbientLight& ambient) {
  if (!valid()) return;
  Build(frame);
  SetCamera(view, ambient, frame);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D_ARRAY, textures_);
  glBindVertexArray(vao_);
  glEnable(GL_DEPTH_TEST);
  // Equal depth passes, so geometry drawn again in the same place, as when an outlined part is
  // marked over itself, still counts as visible.
  glDepthFunc(GL_LEQUAL);
  // The view flips z to a right-handed space, so outward faces wind clockwise on screen.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // SetCamera ends with the unlit program in use, so the lit one is bound again.
  program_.Use();
  DrawStream(opaque_.solids, true);
  DrawStream(opaque_.flats, false);
  unlit_.Use();
  // Needs the finished opaque depth to leave out hidden edges, and the unlit program bound just
  // above.
  if (markEdges_) MarkEdges();
  if (frame.showsSky) DrawSky(frame.eye);
  // After the sky: the shells write no depth, so a sky drawn later would paint over an outline
  // wherever it stands against empty space.
  DrawOutlines();
  glEnable(GL_BLEND);
  // Alpha has factors of its own so that an opaque target stays opaque: 0.3 drawn over 1 gives 0.3
  // + 1 * 0.7 = 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent faces are tested against the opaque depth but leave it as it is, so one does not
  // cut away another drawn after it.
  glDepthMask(GL_FALSE);
  // Transparent solids and flats are mixed in one stream, farthest first, so culling is off.
  program_.Use();
  DrawStream(transparent_.solids, false);
  unlit_.Use();
  DrawHalos(frame);
  // glClear obeys the depth mask, and GlRenderDevice::DrawCameras clears the depth between cameras
  // without setting the mask first.
  glDepthMask(GL_TRUE);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  glDisable(GL_BLEND);
  // DrawStream leaves culling as its last stream needed it, so it is switched off here for whoever
  // draws next.
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void GlSceneRenderer::Add(int mesh, const MeshInstance& instance, Pass& pass) const {
  // A closed mesh hides its own back faces, so they can be culled; an open one may be seen from
  // behind and goes where both sides are drawn.
  geometry_.Append(mesh, instance, geometry_.IsClosed(mesh) ? pass.solids : pass.flats);
}

// Refills the streams from the frame. It reads markEdges_, so SetMarkEdges has to be called before
// Draw to count for that scene.
void GlSceneRenderer::Build(const SceneFrame& frame) {
  opaque_.clear();
  transparent_.clear();
  edges_.clear();
  for (const PlacedInstance& item : frame.opaque) {
    // Boxes and quads have edges that stay the same from any side; the outline of other shapes
    // depends on where the eye stands.
    const bool round = item.mesh != int(engine::MeshShape::Box) && item.mesh != int(engine::MeshShape::Quad);
    // Notes where this instance will start in the shared stream, so its vertices can be found
    // again after Add.
    const std::size_t firstIndex = opaque_.solids.indices.size();
    const std::size_t firstVertex = opaque_.solids.vertices.size();
    Add(item.mesh, item.instance, opaque_);
    // Without marks edges_ stays empty, and the work of finding edges is saved.
    if (!markEdges_) continue;
    // A round mesh gets a silhouette only if the solids grew, that is, if Add took it as closed;
    // an open one went to the flats, where firstVertex would not point at it.
    if (!round) geometry_.AppendEdges(item.mesh, item.instance, edges_);
    else if (opaque_.solids.indices.size() > firstIndex)
      geometry_.AppendSilhouette(item.mesh, opaque_.solids, firstVertex, frame.eye, edges_);
  }
  // Past Add on purpose: sorting into solids and flats would break the frame's farthest-first
  // order, which blending depends on.
  for (const PlacedInstance& item : frame.transparent) geometry_.Append(item.mesh, item.instance, transparent_.solids);
  outlineCount_ = frame.outlines.size();
  // The list grows but does not shrink, so the groups' streams can be used again. After a frame
  // with 3 outlines and then one with 1, two stale groups remain, which is why loops run to
  // outlineCount_ and not to size().
  if (outlines_.size() < outlineCount_) outlines_.resize(outlineCount_);
  for (std::size_t group = 0; group < outlineCount_; ++group) {
    OutlinePasses& passes = outlines_[group];
    passes.parts.clear();
    passes.shells.clear();
    for (const PlacedInstance& part : frame.outlines[group].parts) Add(part.mesh, part.instance, passes.parts);
    for (const PlacedInstance& shell : frame.outlines[group].shells) Add(shell.mesh, shell.instance, passes.shells);
  }
}

// After the solids, which hide it wherever they stand: it fills only what they leave empty.
void GlSceneRenderer::DrawSky(const engine::Vector3& eye) {
  PlaceSky(eye);
  // The dome leaves the cleared depth behind it, so it hides nothing that is drawn afterwards.
  glDepthMask(GL_FALSE);
  // Drawn without culling, since the eye is inside the sphere and sees the faces from behind.
  DrawStream(sky_, false);
  glDepthMask(GL_TRUE);
}

// Expects the state Draw has set for transparent meshes, blending on and depth writes off, and
// puts back what it changes itself.
void GlSceneRenderer::DrawHalos(const SceneFrame& frame) {
  BuildHalos(frame);
  if (halos_.empty()) return;
  // Colours are added to the picture, so overlapping halos brighten each other in any order; the
  // alpha factors keep the target's alpha as it was.
  glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  // Without the test a halo's flat disc is not cut off where it reaches into the geometry round
  // it; a solid in front does not hide it here either.
  glDisable(GL_DEPTH_TEST);
  DrawStream(halos_, false);
  glEnable(GL_DEPTH_TEST);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Fills the uniforms of both programs and leaves the unlit one in use.
void GlSceneRenderer::SetCamera(const engine::CameraView& view, const AmbientLight& ambient,
                                const SceneFrame& frame) {
  const std::vector<SceneLight>& lights = frame.lights;
  // The view applies first, then the projection. The product is column-major like GL's own, so it
  // is uploaded without transposing.
  const engine::Matrix4 viewProjection = view.projection * view.view;
  program_.Use();
  glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
  GLint viewport[4] = {0, 0, 0, 0};
  // The height comes from GL's state, so the viewport must be set before Draw. With a 60 degree
  // vertical field (scale about 1.732) and 1080 pixels, a metre seen from one metre off covers
  // about 935.
  glGetIntegerv(GL_VIEWPORT, viewport);
  // The projection's vertical scale spans the half height of the view at one metre.
  glUniform1f(uniforms_.pixelsPerMetre, view.projection[1][1] * float(viewport[3]) / 2);
  glUniform3f(uniforms_.skyAmbient, ambient.sky.r, ambient.sky.g, ambient.sky.b);
  glUniform3f(uniforms_.groundAmbient, ambient.ground.r, ambient.ground.g, ambient.ground.b);
  glUniform3f(uniforms_.eye, frame.eye.x, frame.eye.y, frame.eye.z);
  glUniform3f(uniforms_.fog, kFogStarts, kFogThickest, kFogMost);
  // Distant things fade into the colour the sky has at the horizon, so they do not stand out
  // against it.
  glUniform3f(uniforms_.fogColor, kHorizon.x, kHorizon.y, kHorizon.z);
  // Zeroed, because all kMaxLights entries are uploaded below whatever the count is.
  std::array<engine::Vector4, kMaxLights> positions{}, colors{}, directions{};
  // Lights past kMaxLights are dropped, so the order of frame.lights decides which ones count. The
  // constant must agree with the array size in the vertex shader, 8.
  for (std::size_t i = 0; i < lights.size() && i < std::size_t(kMaxLights); ++i) {
    positions[i] = lights[i].position;
    // Packs the baked flag into the type: a baked spot goes from 1 to 5, and the shader gets 1
    // back with mod 4 and the flag from w > 3.5. Vertices without baked light still use such a
    // lamp.
    if (lights[i].baked) positions[i].w += 4;
    colors[i] = lights[i].color;
    directions[i] = lights[i].direction;
  }
  glUniform1i(uniforms_.lightCount, int(std::min(lights.size(), std::size_t(kMaxLights))));
  glUniform4fv(uniforms_.lightPosition, kMaxLights, &positions[0][0]);
  glUniform4fv(uniforms_.lightColor, kMaxLights, &colors[0][0]);
  glUniform4fv(uniforms_.lightDirection, kMaxLights, &directions[0][0]);
  unlit_.Use();
  glUniformMatrix4fv(unlitViewProjection_, 1, GL_FALSE, &viewProjection[0][0]);
}

// Uploads one stream and draws it with the program in use. It needs vao_ bound and sets nothing
// but buffers and culling; depth, blending and stencil are the caller's.
void GlSceneRenderer::DrawStream(const SceneStream& stream, bool cull) {
  // An empty stream leaves the culling state and the buffers untouched.
  if (stream.empty()) return;
  // A fresh store each time, so the driver never waits for the draws still using the last.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(stream.vertices.size() * sizeof(SceneVertex)), stream.vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(stream.indices.size() * sizeof(std::uint32_t)),
               stream.indices.data(), GL_STREAM_DRAW);
  if (cull) glEnable(GL_CULL_FACE);
  else glDisable(GL_CULL_FACE);
  // The null pointer is offset 0 in the index buffer, not an array in memory.
  glDrawElements(GL_TRIANGLES, GLsizei(stream.indices.size()), GL_UNSIGNED_INT, nullptr);
}

// Sets up drawing that changes nothing but the edge bit. Each call needs its EndMarking, or later
// draws would show no colour and write no depth.
void GlSceneRenderer::BeginMarking() {
  glEnable(GL_STENCIL_TEST);
  glStencilMask(kEdgeStencilBit);
  glStencilFunc(GL_ALWAYS, kEdgeStencilBit, kEdgeStencilBit);
  // The bit is written only where the depth test passes; an edge behind something keeps the
  // stencil as it is.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthMask(GL_FALSE);
}

void GlSceneRenderer::EndMarking() {
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // The full mask is restored because glClear obeys it: a narrower one would leave old bits in a
  // later clear.
  glStencilMask(0xFF);
  glDisable(GL_STENCIL_TEST);
}

// The opaque meshes' edges marked in the stencil's top bit, where they are not hidden:
// the only pixels the smoothing pass works on.
void GlSceneRenderer::MarkEdges() {
  // Returning before BeginMarking keeps the state changes paired.
  if (edges_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(edges_.vertices.size() * sizeof(SceneVertex)), edges_.vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(edges_.indices.size() * sizeof(std::uint32_t)),
               edges_.indices.data(), GL_STREAM_DRAW);
  BeginMarking();
  // Lines take two indices each, which is why this upload does not go through DrawStream and its
  // triangles.
  glDrawElements(GL_LINES, GLsizei(edges_.indices.size()), GL_UNSIGNED_INT, nullptr);
  EndMarking();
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
  // The shells are larger than their objects; writing their depth would hide transparent meshes
  // and pictures drawn later.
  glDepthMask(GL_FALSE);
  // The top bit is the edges' (see MarkEdges): the outlines keep to the others.
  glStencilMask(kOutlineBits);
  for (std::size_t group = 0; group < outlineCount_; ++group) {
    // Wipes the previous object's mark so that it does not hold back this one's shell. The clear
    // obeys the stencil mask, so the edge marks survive.
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, kOutlineBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Colour is masked off here, so the parts leave just their mark and the picture is unchanged.
    DrawPass(outlines_[group].parts);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The comparison ignores the edge bit: a marked pixel that is also an edge holds 0x81, which
    // reads as 1 and is skipped, while a bare edge, 0x80, reads as 0 and is painted.
    glStencilFunc(GL_NOTEQUAL, 1, kOutlineBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    DrawPass(outlines_[group].shells);
  }
  glStencilMask(0xFF);
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_TRUE);
}

}  // namespace platform
