#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/GlProgram.h"
#include "platform/render/SceneFrame.h"

namespace engine {
struct CameraView;
}  // namespace engine

namespace platform {

class GlRenderTargets;

// Draws the quads that show render textures (a security monitor's screen) into the scene
// drawn just before, depth-tested against it: each its picture, tinted and unlit, seen the
// right way round from the quad's front (+Z). Its program is built when the first surface
// comes into view.
class GlPictureSurfaces {
 public:
  GlPictureSurfaces();
  ~GlPictureSurfaces();
  GlPictureSurfaces(const GlPictureSurfaces&) = delete;
  GlPictureSurfaces& operator=(const GlPictureSurfaces&) = delete;

  bool valid() const { return !program_ || program_->valid(); }
  // A surface showing `drawingInto` is left out: a picture cannot show itself while it is
  // being drawn.
  void Draw(const std::vector<PictureSurface>& surfaces, const engine::CameraView& view,
            const GlRenderTargets& pictures, std::string_view drawingInto = {});

 private:
  void BuildProgram();

  std::unique_ptr<GlProgram> program_;
  unsigned vao_ = 0;
  unsigned corners_ = 0;
  int modelViewProjection_ = -1;
  int tint_ = -1;
  int picture_ = -1;
};

}  // namespace platform
