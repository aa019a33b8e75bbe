/*
 * Keeps off-screen framebuffers, each with a colour texture and a depth-stencil buffer, and finds
 * them by name. The constructor only makes the GL names; storage and attachments come from Resize,
 * which BindForDrawing calls when the size asked for differs from the last one.
 */
#include "platform/render/GlRenderTarget.h"

#include <GL/glcorearb.h>

namespace platform {

GlRenderTarget::GlRenderTarget(Sampling sampling) : sampling_(sampling) {
  glGenFramebuffers(1, &framebuffer_);
  glGenTextures(1, &texture_);
  glGenRenderbuffers(1, &depthStencilBuffer_);
}

GlRenderTarget::~GlRenderTarget() {
  glDeleteRenderbuffers(1, &depthStencilBuffer_);
  glDeleteTextures(1, &texture_);
  glDeleteFramebuffers(1, &framebuffer_);
}

void GlRenderTarget::Resize(DrawableSize size) {
  size_ = size;
  glBindTexture(GL_TEXTURE_2D, texture_);
  // No pixels are passed, so the new storage is undefined until something clears or draws into it,
  // and a resize loses the old picture.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // A picture shown larger and smaller than drawn is kept from sparkling by a linear blend;
  // one redrawn ten times a second is not worth mipmaps.
  const GLint filter = sampling_ == Sampling::Smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.width, size.height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer_);
}

void GlRenderTarget::BindForDrawing(DrawableSize size) {
  if (size.width != size_.width || size.height != size_.height) Resize(size);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // The viewport does not belong to the framebuffer, so it is set at every bind;
  // GlSceneRenderer::SetCamera reads its height back.
  glViewport(0, 0, size_.width, size_.height);
}

GlRenderTarget& GlRenderTargets::For(std::string_view name) {
  auto found = targets_.find(name);
  if (found == targets_.end()) {
    found = targets_.emplace(std::string(name), std::make_unique<GlRenderTarget>()).first;
  }
  return *found->second;
}

unsigned GlRenderTargets::TextureOf(std::string_view name) const {
  const auto found = targets_.find(name);
  // For makes a target before it has a size, so an entry whose size is empty counts as undrawn
  // too.
  return found == targets_.end() || found->second->size().IsEmpty() ? 0 : found->second->texture();
}

}  // namespace platform
