#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

// Opens the rating panel while the player has not rated. Only a player who has not rated
// gets a manager: the first one of the run keeps itself (and its panel) across scene
// loads, a later one destroys itself, and once a rating is stored none registers.
class rateUsManager final : public engine::Behaviour {
 public:
  static rateUsManager* instance();
  // The preferences say the player has not rated yet (false without preferences).
  static bool NotRatedYet();

  engine::Ref<engine::GameObject> rateUsObject;  // the rating panel

  // The game runs this slow, and silent, while the panel is open.
  static constexpr float kPanelTimeScale = 0.3f;

  void Awake() override;

  // Bound to the rating buttons and called by the shop's timed prompt.
  void activeRateUs();

  void Describe(engine::FieldVisitor& inspector) override;
};

}  // namespace game
