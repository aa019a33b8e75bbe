#include "engine/render/RenderDevice.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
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

namespace {

// Whether the image paints every pixel of its rectangle opaque: a plain rectangle, or a
// render texture's picture (its plain colour until it is there), untinted by see-through
// colour and not faded as a control that cannot be used.
bool PaintsItsRectangleOpaque(const Image& image, float alpha) {
  if (image.type != Image::Type::Simple || (image.texture.empty() && !image.sprite.empty())) return false;
  if (alpha < 1 || image.color.a < 1) return false;
  const auto* control = image.GetComponent<Selectable>();
  return !control || control->IsInteractable();
}

// An opaque image over the whole screen, such as a full-screen ad's or a camera feed's:
// nothing the screen's cameras draw would show.
bool InterfaceHidesTheCameras(const std::vector<UiDrawItem>& items, const Screen& screen) {
  for (const UiDrawItem& item : items) {
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    if (!image || !PaintsItsRectangleOpaque(*image, item.alpha)) continue;
    const Rect& rect = item.screenRect;
    if (rect.xMin() <= 0 && rect.yMin() <= 0 && rect.xMax() >= float(screen.width) &&
        rect.yMax() >= float(screen.height)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void RenderSystem::RenderNow() {
  frame_.cameras.clear();
  frame_.textures.clear();
  UiSystem& ui = UiSystem::Of(world_);
  frame_.interface = &ui.drawList();
  // Pictures in textures are still drawn: the interface itself may show them.
  const bool hidden = InterfaceHidesTheCameras(*frame_.interface, ui.screen());
  for (Camera* camera : Camera::AllInDrawOrder(world_)) {
    const CameraView view{camera, camera->worldToCameraMatrix(), camera->projectionMatrix()};
    if (!camera->drawsToTexture()) {
      if (!hidden) frame_.cameras.push_back(view);
    } else if (TextureDue(*camera)) {
      frame_.textures.push_back(view);
    }
  }
  device_->Draw(world_, frame_);
}

}  // namespace engine
