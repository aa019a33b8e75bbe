/*
 * Answers a component's questions about its surroundings by asking the owning game object. Owner
 * and type are null until GameObject::Attach sets them, so a component's constructor must not call
 * these.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/ComponentType.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

Behaviour* Component::AsBehaviour() {
  // The flag is computed from T's bases, which makes the unchecked cast valid.
  return type_->isBehaviour ? static_cast<Behaviour*>(this) : nullptr;
}

}  // namespace engine
