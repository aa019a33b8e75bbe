/*
 * Selects a world's enabled cameras, builds their view and projection matrices, and converts
 * between screen pixels and world space. pixelSize feeds aspect, which shapes the projection, the
 * rays and the projected points, so all of them follow the current target. The field of view is
 * clamped identically in three methods; if one differed, picking would no longer match the image.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Camera* Camera::main(World& world) {
  for (Camera* camera : world.FindObjectsOfType<Camera>()) {
    if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllInDrawOrder(World& world) {
  std::vector<Camera*> cameras;
  for (Camera* camera : world.FindObjectsOfType<Camera>()) {
    if (camera->enabled()) cameras.push_back(camera);
  }
  // Stable, so cameras of equal depth keep the order in which the world listed them.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

Vector2 Camera::pixelSize() const {
  // At least one pixel each way, so dividing by this size is defined.
  if (drawsToTexture()) return glm::max(glm::round(targetSize), Vector2(1));
  const Screen& screen = UiSystem::Of(world()).screen();
  return {float(screen.width), float(screen.height)};
}

float Camera::aspect() const {
  const Vector2 size = pixelSize();
  return size.y > 0 ? size.x / size.y : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
  // The world is left-handed with +Z forward; view space follows the usual right-handed
  // convention, so z flips.
  return glm::scale(Matrix4(1), Vector3(1, 1, -1)) *
         glm::inverse(glm::translate(Matrix4(1), transform().position()) *
                      glm::mat4_cast(transform().rotation()));
}

Matrix4 Camera::projectionMatrix() const {
  const float fov = std::clamp(fieldOfView, 1.0f, 179.0f) * Mathf::Deg2Rad;
  const float nearPlane = std::max(nearClipPlane, 1e-4f);
  // Keeps far beyond near; equal planes would make the projection divide by zero.
  const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
  return glm::perspective(fov, aspect(), nearPlane, farPlane);
}

Ray Camera::ViewportPointToRay(const Vector2& viewportPoint) const {
  const float fov = std::clamp(fieldOfView, 1.0f, 179.0f) * Mathf::Deg2Rad;
  const float halfHeight = std::tan(fov / 2);
  // A point on the plane one unit ahead, with 0..1 mapped to -1..1. At 90 degrees and aspect 2,
  // (1, 0.5) gives (2, 0, 1).
  const Vector3 local((viewportPoint.x * 2 - 1) * halfHeight * aspect(),
                      (viewportPoint.y * 2 - 1) * halfHeight, 1.0f);
  const Vector3 direction = glm::normalize(transform().TransformDirection(local));
  // Starts the ray on the near plane: the slanted distance there is the near distance times the
  // length of local, as local.z is 1.
  const Vector3 origin = transform().position() + direction * (nearClipPlane / local.z * glm::length(local));
  return {origin, direction};
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
  const Vector2 size = pixelSize();
  return ViewportPointToRay({screenPoint.x / size.x, screenPoint.y / size.y});
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
  const Vector3 local = glm::inverse(transform().rotation()) * (worldPoint - transform().position());
  const float fov = std::clamp(fieldOfView, 1.0f, 179.0f) * Mathf::Deg2Rad;
  const float halfHeight = std::tan(fov / 2);
  const Vector2 size = pixelSize();
  // A point level with the camera has no projection, so the screen centre stands in and the
  // division is avoided.
  if (std::abs(local.z) < 1e-6f) return {size.x / 2, size.y / 2, local.z};
  const float x = local.x / (local.z * halfHeight * aspect());
  const float y = local.y / (local.z * halfHeight);
  // z is the signed depth in world units. Behind the camera it is negative and x and y come out
  // mirrored, so callers need to check it.
  return {(x + 1) / 2 * size.x, (y + 1) / 2 * size.y, local.z};
}

void Camera::Describe(FieldVisitor& inspector) {
  inspector.Field("fieldOfView", fieldOfView);
  inspector.Field("nearClipPlane", nearClipPlane);
  inspector.Field("farClipPlane", farClipPlane);
  inspector.Field("depth", depth);
  inspector.Field("targetTexture", targetTexture);
  inspector.Field("targetSize", targetSize);
}

}  // namespace engine
