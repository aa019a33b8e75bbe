#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Color.h"
#include "platform/render/BuiltinFont.h"
#include "platform/render/GlAntiAliasing.h"
#include "platform/render/GlInterfaceRenderer.h"
#include "platform/render/GlPictureSurfaces.h"
#include "platform/render/GlRenderTarget.h"
#include "platform/render/GlSceneRenderer.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/InterfaceBatch.h"
#include "platform/render/LightBake.h"
#include "platform/render/Picture.h"
#include "platform/window/Window.h"

namespace engine {
class PlayerPrefs;
}  // namespace engine

namespace platform {

// The preference that turns the smoothing of the scene's edges on (1, the default) or off (0).
inline constexpr const char* kAntiAliasingKey = "AntiAliasing";

struct RenderSettings {
  engine::Color background{0.025f, 0.035f, 0.07f, 1};  // the night where nothing is drawn
  AmbientLight ambient;
  float outlineWidthPixels = 3;
};

// The OpenGL 3.3 renderer: first the pictures of the cameras that draw into textures, each
// into its own target; then each frame's cameras in draw order (the first clears the
// frame, later ones only the depth, so they draw over it), then the interface on top,
// all into a frame of its own that the window shows and screenshots read. A screen camera
// that a later one covers whole is not drawn (nor are those the interface hides, which the
// render system leaves out of the frame). It needs a current context; a frame whose
// target has no pixels (a minimised window) is skipped.
class GlRenderDevice final : public engine::RenderDevice {
 public:
  using TargetSize = std::function<DrawableSize()>;
  explicit GlRenderDevice(TargetSize targetSize, RenderSettings settings = {});
  ~GlRenderDevice() override;

  // False when a shader failed to build: the frame then shows only the background.
  bool valid() const { return scene_.valid() && interface_.valid() && surfaces_.valid(); }
  void Draw(engine::World& world, const engine::FrameView& frame) override;
  // Copies the last frame to the window's own framebuffer, ready to swap.
  void Present();
  Picture ReadLastFrame() const;
  // Waits until every command so far has been carried out: frame times mean nothing
  // without it, as a driver may queue whole frames.
  void Finish() const;
  int framesDrawn() const { return framesDrawn_; }
  // The scenes the last frame drew: the cameras' pictures and the screen's cameras.
  int scenePassesInLastFrame() const { return scenePasses_; }
  // The interface's programs built so far (each is built when first needed).
  int interfaceProgramsBuilt() const { return interface_.paintersBuilt(); }
  // Where the anti-aliasing preference is read, every frame, so a change shows at the next.
  // Without preferences the edges are smoothed.
  void ReadPreferencesFrom(const engine::PlayerPrefs* prefs) { prefs_ = prefs; }
  bool antiAliasing() const;

 private:
  void EnsureTarget(DrawableSize size);
  void DrawPictures(engine::World& world, const engine::FrameView& frame,
                    const std::set<std::string, std::less<>>& shown);
  void DrawScene(const SceneFrame& scene, const engine::CameraView& view, std::string_view drawingInto = {});
  void ClearTarget() const;
  void BuildInterface(engine::World& world, const engine::FrameView& frame);
  void DrawInterface(engine::World& world);
  std::size_t FirstShownCamera(const engine::FrameView& frame) const;
  void DrawCameras(const engine::FrameView& frame, std::size_t firstShown, DrawableSize size);

  TargetSize targetSize_;
  RenderSettings settings_;
  GlSceneRenderer scene_;
  GlAntiAliasing antiAliasing_;
  LightBake bake_;
  const engine::PlayerPrefs* prefs_ = nullptr;
  GlInterfaceRenderer interface_;
  GlPictureSurfaces surfaces_;
  GlRenderTargets pictures_;
  std::vector<SceneFrame> screenScenes_;  // collected before the pictures, to learn which are shown
  InterfaceBatch batch_;
  GlyphAtlas atlas_;
  BuiltinFont fallbackFont_;
  unsigned framebuffer_ = 0;
  unsigned colorBuffer_ = 0;
  unsigned depthStencilBuffer_ = 0;
  DrawableSize size_;
  int framesDrawn_ = 0;
  int scenePasses_ = 0;
};

}  // namespace platform
