/*
 * Hands this body size to the world's navigation settings before the single bake at start, so
 * changing either field later does not alter the mesh from here.
 */
#include "scenes/shop/CustomerWalks.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"

namespace scenes::shop {

void CustomerWalks::Start() {
  engine::Navigation& navigation = engine::Navigation::Of(world());
  navigation.settings.agentRadius = agentRadius;
  navigation.settings.agentHeight = agentHeight;
  navigation.Bake();
}

void CustomerWalks::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("agentRadius", agentRadius);
  inspector.Field("agentHeight", agentHeight);
}

}  // namespace scenes::shop
