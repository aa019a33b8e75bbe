#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

// A view into the world: it looks along its transform's +Z. Cameras draw in order of
// `depth`, lowest first, so a security camera with a higher depth draws over the player's.
// Screen points are pixels from the lower-left corner, y up, on the interface's screen.
// A camera with a targetTexture draws into that texture instead of the screen: a
// Material's or an Image's `texture` of the same name shows its picture.
class Camera : public Behaviour {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  std::string targetTexture;     // empty: the screen
  Vector2 targetSize{320, 180};  // the texture's pixels

  // The enabled camera tagged "MainCamera" (the first found), else none.
  static Camera* main(World& world);
  // Every enabled camera on an active object, lowest depth first.
  static std::vector<Camera*> AllInDrawOrder(World& world);

  bool drawsToTexture() const { return !targetTexture.empty(); }
  float aspect() const;
  Vector2 pixelSize() const;  // the screen's, or the target texture's
  Matrix4 worldToCameraMatrix() const;  // right-handed view space, looking down -Z
  Matrix4 projectionMatrix() const;
  Ray ScreenPointToRay(const Vector2& screenPoint) const;
  Ray ViewportPointToRay(const Vector2& viewportPoint) const;  // (0.5, 0.5) is the centre
  // x, y in screen pixels; z the distance in front of the camera (negative behind).
  Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;

  void Describe(FieldVisitor& inspector) override;
};

}  // namespace engine
