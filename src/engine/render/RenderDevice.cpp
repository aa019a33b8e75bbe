#include "engine/render/RenderDevice.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RenderSystem::RenderSystem(World& world)
    : world_(world), frameHook_(world, FrameSystem::Render, [this] { RenderNow(); }) {}

RenderSystem& RenderSystem::Of(World& world) {
  if (RenderSystem* system = world.GetService<RenderSystem>()) return *system;
  return world.AddService(std::make_unique<RenderSystem>(world));
}

RenderDevice& RenderSystem::SetDevice(std::unique_ptr<RenderDevice> device) {
  device_ = device ? std::move(device) : std::make_unique<NullRenderDevice>();
  return *device_;
}

bool RenderSystem::TextureDue(Camera& camera) {
  const double now = world_.time().unscaledTime();
  const auto [at, inserted] = pictures_.try_emplace(camera.targetTexture);
  TexturePicture& picture = at->second;
  if (!inserted && picture.camera == &camera &&
      !Time::IsDue(now, picture.drawnAt + kTexturePictureSeconds)) {
    return false;
  }
  picture = {camera, now};
  return true;
}

void RenderSystem::RenderNow() {
  frame_.cameras.clear();
  frame_.textures.clear();
  for (Camera* camera : Camera::AllInDrawOrder(world_)) {
    const CameraView view{camera, camera->worldToCameraMatrix(), camera->projectionMatrix()};
    if (!camera->drawsToTexture()) frame_.cameras.push_back(view);
    else if (TextureDue(*camera)) frame_.textures.push_back(view);
  }
  frame_.interface = &UiSystem::Of(world_).drawList();
  device_->Draw(world_, frame_);
}

}  // namespace engine
