#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameOrder.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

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

// What a frame shows: the cameras in draw order and the interface, bottom first. The
// pictures of the cameras that draw into textures are drawn before them, so the frame shows
// them fresh; a texture keeps its last picture in the frames that leave it out.
struct FrameView {
  std::vector<CameraView> cameras;
  std::vector<CameraView> textures;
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

  // A texture's picture is redrawn this often (a security feed needs no more), and at once
  // when another camera takes the texture over.
  static constexpr double kTexturePictureSeconds = 0.1;

 private:
  struct TexturePicture {
    Ref<Camera> camera;
    double drawnAt = 0;  // unscaled seconds
  };
  bool TextureDue(Camera& camera);

  World& world_;
  std::map<std::string, TexturePicture, std::less<>> pictures_;
  FrameHook frameHook_;
  std::unique_ptr<RenderDevice> device_ = std::make_unique<NullRenderDevice>();
  FrameView frame_;
};

}  // namespace engine
