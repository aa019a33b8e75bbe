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

void RenderSystem::RenderNow() {
  frame_.cameras.clear();
  for (Camera* camera : Camera::AllInDrawOrder(world_)) {
    frame_.cameras.push_back({camera, camera->worldToCameraMatrix(), camera->projectionMatrix()});
  }
  frame_.interface = &UiSystem::Of(world_).drawList();
  device_->Draw(world_, frame_);
}

}  // namespace engine
