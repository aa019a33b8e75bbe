#include "platform/render/GlRenderDevice.h"

#include <GL/glcorearb.h>

#include <set>
#include <string>

#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "platform/render/SceneFrame.h"

namespace platform {

GlRenderDevice::GlRenderDevice(TargetSize targetSize, RenderSettings settings)
    : targetSize_(std::move(targetSize)), settings_(settings) {
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colorBuffer_);
  glGenRenderbuffers(1, &depthStencilBuffer_);
}

GlRenderDevice::~GlRenderDevice() {
  glDeleteRenderbuffers(1, &depthStencilBuffer_);
  glDeleteRenderbuffers(1, &colorBuffer_);
  glDeleteFramebuffers(1, &framebuffer_);
}

void GlRenderDevice::EnsureTarget(DrawableSize size) {
  if (size.width == size_.width && size.height == size_.height) return;
  size_ = size;
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.width, size.height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer_);
}

namespace {

// The render textures the frame shows: on the screen cameras' surfaces and in the interface.
std::set<std::string, std::less<>> ShownTextures(const std::vector<SceneFrame>& scenes,
                                                 const engine::FrameView& frame) {
  std::set<std::string, std::less<>> shown;
  for (const SceneFrame& scene : scenes) {
    for (const PictureSurface& surface : scene.pictures) shown.insert(surface.texture);
  }
  if (frame.interface) {
    for (const engine::UiDrawItem& item : *frame.interface) {
      const auto* image = dynamic_cast<const engine::Image*>(item.graphic);
      if (image && !image->texture.empty() && item.alpha > 0) shown.insert(image->texture);
    }
  }
  return shown;
}

}  // namespace

// The same lights and ambient as the screen's cameras, so a picture looks like the shop. A
// picture nothing shows this frame waits for its next turn (it has one at most a tenth of
// a second on), once it has a first one, so the monitor costs nothing while out of sight.
void GlRenderDevice::DrawPictures(engine::World& world, const engine::FrameView& frame,
                                  const std::set<std::string, std::less<>>& shown) {
  for (const engine::CameraView& view : frame.textures) {
    const engine::Camera& camera = *view.camera;
    if (!shown.contains(camera.targetTexture) && pictures_.TextureOf(camera.targetTexture) != 0) continue;
    const engine::Vector2 pixels = camera.pixelSize();
    const DrawableSize size{int(pixels.x), int(pixels.y)};
    pictures_.For(camera.targetTexture).BindForDrawing(size);
    ClearTarget();
    SceneFrame scene = CollectScene(world, camera, {settings_.outlineWidthPixels, pixels.y}, &bake_);
    // The highlight of the aimed item is for the player's eye, not for a security camera's.
    scene.outlines.clear();
    DrawScene(scene, view, camera.targetTexture);
  }
}

void GlRenderDevice::DrawScene(const SceneFrame& scene, const engine::CameraView& view,
                               std::string_view drawingInto) {
  scene_.Draw(scene, view, settings_.ambient);
  surfaces_.Draw(scene.pictures, view, pictures_, drawingInto);
  ++scenePasses_;
}

void GlRenderDevice::ClearTarget() const {
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  const engine::Color& background = settings_.background;
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

bool GlRenderDevice::antiAliasing() const {
  return !prefs_ || prefs_->GetInt(kAntiAliasingKey, 1) != 0;
}

void GlRenderDevice::Draw(engine::World& world, const engine::FrameView& frame) {
  const DrawableSize size = targetSize_();
  if (size.IsEmpty()) return;
  scenePasses_ = 0;
  bake_.Update(world, settings_.ambient);
  BuildInterface(world, frame);
  const std::size_t firstShown = FirstShownCamera(frame);
  const OutlineStyle outline{settings_.outlineWidthPixels, float(size.height)};
  screenScenes_.clear();
  for (std::size_t camera = firstShown; camera < frame.cameras.size(); ++camera) {
    screenScenes_.push_back(CollectScene(world, *frame.cameras[camera].camera, outline, &bake_));
  }
  // The pictures are small and shown on screens: their edges are left as they are.
  scene_.SetMarkEdges(false);
  DrawPictures(world, frame, ShownTextures(screenScenes_, frame));
  EnsureTarget(size);
  const bool smooth = !screenScenes_.empty() && antiAliasing() && antiAliasing_.valid();
  scene_.SetMarkEdges(smooth);
  DrawCameras(frame, firstShown, size);
  if (smooth) antiAliasing_.Smooth(framebuffer_, colorBuffer_, size);
  DrawInterface(world);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ++framesDrawn_;
}

// Every screen camera draws over the whole frame (see GlSceneRenderer::FillsTheFrame), so
// only the last that fills it, and those after it, show. The render system leaves out every
// screen camera when the interface covers them all (see engine::RenderSystem).
std::size_t GlRenderDevice::FirstShownCamera(const engine::FrameView& frame) const {
  for (std::size_t camera = frame.cameras.size(); camera-- > 1;) {
    if (GlSceneRenderer::FillsTheFrame(*frame.cameras[camera].camera)) return camera;
  }
  return 0;
}

void GlRenderDevice::DrawCameras(const engine::FrameView& frame, std::size_t firstShown, DrawableSize size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size.width, size.height);
  ClearTarget();
  for (std::size_t camera = firstShown; camera < frame.cameras.size(); ++camera) {
    if (camera > firstShown) glClear(GL_DEPTH_BUFFER_BIT);
    DrawScene(screenScenes_[camera - firstShown], frame.cameras[camera]);
  }
}

void GlRenderDevice::BuildInterface(engine::World& world, const engine::FrameView& frame) {
  batch_.Clear();
  if (!frame.interface) return;
  const engine::UiSystem& ui = engine::UiSystem::Of(world);
  const auto* font = dynamic_cast<const InterfaceFont*>(&ui.font());
  const engine::Vector2 screen(float(ui.screen().width), float(ui.screen().height));
  atlas_.BeginFrame();
  batch_.Build(*frame.interface, screen, font ? *font : fallbackFont_, atlas_);
}

void GlRenderDevice::DrawInterface(engine::World& world) {
  if (batch_.runs().empty()) return;
  const engine::UiSystem& ui = engine::UiSystem::Of(world);
  interface_.Draw(batch_, engine::Vector2(float(ui.screen().width), float(ui.screen().height)), atlas_, &pictures_);
}

void GlRenderDevice::Present() {
  if (size_.IsEmpty()) return;
  const DrawableSize window = targetSize_();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, window.width, window.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderDevice::Finish() const { glFinish(); }

Picture GlRenderDevice::ReadLastFrame() const {
  Picture picture;
  if (framesDrawn_ == 0 || size_.IsEmpty()) return picture;
  picture.width = size_.width;
  picture.height = size_.height;
  picture.rgba.resize(std::size_t(size_.width) * std::size_t(size_.height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL counts rows from the bottom.
  const std::size_t row = std::size_t(size_.width) * 4;
  for (int top = 0, bottom = size_.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(picture.rgba.begin() + std::ptrdiff_t(std::size_t(top) * row),
                     picture.rgba.begin() + std::ptrdiff_t(std::size_t(top + 1) * row),
                     picture.rgba.begin() + std::ptrdiff_t(std::size_t(bottom) * row));
  }
  return picture;
}

}  // namespace platform
