/*
 * Copies the selected security camera's pose and lens to the feed camera while the controller's
 * index is 0, and switches the feed camera off at other indexes. The selection is kept here
 * because the controller's index no longer tells it once the player's view is back.
 */
#include "scenes/shop/MonitorFeed.h"

#include "controls/CameraController.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace scenes::shop {

void MonitorFeed::LateUpdate() {
  if (!controller || !feedCamera) return;
  const int shown = controller->index();
  if (shown > 0) selected_ = shown;
  // One picture a frame: in the camera view the security camera shown draws it.
  const bool inPlayersView = shown == 0;
  feedCamera->SetEnabled(inPlayersView);
  // The selection can lie past the end, as the initial 1 does with a single camera; the feed
  // camera then stays on where it last stood.
  if (!inPlayersView || selected_ >= int(controller->cameras.size())) return;
  if (const engine::Ref<engine::Camera>& camera = controller->cameras[std::size_t(selected_)]) Follow(*camera);
}

void MonitorFeed::Follow(const engine::Camera& shown) {
  const engine::Transform& from = shown.transform();
  feedCamera->transform().SetPositionAndRotation(from.position(), from.rotation());
  feedCamera->fieldOfView = shown.fieldOfView;
  feedCamera->nearClipPlane = shown.nearClipPlane;
  feedCamera->farClipPlane = shown.farClipPlane;
}

void MonitorFeed::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("controller", controller);
  inspector.Field("feedCamera", feedCamera);
  inspector.Field("selected", selected_);
}

}  // namespace scenes::shop
