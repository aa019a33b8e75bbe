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
// worked on. The scene is drawn straight into the frame; the pass reads a plain copy of
// it and writes the marked pixels back into the frame.
class GlAntiAliasing {
 public:
  GlAntiAliasing();
  ~GlAntiAliasing();
  GlAntiAliasing(const GlAntiAliasing&) = delete;
  GlAntiAliasing& operator=(const GlAntiAliasing&) = delete;

  bool valid() const { return program_.valid(); }
  // Smooths the framebuffer `frame`, `size` pixels, whose colour is the renderbuffer
  // `frameColour` and whose stencil holds the edges' marks. Leaves `frame` bound.
  void Smooth(unsigned frame, unsigned frameColour, DrawableSize size);

 private:
  void Resize(DrawableSize size);
  void CopyFrame(unsigned frame, unsigned frameColour) const;

  GlProgram program_;
  unsigned vao_ = 0;
  unsigned copy_ = 0;  // the frame's colour as it stood before smoothing
  unsigned copyFramebuffer_ = 0;  // the copy to blit into where a plain copy is missing
  bool plainCopies_ = false;
  DrawableSize size_;
};

}  // namespace platform
