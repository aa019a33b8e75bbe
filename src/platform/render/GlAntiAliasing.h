#pragma once

#include "platform/render/GlProgram.h"
#include "platform/window/Window.h"

namespace platform {

// Smooths the scene's jagged edges after it is drawn, in one pass over the picture: where
// the brightness steps across a pixel, the pixel is blended with its neighbours along the
// edge (the fast approximate kind a software rasteriser can afford, nine reads a pixel
// on edges and five elsewhere). The scene is drawn into this pass's own target, whose
// colour is a texture it reads back.
class GlAntiAliasing {
 public:
  GlAntiAliasing();
  ~GlAntiAliasing();
  GlAntiAliasing(const GlAntiAliasing&) = delete;
  GlAntiAliasing& operator=(const GlAntiAliasing&) = delete;

  bool valid() const { return program_.valid(); }
  // The framebuffer to draw the scene into, `size` pixels, with depth and stencil.
  unsigned SceneTarget(DrawableSize size);
  // Draws the smoothed scene into the framebuffer bound now, over all of it.
  void Resolve() const;

 private:
  GlProgram program_;
  unsigned vao_ = 0;
  unsigned framebuffer_ = 0;
  unsigned colorTexture_ = 0;
  unsigned depthStencilBuffer_ = 0;
  DrawableSize size_;
  int texelUniform_ = -1;
};

}  // namespace platform
