#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/ColliderGeometry.h"

namespace engine {

// A solid that rays and the character controller meet. It takes part while it is enabled
// and its object is active in the hierarchy, and moves with its object. A trigger is met
// by rays that ask for triggers, never by the character controller.
class Collider : public Behaviour {
 public:
  bool isTrigger = false;
  Vector3 center{0, 0, 0};  // in the object's own frame

  // The solid as declared now, in the object's own frame.
  virtual ColliderGeometry geometry() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Describe(FieldVisitor& inspector) override;

 protected:
  Collider() = default;
  // A copy is a new collider: it joins the physics world on its own.
  Collider(const Collider& other)
      : Behaviour(other), isTrigger(other.isTrigger), center(other.center) {}
  Collider& operator=(const Collider&) = delete;

 private:
  friend class PhysicsWorld;
  int proxy_ = -1;  // its entry in the physics world while it takes part
  bool warnedNoVolume_ = false;
};

}  // namespace engine
