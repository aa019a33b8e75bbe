#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {
class Oven;
}

namespace scenes::shop {

// A little steam over a pizza just out of the oven: for some seconds puffs rise from it,
// grow and fade, wherever the pizza is carried (the hands, then the sale pan). The puffs
// are made once and reused, so steam never adds objects.
class FreshPizzaSteam : public engine::Behaviour {
 public:
  engine::Ref<game::Oven> oven;
  // Transparent shapes below this object, hidden until they puff and again after.
  std::vector<engine::Ref<engine::GameObject>> puffs;
  float steamSeconds = 6;
  float puffSeconds = 1.5f;
  float puffInterval = 0.3f;
  float riseSpeed = 0.18f;  // metres a second
  float startSize = 0.05f;
  float endSize = 0.14f;
  float startAlpha = 0.35f;

  bool IsSteaming() const { return steamLeft_ > 0; }
  int PuffsShown() const;

  void Start() override;
  void LateUpdate() override;
  void Describe(engine::FieldVisitor& inspector) override;

 private:
  struct Puff {
    float age = 0;
    bool alive = false;
  };

  void WatchOven();
  void Release(float deltaTime);
  void Drift(std::size_t index, float deltaTime);
  // Where a fresh pizza is now: in the hands, or shown on a sale pan; null when it is in a
  // box or gone.
  const engine::Transform* FreshPizza() const;

  std::vector<Puff> states_;
  bool wasCooked_ = false;
  float steamLeft_ = 0;
  float untilNextPuff_ = 0;
};

}  // namespace scenes::shop
