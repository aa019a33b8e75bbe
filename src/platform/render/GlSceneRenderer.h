#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "platform/render/GlProgram.h"
#include "platform/render/LightBake.h"
#include "platform/render/SceneFrame.h"
#include "platform/render/SceneGeometry.h"

namespace engine {
class Camera;
struct CameraView;
}  // namespace engine

namespace platform {

// Draws one camera's SceneFrame: the procedural meshes placed in world space (see
// SceneGeometry), with per-object colour, texture and emission, lit at their vertices by
// their baked light or the ambient light, and by up to kMaxLights lights (a baked mesh
// leaves out the baked lamps, already in its light); hazed by a little fog far off; then
// the night sky where nothing stands (unless the walls of the eye's room hide it); then each outlined object's silhouette marked in
// the stencil buffer and its grown shell drawn outside it; then transparent meshes and
// sprites, blended, farthest first, and the halos added on top. Solids are drawn with
// back faces culled, flat shapes from both sides.
class GlSceneRenderer {
 public:
  GlSceneRenderer();
  ~GlSceneRenderer();
  GlSceneRenderer(const GlSceneRenderer&) = delete;
  GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

  bool valid() const { return program_.valid() && unlit_.valid(); }
  // Whether the camera's picture covers every pixel of its target: the sky stands behind
  // everything else, unless the far plane cuts it off.
  static bool FillsTheFrame(const engine::Camera& camera);
  void Draw(const SceneFrame& frame, const engine::CameraView& view, const AmbientLight& ambient);
  // Whether the opaque meshes' edges are marked in the stencil for the smoothing pass.
  void SetMarkEdges(bool mark) { markEdges_ = mark; }

 private:
  // A stream of solids and one of flat shapes, so culling can tell them apart.
  struct Pass {
    SceneStream solids;
    SceneStream flats;
    void clear();
  };

  void Build(const SceneFrame& frame);
  void Add(int mesh, const MeshInstance& instance, Pass& pass) const;
  void SetCamera(const engine::CameraView& view, const AmbientLight& ambient, const SceneFrame& frame);
  void UploadTextures();
  void BuildSky();
  void PlaceSky(const engine::Vector3& eye);
  void BuildHalos(const SceneFrame& frame);
  void DrawSky(const engine::Vector3& eye);
  void DrawHalos(const SceneFrame& frame);
  void DrawStream(const SceneStream& stream, bool cull);
  void MarkEdges();
  static void BeginMarking();
  static void EndMarking();
  void DrawPass(const Pass& pass);
  void DrawOutlines();

  GlProgram program_;
  GlProgram unlit_;  // for what is not lit: the sky, halos, outlines, the stencil's marks
  int unlitViewProjection_ = -1;
  SceneGeometry geometry_;
  unsigned vao_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned textures_ = 0;
  SceneStream skyShape_;  // round the origin
  SceneStream sky_;       // round the eye
  SceneStream halos_;
  SceneStream edges_;  // lines, not triangles
  bool markEdges_ = false;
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
        lightColor, lightDirection, eye, fog, fogColor, pixelsPerMetre;
  } uniforms_{};
};

}  // namespace platform
