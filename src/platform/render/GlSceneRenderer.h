#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "platform/render/GlProgram.h"
#include "platform/render/SceneFrame.h"

namespace engine {

struct CameraView;

// The light of the shop at night that no lamp gives: a cool sky from above, a warmer
// bounce from the floor.
struct AmbientLight {
  Color sky{0.20f, 0.22f, 0.32f, 1};
  Color ground{0.16f, 0.12f, 0.10f, 1};
};

// Draws one camera's SceneFrame: the procedural meshes, one VBO each, drawn instanced with
// per-object colour and emission, lit by the ambient light and up to kMaxLights lights;
// then each outlined object's silhouette marked in the stencil buffer and its grown shell
// drawn outside it; then transparent meshes and sprites, blended, farthest first.
class GlSceneRenderer {
 public:
  GlSceneRenderer();
  ~GlSceneRenderer();
  GlSceneRenderer(const GlSceneRenderer&) = delete;
  GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

  bool valid() const { return program_.valid(); }
  void Draw(const SceneFrame& frame, const CameraView& view, const AmbientLight& ambient);

 private:
  struct Mesh {
    unsigned vao = 0;
    unsigned vertices = 0;
    unsigned indices = 0;
    int indexCount = 0;
    bool closed = true;
  };
  struct Batch {
    int mesh;
    int first;
    int count;
  };

  void Upload(const SceneFrame& frame);
  int Append(const MeshInstance* instances, std::size_t count);
  void SetCamera(const CameraView& view, const AmbientLight& ambient, const std::vector<SceneLight>& lights);
  void DrawBatch(const Batch& batch);
  void DrawOpaque();
  void DrawOutlines();
  void DrawTransparent();

  GlProgram program_;
  std::array<Mesh, kMeshCount> meshes_;
  unsigned instanceBuffer_ = 0;
  std::size_t instanceCapacity_ = 0;
  std::vector<MeshInstance> instances_;
  std::vector<Batch> opaque_;
  std::vector<Batch> transparent_;
  struct OutlineBatches {
    std::vector<Batch> parts;
    std::vector<Batch> shells;
  };
  std::vector<OutlineBatches> outlines_;
  struct Uniforms {
    int viewProjection, cameraPosition, skyAmbient, groundAmbient, lightCount, lightPosition,
        lightColor, lightDirection, unlit;
  } uniforms_{};
};

}  // namespace engine
