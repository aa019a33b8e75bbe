/*
 * Enters a collider into its world's PhysicsWorld when it is enabled and takes it out when it is
 * disabled.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() { PhysicsWorld::Of(world()).Add(*this); }

void Collider::OnDisable() {
  // Looked up rather than fetched with Of, which would create a physics world just to leave it.
  if (PhysicsWorld* physics = world().GetService<PhysicsWorld>()) physics->Remove(*this);
}

void Collider::Describe(FieldVisitor& inspector) {
  inspector.Field("isTrigger", isTrigger);
  inspector.Field("center", center);
}

}  // namespace engine
