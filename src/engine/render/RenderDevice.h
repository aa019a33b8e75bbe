#pragma once

#include <memory>
#include <vector>

#include "engine/core/FrameOrder.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class World;
struct UiDrawItem;

// One camera's view of a frame, worked out before anything is drawn.
struct CameraView {
  Camera* camera;
  Matrix4 view;
  Matrix4 projection;
};

// What a frame shows: the cameras in draw order and the interface, bottom first.
struct FrameView {
  std::vector<CameraView> cameras;
  const std::vector<UiDrawItem>* interface = nullptr;
};

// Where frames go: the OpenGL renderer of the desktop, or nothing at all headless.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual void Draw(World& world, const FrameView& frame) = 0;
};

class NullRenderDevice final : public RenderDevice {
 public:
  void Draw(World&, const FrameView&) override {}
};

// Works out each frame's view in the render phase (camera matrices, interface layout) and
// hands it to the device, so a headless run computes everything a screen would show.
class RenderSystem {
 public:
  explicit RenderSystem(World& world);
  static RenderSystem& Of(World& world);
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  RenderDevice& SetDevice(std::unique_ptr<RenderDevice> device);
  const FrameView& lastFrame() const { return frame_; }
  void RenderNow();

 private:
  World& world_;
  FrameHook frameHook_;
  std::unique_ptr<RenderDevice> device_ = std::make_unique<NullRenderDevice>();
  FrameView frame_;
};

}  // namespace engine
