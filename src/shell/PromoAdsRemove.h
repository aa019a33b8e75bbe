#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

// A "remove ads" promotion that doubles as the way to the rating panel: each time it is
// shown, a promotion marked `isReview` opens `ReviewPanel` while the player has not rated.
class PromoAdsRemove final : public engine::Behaviour {
 public:
  int showCount = 3;
  engine::Ref<engine::GameObject> ReviewPanel;
  engine::Ref<engine::GameObject> RateUs;
  bool isReview = false;

  void OnEnable() override;

  // Bound to the promotion's button; the count it raises shows nowhere.
  void SetCountToMax();

  void Describe(engine::FieldVisitor& inspector) override;
};

}  // namespace game
