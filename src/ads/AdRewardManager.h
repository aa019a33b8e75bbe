#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

// The panel on which the player earns ad removal by watching rewarded ads: each earned
// reward counts one, the count is kept across launches and starts again after the reward.
class AdRewardManager : public engine::Behaviour {
 public:
  static constexpr std::string_view AdsWatchedKey = "AdsWatched";

  int adsRequired = 5;
  // Closed when the reward is given.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> watchAdText;
  int adsWatched = 0;

  void Start() override;
  void Describe(engine::FieldVisitor& inspector) override;

  // The watch button: the count grows only when the network reports an earned reward.
  void OnAdWatchedComplete();
  void getadd();
  void GiveReward();
  void UpdateText();
};

}  // namespace game
