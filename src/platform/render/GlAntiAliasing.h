#pragma once

#include "platform/render/GlProgram.h"
#include "platform/window/Window.h"

namespace platform {

// The stencil bit the scene sets along its meshes' edges, where smoothing has work to do.
inline constexpr unsigned kEdgeStencilBit = 0x80;

// Smooths the scene's jagged edges after it is drawn: each pixel along an edge is blended
// with its diagonal neighbours. A software rasteriser pays for every read at every pixel
// (a full-screen pass of the usual fast approximate kind cost more than the whole scene),
// so only the pixels the scene marked along its meshes' edges (kEdgeStencilBit) are
// worked on. The scene is drawn into this pass's own colour texture, which it reads back,
// over the frame's depth and stencil buffer, which it shares.
class GlAntiAliasing {
 public:
  GlAntiAliasing();
  ~GlAntiAliasing();
  GlAntiAliasing(const GlAntiAliasing&) = delete;
  GlAntiAliasing& operator=(const GlAntiAliasing&) = delete;

  bool valid() const { return program_.valid(); }
  // The framebuffer to draw the scene into, `size` pixels, over the renderbuffer
  // `depthStencil` of the same size.
  unsigned SceneTarget(DrawableSize size, unsigned depthStencil);
  // Draws the smoothed scene into the colour renderbuffer `outputColour`, over all of it.
  void Resolve(unsigned outputColour);

 private:
  void Resize(DrawableSize size);

  GlProgram program_;
  unsigned vao_ = 0;
  unsigned scene_ = 0;  // the scene's colour texture with the depth and stencil
  unsigned sceneColour_ = 0;
  unsigned depthStencil_ = 0;
  DrawableSize size_;
  unsigned output_ = 0;  // the output colour with the same depth and stencil
};

}  // namespace platform
