#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/window/Window.h"

namespace platform {

// A picture drawn off screen: a colour texture that is sampled afterwards, with a depth and
// stencil buffer of its own. Needs a current context.
class GlRenderTarget {
 public:
  // Smooth: blended when shown larger or smaller (a camera's picture on a screen). Exact:
  // read texel for texel (a frame a later pass works on).
  enum class Sampling { Smooth, Exact };

  explicit GlRenderTarget(Sampling sampling = Sampling::Smooth);
  ~GlRenderTarget();
  GlRenderTarget(const GlRenderTarget&) = delete;
  GlRenderTarget& operator=(const GlRenderTarget&) = delete;

  // Sized to `size` (the storage changes only when the size does), bound for drawing, its
  // viewport set.
  void BindForDrawing(DrawableSize size);
  unsigned texture() const { return texture_; }
  unsigned framebuffer() const { return framebuffer_; }
  unsigned depthStencilBuffer() const { return depthStencilBuffer_; }
  DrawableSize size() const { return size_; }

 private:
  void Resize(DrawableSize size);

  Sampling sampling_;
  unsigned framebuffer_ = 0;
  unsigned texture_ = 0;
  unsigned depthStencilBuffer_ = 0;
  DrawableSize size_;
};

// The render targets by texture name, made when a camera first draws into one.
class GlRenderTargets {
 public:
  GlRenderTarget& For(std::string_view name);
  // The texture's GL name, or 0 while nothing has drawn into it (it samples as black).
  unsigned TextureOf(std::string_view name) const;

 private:
  std::map<std::string, std::unique_ptr<GlRenderTarget>, std::less<>> targets_;
};

}  // namespace platform
