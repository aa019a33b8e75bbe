#include "scenes/shop/PortalCloser.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/Occlusion.h"

namespace scenes::shop {
namespace {

// Nearer than this to the shut pose, in metres or in the rotation's dot product, is shut.
constexpr float kStill = 1e-4f;

bool Near(const engine::Vector3& a, const engine::Vector3& b) { return glm::length(a - b) < kStill; }

}  // namespace

void PortalCloser::Awake() {
  shutPosition_ = transform().localPosition();
  shutRotation_ = transform().localRotation();
  shutScale_ = transform().localScale();
}

void PortalCloser::LateUpdate() {
  if (portal) portal->open = !IsShut();
}

bool PortalCloser::IsShut() const {
  const engine::Transform& shutter = transform();
  const float turn = 1 - std::abs(glm::dot(shutter.localRotation(), shutRotation_));
  return Near(shutter.localPosition(), shutPosition_) && Near(shutter.localScale(), shutScale_) && turn < kStill;
}

void PortalCloser::Describe(engine::FieldVisitor& inspector) { inspector.Field("portal", portal); }

}  // namespace scenes::shop
