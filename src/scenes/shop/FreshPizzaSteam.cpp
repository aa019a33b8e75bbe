/*
 * Turns the moment the oven's cooked flag drops into some seconds of puffs over the pizza. Each
 * late update watches the flag, then releases at most one puff, then ages and moves the live ones,
 * so a new puff is sized and faded in the update that releases it. The states made at start match
 * the puff objects index for index, so that list must not shrink afterwards.
 */
#include "scenes/shop/FreshPizzaSteam.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/Services.h"
#include "kitchen/Oven.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaHolder.h"
#include "kitchen/PizzaPan.h"

namespace scenes::shop {
namespace {

// Puffs start a little above the pizza and a little apart, so they do not rise as a column.
constexpr float kAbovePizza = 0.03f;
constexpr float kSpread = 0.06f;

bool IsBaked(const engine::GameObject& pizza) {
  const auto* stage = pizza.GetComponent<game::Pizza>();
  return stage && stage->state == game::Pizza::pizzaState::Baked;
}

}  // namespace

void FreshPizzaSteam::Start() { states_.assign(puffs.size(), Puff{}); }

int FreshPizzaSteam::PuffsShown() const {
  return int(std::count_if(puffs.begin(), puffs.end(),
                           [](const engine::Ref<engine::GameObject>& puff) { return puff && puff->activeSelf(); }));
}

void FreshPizzaSteam::LateUpdate() {
  WatchOven();
  const float deltaTime = world().time().deltaTime();
  Release(deltaTime);
  for (std::size_t i = 0; i < states_.size(); ++i) Drift(i, deltaTime);
}

// Steam starts when the baked pizza is taken out.
void FreshPizzaSteam::WatchOven() {
  const bool cooked = oven && oven->PizzaCooked;
  // The zero wait lets the first puff out in this same update. A second pizza taken out while
  // steam remains restarts the full time.
  if (wasCooked_ && !cooked) {
    steamLeft_ = steamSeconds;
    untilNextPuff_ = 0;
  }
  wasCooked_ = cooked;
}

void FreshPizzaSteam::Release(float deltaTime) {
  if (steamLeft_ <= 0) return;
  steamLeft_ -= deltaTime;
  untilNextPuff_ -= deltaTime;
  if (untilNextPuff_ > 0) return;
  // The wait restarts before a pizza or a free puff is found, so a failed try costs a whole
  // interval. It is set, not added to, so a long frame releases one puff and does not catch up.
  untilNextPuff_ = puffInterval;
  const engine::Transform* pizza = FreshPizza();
  if (!pizza) return;
  // A puff still rising is left alone: with none free this one is skipped.
  const auto free = std::find_if(states_.begin(), states_.end(), [](const Puff& puff) { return !puff.alive; });
  const std::size_t index = std::size_t(free - states_.begin());
  // The end test must come first: with no puff free, the index equals the number of states.
  if (free == states_.end() || !puffs[index]) return;
  *free = Puff{0, true};
  // Side is -1, 0 or 1 and depth -0.5 or 0.5, so the starting places repeat every six puffs. Puff
  // 4 starts 0 m to the side and -0.03 m in z.
  const float side = float(index % 3) - 1;
  const float depth = float(index % 2) - 0.5f;
  engine::GameObject& puff = *puffs[index];
  puff.transform().SetPosition(pizza->position() + engine::Vector3{side * kSpread, kAbovePizza, depth * kSpread});
  puff.SetActive(true);  // sized and faded by the drift that follows
}

void FreshPizzaSteam::Drift(std::size_t index, float deltaTime) {
  Puff& state = states_[index];
  if (!state.alive || !puffs[index]) return;
  engine::GameObject& puff = *puffs[index];
  state.age += deltaTime;
  if (state.age >= puffSeconds) {
    state.alive = false;
    puff.SetActive(false);
    return;
  }
  // The return above also keeps a puffSeconds of zero from being divided by. At 0.75 s of 1.5 s
  // the puff is half grown: by the defaults its scale is 0.095 and its alpha 0.175.
  const float grown = state.age / puffSeconds;
  engine::Transform& place = puff.transform();
  place.SetPosition(place.position() + engine::Vector3{0, riseSpeed * deltaTime, 0});
  const float size = startSize + (endSize - startSize) * grown;
  place.SetLocalScale({size, size, size});
  if (auto* renderer = puff.GetComponent<engine::MeshRenderer>()) {
    renderer->material.color.a = startAlpha * (1 - grown);
  }
}

// The hands come before the pans. A held pizza must be in the baked state, while the first pizza
// on a placed pan only has to be active.
const engine::Transform* FreshPizzaSteam::FreshPizza() const {
  const game::PizzaHolder* hands = game::Services::Hands();
  if (!hands) return nullptr;
  if (hands->heldPizza && IsBaked(*hands->heldPizza)) return &hands->heldPizza->transform();
  for (const engine::Ref<game::PizzaPan>& pan : hands->SalePan) {
    if (!pan || !pan->isPlaced || pan->placedPizzas.empty() || !pan->placedPizzas.front()) continue;
    const engine::GameObject& pizza = *pan->placedPizzas.front();
    if (pizza.activeInHierarchy()) return &pizza.transform();
  }
  return nullptr;
}

void FreshPizzaSteam::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("oven", oven);
  inspector.Field("puffs", puffs);
  inspector.Field("steamSeconds", steamSeconds);
  inspector.Field("puffSeconds", puffSeconds);
  inspector.Field("steamLeft", steamLeft_);
}

}  // namespace scenes::shop
