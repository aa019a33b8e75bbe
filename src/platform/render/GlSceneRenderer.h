#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "platform/render/GlProgram.h"
#include "platform/render/SceneFrame.h"
#include "platform/render/SceneGeometry.h"

namespace engine {
struct CameraView;
}  // namespace engine

namespace platform {

// The light of the shop at night that no lamp gives: a cool sky from above, a warmer
// bounce from the floor.
struct AmbientLight {
  engine::Color sky{0.20f, 0.22f, 0.32f, 1};
  engine::Color ground{0.16f, 0.12f, 0.10f, 1};
};

// Draws one camera's SceneFrame: the procedural meshes placed in world space (see
// SceneGeometry), with per-object colour and emission, lit at their vertices by the ambient
// light and up to kMaxLights lights; then each outlined object's silhouette marked in the stencil buffer and
// its grown shell drawn outside it; then transparent meshes and sprites, blended, farthest
// first. Solids are drawn with back faces culled, flat shapes from both sides.
class GlSceneRenderer {
 public:
  GlSceneRenderer();
  ~GlSceneRenderer();
  GlSceneRenderer(const GlSceneRenderer&) = delete;
  GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

  bool valid() const { return program_.valid(); }
  void Draw(const SceneFrame& frame, const engine::CameraView& view, const AmbientLight& ambient);

 private:
  // A stream of solids and one of flat shapes, so culling can tell them apart.
  struct Pass {
    SceneStream solids;
    SceneStream flats;
    void clear();
  };

  void Build(const SceneFrame& frame);
  void Add(int mesh, const MeshInstance& instance, Pass& pass) const;
  void SetCamera(const engine::CameraView& view, const AmbientLight& ambient,
                 const std::vector<SceneLight>& lights);
  void DrawStream(const SceneStream& stream, bool cull);
  void DrawPass(const Pass& pass);
  void DrawOutlines();

  GlProgram program_;
  SceneGeometry geometry_;
  unsigned vao_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  Pass opaque_;
  Pass transparent_;
  struct OutlinePasses {
    Pass parts;
    Pass shells;
  };
  std::vector<OutlinePasses> outlines_;
  std::size_t outlineCount_ = 0;
  struct Uniforms {
    int viewProjection, skyAmbient, groundAmbient, lightCount, lightPosition,
        lightColor, lightDirection, unlit;
  } uniforms_{};
};

}  // namespace platform
